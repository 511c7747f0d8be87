#pragma once
// A level for pickup, barrel and drop tests: a game session over tests/data/pickups (a
// camera 10 units high on a 1280x720 screen, the hub, a sound manager, the floating text
// manager, an in-level menu, a gun manager carrying two guns), stepped at 1/60 s with
// physics and the pool, and the content's own soldier ("Player/Soldier") made to order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "core/game_manager.h"
#include "core/menu_manager.h"
#include "enemies/barrel_components.h"
#include "frontend/floating_text.h"
#include "frontend/floating_text_manager.h"
#include "frontend/sound_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/pool/object_pool.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "player/player_controller.h"
#include "progress/i_can_collect.h"
#include "progress/pickup_components.h"
#include "support/recorded_session.h"
#include "support/scene_lookup.h"
#include "weapons/damage_probe.h"

namespace evacgame::test {

class PickupRange : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr const char* kTestContent = EVAC_SOURCE_DIR "/tests/data/pickups";

  void SetUp() override { Open(kTestContent, "Level"); }

  /// A fresh session over that content on the named scene (none: only the project is read).
  void Open(const std::string& contentDir, const char* scene) {
    session.reset();
    auto made = engine::test_support::MakeRecordedSession(evacapp::SessionSettings{contentDir, 7, {}});
    session = std::move(made.session);
    audio = made.audio;
    RegisterPickupComponents(session->content().registry());
    RegisterBarrelComponents(session->content().registry());
    session->SetScreenSize(1280, 720);
    if (scene) {
      std::string error;
      ASSERT_TRUE(session->Start(scene, error)) << error;
    } else {
      ASSERT_TRUE(session->content().LoadProject());
    }
    Step();
  }

  /// A session over the game's own content with what a level scene brings for pickups and
  /// barrels, built by hand: camera, hub, sound, floating texts under a menu, the guns.
  void OpenGameContent() {
    Open(evacapp::GameSession::DefaultContentDir(), nullptr);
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
    Make("Guns/GunManager", {0, 0});
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(kFrame);
  }
  engine::GameObject* Find(const std::string& name) const {
    return engine::test_support::FindObject(session->engine().world(), name);
  }
  size_t Played(const std::string& clip) const { return audio->StartsOf(clip).size(); }

  /// A new copy of a template at `at`.
  engine::GameObject* Make(const std::string& path, engine::Vec2 at) {
    auto source = session->content().resources().LoadTemplate(path);
    EXPECT_TRUE(source) << path;
    return source ? engine::Instantiate(source.get(), engine::Vec3(at)) : nullptr;
  }
  /// The content's soldier far from everything, with 100 health, started (so it holds its
  /// first gun); with two bodies, a pickup it walks into is touched by both at once.
  PlayerController* Soldier(int bodies = 1) {
    engine::GameObject* object = Make("Player/Soldier", {-50, 0});
    auto* body = object->GetComponent<engine::BoxCollider2D>();
    for (int i = 1; i < bodies; ++i) {
      auto* twin = object->AddComponent<engine::BoxCollider2D>();
      twin->SetSize(body->size());
      twin->SetOffset(body->offset());
    }
    auto* soldier = object->GetComponent<PlayerController>();
    soldier->health = 100;
    Step();
    return soldier;
  }
  /// The soldier's health as its bar shows it, from 0 to 1.
  static float Health(const PlayerController& soldier) { return soldier.healthBar->healthBar->localScale().x; }
  /// Puts the soldier at `at` and steps until the physics has seen the touch (a frame is
  /// shorter than the fixed step).
  void WalkTo(PlayerController* soldier, engine::Vec2 at) {
    soldier->transform()->SetPosition(engine::Vec3(at));
    Step(2);
  }
  DamageProbe* Target(const std::string& name, engine::Vec2 at, const char* layer = "Enemy") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(session->content().NameToLayer(layer));
    object->transform()->SetPosition(engine::Vec3(at));
    object->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return object->AddComponent<DamageProbe>();
  }

  /// Live objects of that name, active or not.
  std::vector<engine::GameObject*> All(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    for (const auto& object : session->engine().world().objects()) {
      if (object->name() == name && !object->IsDestroying()) found.push_back(object.get());
    }
    return found;
  }
  /// What the floating texts under the menu say, in the order they were shown.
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

  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace evacgame::test
