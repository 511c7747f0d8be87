#pragma once
// Level 1 of the game's own content on a memory store, stepped until the play display with
// its zone buttons and boost panel is up; play is not begun, so the level's own enemies
// stand still. Zones, their manager and enemies are made to order far along the street.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/session/game_session.h"
#include "enemies/enemy.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/object/game_object.h"
#include "platform/pool/object_pool.h"
#include "support/recorded_session.h"
#include "support/scene_lookup.h"
#include "weapons/affect_zone.h"
#include "weapons/affect_zone_manager.h"

namespace evacgame::test {

class ZoneLevel : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr float kStreetY = -2.2f;

  void SetUp() override {
    auto made = engine::test_support::MakeRecordedSession(
        evacapp::SessionSettings{evacapp::GameSession::DefaultContentDir(), 1, {}});
    session = std::move(made.session);
    audio = made.audio;
    BeforeLevel();
    std::string error;
    ASSERT_TRUE(session->StartLevel(1, error)) << error;
  }
  /// Runs before the level is built: stored items and such.
  virtual void BeforeLevel() {}

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(kFrame);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  engine::GameObject* Find(const std::string& name) const {
    return engine::test_support::FindObject(session->engine().world(), name);
  }
  engine::GameObject* Instantiate(const char* path, engine::Vec2 at) {
    auto source = session->content().resources().LoadTemplate(path);
    EXPECT_TRUE(source) << path;
    if (!source) return nullptr;
    return engine::Content::Current().Instantiate(*source, engine::Vec3(at), engine::Quaternion::Identity());
  }

  /// A zone manager with zones at those x positions on the street, made before the HUD shows.
  AffectZoneManager* MakeZones(std::initializer_list<float> xs) {
    auto* manager = engine::GameObject::Create("Zones")->AddComponent<AffectZoneManager>();
    for (float x : xs) {
      engine::GameObject* zone = Instantiate("Zones/AffectZone", {x, kStreetY});
      manager->affectZoneList.emplace_back(zone->GetComponent<AffectZone>());
    }
    return manager;
  }
  /// A grunt standing on the street with that much health.
  Enemy* MakeEnemy(const std::string& name, engine::Vec2 at, int health = 1000) {
    auto source = session->content().resources().LoadTemplate("Enemies/Grunt");
    EXPECT_TRUE(source);
    engine::GameObject* object =
        engine::Content::Current().Instantiate(*source, engine::Vec3(at), engine::Quaternion::Identity());
    object->SetActive(false);
    object->SetName(name);
    auto* enemy = object->GetComponent<Enemy>();
    enemy->health = health;
    object->SetActive(true);
    return enemy;
  }
  size_t Played(const std::string& clip) const { return audio->StartsOf(clip).size(); }

  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace evacgame::test
