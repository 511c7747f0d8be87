/*
 * Checks when a wave trigger begins its enemy wave: as the soldier enters its area, or as play
 * begins. The tests place trigger areas in the level given by the base fixture, move bodies or
 * start play, and step the engine so that overlaps and destruction take effect. Results are then
 * read from the manager's current wave, the spawned enemies, the camera limits and the log. The
 * last test builds its trigger from a JSON template instead and checks the fields it reads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "objectives/wave_level.h"
#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace evacgame {
namespace {

class WaveTriggerTest : public test::WaveLevel {
 protected:
  /// A trigger area at x with a one-enemy wave of grunts named after it.
  WaveTrigger* Trigger(const std::string& name, float x) {
    engine::GameObject* area = engine::GameObject::Create(name);
    area->transform()->SetPosition({x, -2, 0});
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1, 4});
    box->SetIsTrigger(true);
    area->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* trigger = area->AddComponent<WaveTrigger>();
    trigger->enemyWave = Wave({Group({Variant("Enemies/Grunt", name + " Grunt")})});
    return trigger;
  }
  // Puts the object down at the height of the trigger areas, so x alone decides whether it
  // overlaps one. The three steps let physics notice the overlap, and let a used trigger be
  // destroyed, before the caller looks.
  void Move(engine::GameObject* object, float x) {
    object->transform()->SetPosition({x, -2, 0});
    Step(3);
  }
};

TEST_F(WaveTriggerTest, OnlyTheSoldierBeginsTheWaveAndOnlyOnceInAnyState) {
  // A Ref turns false once its object is destroyed, which is how the test sees the trigger go; a
  // raw pointer would dangle.
  engine::Ref<engine::GameObject> area = Trigger("Gate", 6)->gameObject();
  Step();
  engine::GameObject* crate = engine::GameObject::Create("Crate");
  crate->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  crate->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  Move(crate, 6);
  EXPECT_TRUE(area) << "something else walked in";
  EXPECT_TRUE(manager->CurrentWave().enemySpawns.empty());

  Move(soldier->gameObject(), 6);
  EXPECT_FALSE(area) << "gone at the end of the frame it began its wave in";
  ASSERT_EQ(manager->CurrentWave().enemySpawns.size(), 1u) << "begun before play";
  // Walks out and in again: a trigger still alive would add a second group here, and the spawn
  // count below would exceed 1.
  Move(soldier->gameObject(), 0);
  Move(soldier->gameObject(), 6);
  Play();
  StepFor(2.0);
  EXPECT_EQ(SpawnedNames(), (std::map<std::string, int>{{"Gate Grunt", 1}}));
}

TEST_F(WaveTriggerTest, PlayBeginsTheTriggersSetToStartWithItAndLocksTheCameraUntilTheWaveIsCleared) {
  WaveTrigger* start = Trigger("Start", 20);
  start->beginOnStart = true;
  start->useLimitOption = true;
  // Stands 20 units from the soldier and lacks beginOnStart, so it has neither cause to begin.
  engine::Ref<engine::GameObject> later = Trigger("Later", 40)->gameObject();
  engine::Ref<engine::GameObject> startArea = start->gameObject();
  soldier->transform()->SetPosition({20, -2, 0});  // inside it as play begins: still one wave
  Play();
  Step();
  EXPECT_FALSE(startArea);
  EXPECT_TRUE(later);
  // The limits are measured from the trigger at x = 20: 8 to the left gives 12, and the default
  // limitRight of 4 gives 24.
  EXPECT_EQ(follow->_min.x, 12.0f);
  EXPECT_EQ(follow->_max.x, 24.0f);
  StepFor(2.0);
  ASSERT_EQ(SpawnedNames(), (std::map<std::string, int>{{"Start Grunt", 1}}));
  EXPECT_EQ(follow->_min.x, 12.0f) << "held while its enemy is about";
  // Deactivating the only enemy is enough to clear the wave, after which the camera returns to its
  // own limits.
  Spawned()[0]->SetActive(false);
  StepFor(1.0);
  EXPECT_EQ(follow->_min.x, follow->limitLeft);
  EXPECT_EQ(follow->_max.x, follow->limitRight);
  EXPECT_TRUE(HintShown());
}

TEST_F(WaveTriggerTest, AWaveReadsFromContentAndATriggerWithoutAManagerSaysSo) {
  auto source = std::make_shared<engine::Template>();
  source->path = "Test/Trigger";
  source->root = nlohmann::json::parse(R"({"name": "Written", "components": [{"type": "WaveTrigger", "fields": {
      "callHelicopter": 2, "limitLeft": 6, "enemyWave": {"wait": 1.5, "enemySpawns": [
        {"spawnPos": 3, "wait": 0.5, "enemy": ["Enemies/Grunt", "Enemies/Nobody"], "numberEnemy": 4,
         "rateMin": 0.5, "rateMax": 0.75, "customHealth": 0.25, "customSpeed": 0.5, "randomSpeed": false,
         "customAttackDmg": 1},
        {}]}}}]})");
  engine::LogCapture log;
  auto* trigger = engine::Instantiate(source.get(), {})->GetComponent<WaveTrigger>();
  ASSERT_NE(trigger, nullptr);
  // Just the unknown enemy path is reported. Its slot stays in the list as an empty reference, so
  // the group still has two entries.
  ASSERT_EQ(Errors(log).size(), 1u);
  EXPECT_NE(Errors(log)[0].find("Enemies/Nobody"), std::string::npos) << Errors(log)[0];
  EXPECT_EQ(trigger->callHelicopter, CALL_HELICOPTER::OnEnd);
  EXPECT_EQ(trigger->limitLeft, 6.0f);
  EXPECT_EQ(trigger->limitRight, 4.0f);
  const EnemyWave& wave = trigger->enemyWave;
  EXPECT_EQ(wave.wait, 1.5f);
  ASSERT_EQ(wave.enemySpawns.size(), 2u);
  const EnemySpawn& group = wave.enemySpawns[0];
  EXPECT_EQ(group.spawnPos, SpawnPos::Middle);
  EXPECT_EQ(group.wait, 0.5f);
  ASSERT_EQ(group.enemy.size(), 2u);
  EXPECT_EQ(group.enemy[0].path(), "Enemies/Grunt");
  EXPECT_FALSE(group.enemy[1]);
  EXPECT_EQ(group.numberEnemy, 4);
  EXPECT_EQ(group.rateMin, 0.5f);
  EXPECT_EQ(group.rateMax, 0.75f);
  EXPECT_EQ(group.customHealth, 0.25f);
  EXPECT_EQ(group.customSpeed, 0.5f);
  EXPECT_FALSE(group.randomSpeed);
  EXPECT_EQ(group.customAttackDmg, 1.0f);
  // The second group is written as {}, so these are the values a group has when content leaves its
  // fields out.
  const EnemySpawn& defaults = wave.enemySpawns[1];
  EXPECT_EQ(defaults.spawnPos, SpawnPos::LeftAndRight);
  EXPECT_EQ(defaults.wait, 3.0f);
  EXPECT_EQ(defaults.numberEnemy, 5);
  EXPECT_TRUE(defaults.randomSpeed);

  engine::Destroy(manager->gameObject());
  // The manager has to be gone before the orphan plays, and clearing the log drops the earlier
  // content error so that the comparison sees the orphan's message alone.
  Step();
  log.Clear();
  WaveTrigger* orphan = Trigger("Orphan", 30);
  orphan->beginOnStart = true;
  Play();
  Step();
  EXPECT_EQ(Errors(log), std::vector<std::string>{
                             "WaveTrigger \"Orphan\": the level has no LevelEnemyManager; its wave does not begin"});
}

}  // namespace
}  // namespace evacgame
