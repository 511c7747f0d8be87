#pragma once
// A level for the soldier's tests, over tests/data/player on a memory store, stepped at
// 1/60 s: a camera of orthographic size 5 at x 0 on a 16:9 screen, the hub, a sound manager,
// a gun manager carrying the test guns (Single, Auto, Shotgun, Pump, Dual, Tiny, all with a
// damage of 100) and the test soldier at (0, -2) walking 6 units a second, with 100 health.
// Targets that record the damage they take, a health pack healing 30 ("Pickups/Health") and
// a grenade that notes where it stood when switched on ("Effects/Grenade") are made to order.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "core/game_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/input/input_system.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "player/player_components.h"
#include "player/player_controller.h"
#include "support/recorded_session.h"
#include "support/scene_lookup.h"
#include "weapons/damage_probe.h"
#include "weapons/gun_manager.h"

namespace evacgame::test {

// Notes where its object stands when it is switched on.
class PlaceOnEnable : public engine::Behaviour {
 public:
  std::optional<engine::Vec3> at;
  void OnEnable() override { at = transform()->position(); }
};

class PlayerLevel {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  PlayerLevel() {
    auto made = engine::test_support::MakeRecordedSession(
        evacapp::SessionSettings{EVAC_SOURCE_DIR "/tests/data/player", 1, {}});
    session = std::move(made.session);
    audio = made.audio;
    RegisterPlayerComponents(session->content().registry());
    session->content().registry().Register<PlaceOnEnable>("PlaceOnEnable");
  }
  PlayerLevel(const PlayerLevel&) = delete;
  PlayerLevel& operator=(const PlayerLevel&) = delete;

  /// Opens the level and runs its first frame, in which the soldier starts; with play the
  /// game is then under way.
  bool Open(bool play = true) {
    std::string error;
    const bool started = session->Start("Level", error);
    EXPECT_TRUE(started) << error;
    if (!started) return false;
    Step();
    soldier = Find("Soldier")->GetComponent<PlayerController>();
    if (play) GameManager::Instance()->StartGame();
    return soldier != nullptr;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(kFrame);
  }
  void Stick(float horizontal, float vertical) {
    session->input().SetVirtualAxis("Horizontal", horizontal);
    session->input().SetVirtualAxis("Vertical", vertical);
  }
  void Hold(const char* button, bool down) { session->input().SetVirtualButton(button, down); }
  /// A press of the button that lasts one frame, then frames - 1 more frames without it.
  void Press(const char* button, int frames = 1) {
    Hold(button, true);
    Step();
    Hold(button, false);
    Step(frames - 1);
  }

  engine::GameObject* Find(const std::string& name) const {
    return engine::test_support::FindObject(session->engine().world(), name);
  }
  GunTypeID* Gun(const std::string& name) const { return Find(name)->GetComponent<GunTypeID>(); }
  /// A new copy of a template of the content at `at`.
  engine::GameObject* Make(const std::string& path, engine::Vec2 at) {
    auto source = session->content().resources().LoadTemplate(path);
    EXPECT_TRUE(source) << path;
    return source ? engine::Instantiate(source.get(), engine::Vec3(at)) : nullptr;
  }
  /// The soldier takes the gun and waits out the swap pause.
  GunTypeID* Arm(const std::string& name) {
    GunTypeID* gun = Gun(name);
    soldier->SetGun(gun);
    Step(20);
    return gun;
  }

  /// A solid box on a layer.
  engine::GameObject* Block(const std::string& name, engine::Vec2 at, engine::Vec2 size, const char* layer) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(session->content().NameToLayer(layer));
    object->transform()->SetPosition(engine::Vec3(at));
    object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return object;
  }
  DamageProbe* AddTarget(const std::string& name, engine::Vec2 at, engine::Vec2 size = {0.5f, 2.0f}) {
    return Block(name, at, size, "Enemy")->AddComponent<DamageProbe>();
  }

  /// Live objects of that name: pooled effects are never switched off by the test content,
  /// so this counts every copy shown.
  std::vector<engine::GameObject*> Shown(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    for (const auto& object : session->engine().world().objects()) {
      if (object->name() == name && object->activeInHierarchy()) found.push_back(object.get());
    }
    return found;
  }
  size_t Played(const std::string& clip) const { return audio->StartsOf(clip).size(); }
  GameState State() const { return GameManager::Instance()->State; }

  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
  PlayerController* soldier = nullptr;
};

}  // namespace evacgame::test
