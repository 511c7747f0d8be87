#pragma once
// Level 1 of the game's own content, opened as a player reaches it (the start scene's
// settings object with its prices, the soldier, the HUD, the rocket manager) on a memory
// store, stepped at 1/60 s until the play display is up. Play is not begun, so nobody walks about: grenades, rockets
// and their buttons are driven by the test, and targets are made to order far from the street.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "core/menu_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/pool/object_pool.h"
#include "platform/ui/text.h"
#include "player/player_controller.h"
#include "progress/global_value.h"
#include "support/recorded_session.h"
#include "support/scene_lookup.h"
#include "weapons/damage_probe.h"
#include "weapons/grenade.h"

namespace evacgame::test {

class GrenadeRocketLevel : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    auto made = engine::test_support::MakeRecordedSession(
        evacapp::SessionSettings{evacapp::GameSession::DefaultContentDir(), 1, {}});
    session = std::move(made.session);
    audio = made.audio;
    std::string error;
    ASSERT_TRUE(session->StartLevel(1, error)) << error;
    // The play display, with its buttons, comes up a second after the mission panel.
    Step(90);
    soldier = Find("Soldier")->GetComponent<PlayerController>();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(kFrame);
  }
  engine::GameObject* Find(const std::string& name) const {
    return engine::test_support::FindObject(session->engine().world(), name);
  }
  template <class T>
  T* Button(const std::string& name) const {
    return Find(name)->GetComponent<T>();
  }
  int Layer(const char* name) const { return session->content().NameToLayer(name); }

  /// A grenade from the pool, switched off, with no launch speed unless given one.
  Grenade* UnthrownGrenade(engine::Vec2 at, engine::Vec2 force = {}) {
    auto source = session->content().resources().LoadTemplate("Projectiles/Grenade");
    EXPECT_TRUE(source);
    if (!source) return nullptr;
    auto* grenade = engine::ObjectPool::Current().Spawn(*source, engine::Vec3(at), false)->GetComponent<Grenade>();
    grenade->force = force;
    return grenade;
  }
  /// Steps until the object is switched off; the frames it took, or -1.
  int StepUntilOff(engine::GameObject* object, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
      Step();
      if (!object->activeSelf()) return frame;
    }
    return -1;
  }

  /// A solid box on a layer; components are added by the caller.
  engine::GameObject* Block(const std::string& name, engine::Vec2 at, engine::Vec2 size, const char* layer) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(Layer(layer));
    object->transform()->SetPosition(engine::Vec3(at));
    object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return object;
  }
  DamageProbe* Target(const std::string& name, engine::Vec2 at, const char* layer = "Enemy") {
    return Block(name, at, {0.5f, 0.5f}, layer)->AddComponent<DamageProbe>();
  }

  /// Active objects of that name (thrown grenades, falling rockets).
  std::vector<engine::GameObject*> Active(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    for (const auto& object : session->engine().world().objects()) {
      if (object->name() == name && object->activeInHierarchy() && !object->IsDestroying()) {
        found.push_back(object.get());
      }
    }
    return found;
  }
  size_t Played(const std::string& clip) const { return audio->StartsOf(clip).size(); }
  std::string Tip() const { return MenuManager::Instance()->TipText->text(); }

  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
  PlayerController* soldier = nullptr;
};

}  // namespace evacgame::test
