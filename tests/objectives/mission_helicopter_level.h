/*
 * Builds a playable level in SetUp and hands tests the means to drive it. A test usually places a
 * helicopter, adds a mission manager, then moves time on with Step or StepSeconds; the helicopter
 * has to come first if the manager is to find it on its first frame. Outcomes are read back
 * through label text, the helicopter's own state, the recorded launch sounds and the time kept by
 * VictoryClock. The world belongs to the session, and the other members only refer to objects in
 * it.
 */
#pragma once
// A level for the mission and helicopter tests: a session over the game's own content with
// what a level scene brings them, built by hand (camera, hub, sound, a rocket manager, the
// level's LevelWave, a stand-in soldier with a body that touches triggers), stepped at
// 1/60 s, and the content's helicopter ("Objectives/Helicopter") placed to order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "core/game_manager.h"
#include "core/i_listener.h"
#include "core/level_wave.h"
#include "frontend/sound_manager.h"
#include "objectives/hellicopter_finish_point.h"
#include "objectives/mission_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "support/recorded_session.h"
#include "support/scene_lookup.h"
#include "weapons/rocket_manager.h"

namespace evacgame::test {

/// Stands where a test puts it; the hub takes it as the soldier.
class StandInTrooper : public engine::Behaviour {
 public:
  bool UsesFrameHooks() const override { return false; }
};

/// Notes the game time the level was won at.
class VictoryClock : public engine::Behaviour, public IListener {
 public:
  // Minus one means not won yet, which stays distinct from a win at time 0. A second success would
  // overwrite the first time.
  double wonAt = -1.0;
  void ISuccess() override { wonAt = engine::Time::time(); }
  bool UsesFrameHooks() const override { return false; }
};

class MissionHelicopterLevel : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr const char* kRocketSound = "Sounds/Rocket_Launch";

  // The order matters: the project is loaded before MakeRocketManager fetches a template and a
  // clip from it, and the hub exists before the clock is registered and MakeSoldier sets its
  // Player. The closing step gives every object a first frame before the test body runs.
  void SetUp() override {
    auto made = engine::test_support::MakeRecordedSession(
        evacapp::SessionSettings{evacapp::GameSession::DefaultContentDir(), 3, {}});
    session = std::move(made.session);
    audio = made.audio;
    session->SetScreenSize(1280, 720);
    ASSERT_TRUE(session->content().LoadProject());
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>();
    hub = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    MakeRocketManager();
    clock = engine::GameObject::Create("VictoryClock")->AddComponent<VictoryClock>();
    hub->AddListener(clock.Get());
    level = engine::GameObject::Create("Level")->AddComponent<LevelWave>();
    MakeSoldier();
    Step();
  }

  /// The level's helicopter at `at`; it publishes itself as the level's.
  HellicopterFinishPoint* PlaceHelicopter(engine::Vec2 at) {
    auto source = session->content().resources().LoadTemplate("Objectives/Helicopter");
    // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is recorded
    // with EXPECT_TRUE and null is returned by hand.
    EXPECT_TRUE(source);
    if (!source) return nullptr;
    helicopter = engine::Instantiate(source.get(), engine::Vec3(at))->GetComponent<HellicopterFinishPoint>();
    return helicopter.Get();
  }

  /// The interface's mission manager with its labels, started on the next frame.
  MissionManager* AddMissionManager(const Mission& mission) {
    // The mission travels through the LevelWave and is not handed to the manager, so it is set
    // before the manager can start.
    level->mission = mission;
    engine::GameObject* ui = engine::GameObject::Create("UI");
    ui->AddComponent<engine::Canvas>();
    auto label = [ui](const char* name) {
      engine::GameObject* object = engine::GameObject::Create(name);
      object->transform()->SetParent(ui->transform());
      auto* text = object->AddComponent<engine::Text>();
      // Known starting text lets a test tell a label the manager left alone from one it wrote.
      text->SetText("old");
      return text;
    };
    auto* manager = ui->AddComponent<MissionManager>();
    manager->missionTxt = label("MissionTxt");
    manager->missionInformation = label("MissionInformation");
    manager->timerTxt = label("TimerTxt");
    // The timer's object is the label's own, so a test sees the countdown switched on or off
    // through TimerTxt's activeSelf.
    manager->TimerObj = manager->timerTxt->gameObject();
    return manager;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(kFrame);
  }
  // Adding a half rounds to the nearest frame: 2.1 s is about 126 frames, which plain truncation
  // could turn into 125.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  engine::GameObject* Find(const std::string& name) const {
    return engine::test_support::FindObject(session->engine().world(), name);
  }
  std::string Label(const char* name) const { return Find(name)->GetComponent<engine::Text>()->text(); }
  size_t Rockets() const { return audio->StartsOf(kRocketSound).size(); }
  void PutSoldier(engine::Vec2 at) { soldier->transform()->SetPosition(engine::Vec3(at)); }

  // Declared first and so destroyed last, after the references into its world.
  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
  engine::Ref<GameManager> hub;
  engine::Ref<LevelWave> level;
  engine::Ref<StandInTrooper> soldier;
  engine::Ref<VictoryClock> clock;
  // Empty until PlaceHelicopter succeeds. A helicopter the mission manager supplies is reached
  // through HellicopterFinishPoint::Instance() instead.
  engine::Ref<HellicopterFinishPoint> helicopter;

 private:
  void MakeRocketManager() {
    engine::GameObject* sky = engine::GameObject::Create("RocketManager");
    sky->transform()->SetPosition({0, 9, 0});
    sky->AddComponent<engine::BoxCollider2D>()->SetSize({10, 1});
    auto* rockets = sky->AddComponent<RocketManager>();
    rockets->rocket = {session->content().resources().LoadTemplate("Effects/Spark"), "Effects/Spark"};
    rockets->sound = {session->content().resources().Load<engine::AudioClip>(kRocketSound), kRocketSound};
  }
  void MakeSoldier() {
    engine::GameObject* body = engine::GameObject::Create("Soldier");
    auto* box = body->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.7f, 1.7f});
    // Half the height as offset puts the feet at the object's origin: at y -1.5 the box runs from
    // -1.5 to 0.2.
    box->SetOffset({0, 0.85f});
    body->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    soldier = body->AddComponent<StandInTrooper>();
    soldier->transform()->SetPosition({-20, -1.5f, 0});
    hub->Player = soldier.Get();
  }
};

}  // namespace evacgame::test
