#pragma once
// A level for enemy tests: a game session over tests/data/enemies (a camera, the hub, a
// sound manager that records what it plays, the floating texts under an in-level menu that
// keeps them), stepped at 1/60 s, and a soldier stand-in registered as the hub's player
// that records the damage it takes. The test grunt (Enemies/Grunt) is a melee enemy with
// a centred circle detector, every effect and sound set, and a "Die" clip of 0.75 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/session/game_session.h"
#include "core/game_manager.h"
#include "core/menu_manager.h"
#include "enemies/smart_enemy_grounded.h"
#include "frontend/floating_text.h"
#include "frontend/floating_text_manager.h"
#include "frontend/sound_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/content/json_field_writer.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "support/recorded_session.h"
#include "support/scene_lookup.h"
#include "weapons/damage_probe.h"

namespace evacgame::test {

class EnemyRange : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr const char* kContent = EVAC_SOURCE_DIR "/tests/data/enemies";

  void SetUp() override { Open(7); }

  void Open(unsigned seed, const std::string& contentDir = kContent) {
    session.reset();
    auto made = engine::test_support::MakeRecordedSession(evacapp::SessionSettings{contentDir, seed, {}});
    session = std::move(made.session);
    audio = made.audio;
    session->SetScreenSize(1280, 720);
    if (contentDir == kContent) {
      std::string error;
      ASSERT_TRUE(session->Start("Level", error)) << error;
    } else {
      ASSERT_TRUE(session->content().LoadProject());
    }
    Step();
  }
  /// A session over the game's own content with what a level scene brings for enemies,
  /// built by hand: camera, hub, sound, floating texts under an in-level menu.
  void OpenGameContent() {
    Open(7, evacapp::GameSession::DefaultContentDir());
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    engine::GameObject* menu = engine::GameObject::Create("Menu");
    menu->AddComponent<engine::Canvas>();
    menu->AddComponent<MenuManager>();
    auto* texts = engine::GameObject::Create("FloatingTextManager")->AddComponent<FloatingTextManager>();
    texts->FloatingText = {session->content().resources().LoadTemplate("FloatingText"), "FloatingText"};
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(kFrame);
  }
  /// Steps until that much more game time has passed (to within a frame).
  void StepFor(double seconds) { StepUntil(engine::Time::time() + seconds); }
  /// Steps until the game clock reads at least that time (to within a rounding).
  void StepUntil(double time) {
    while (engine::Time::time() < time - 1e-4) Step();
  }

  /// Play begins, as the mission panel's start button begins it.
  void Play() { GameManager::Instance()->StartGame(); }

  /// A grunt at `at`, not yet started: a test may change its fields before the next Step.
  SmartEnemyGrounded* Spawn(engine::Vec2 at, const std::string& path = "Enemies/Grunt") {
    auto source = session->content().resources().LoadTemplate(path);
    EXPECT_TRUE(source) << path;
    if (!source) return nullptr;
    engine::GameObject* object = engine::Instantiate(source.get(), engine::Vec3(at));
    return object ? object->GetComponent<SmartEnemyGrounded>() : nullptr;
  }
  /// A grunt past its start.
  SmartEnemyGrounded* Place(engine::Vec2 at) {
    SmartEnemyGrounded* enemy = Spawn(at);
    Step();
    return enemy;
  }

  /// The soldier stand-in on the Player layer, registered as the hub's player.
  DamageProbe* Soldier(engine::Vec2 at) {
    engine::GameObject* object = engine::GameObject::Create("Soldier");
    object->SetLayer(session->content().NameToLayer("Player"));
    object->transform()->SetPosition(engine::Vec3(at));
    object->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 1.8f});
    auto* probe = object->AddComponent<DamageProbe>();
    GameManager::Instance()->Player = probe;
    return probe;
  }
  /// An attacker to hit enemies from: only its x matters to a hit.
  engine::GameObject* Attacker(float x) {
    engine::GameObject* object = engine::GameObject::Create("Attacker");
    object->transform()->SetPosition({x, 0, 0});
    return object;
  }

  engine::GameObject* Find(const std::string& name) const {
    return engine::test_support::FindObject(session->engine().world(), name);
  }
  size_t Played(const std::string& clip) const { return audio->StartsOf(clip).size(); }
  /// Live objects of that name that are switched on.
  std::vector<engine::GameObject*> Active(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    for (const auto& object : session->engine().world().objects()) {
      if (object->name() == name && !object->IsDestroying() && object->activeSelf()) found.push_back(object.get());
    }
    return found;
  }
  /// What the floating texts say, in the order they were shown (they stay up in this content).
  std::vector<std::pair<std::string, engine::Color>> Texts() const {
    std::vector<std::pair<std::string, engine::Color>> texts;
    for (engine::Transform* child : Find("Menu")->transform()->children()) {
      auto* text = child->gameObject()->GetComponent<FloatingText>();
      if (text && child->gameObject()->activeSelf()) {
        texts.emplace_back(text->floatingText->text(), text->floatingText->color);
      }
    }
    return texts;
  }
  std::vector<std::string> TextMessages() const {
    std::vector<std::string> messages;
    for (const auto& text : Texts()) messages.push_back(text.first);
    return messages;
  }

  /// A component's reflected fields as the state dump writes them (references as "ref").
  static nlohmann::json FieldsOf(engine::Component& component) {
    engine::JsonFieldWriter writer([](engine::Object*) { return nlohmann::json("ref"); });
    component.Fields(writer);
    return writer.Take();
  }
  static engine::Vec2 FinalSpeed(SmartEnemyGrounded& enemy) {
    const nlohmann::json speed = FieldsOf(enemy)["finalSpeed"];
    return {speed[0].get<float>(), speed[1].get<float>()};
  }

  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace evacgame::test
