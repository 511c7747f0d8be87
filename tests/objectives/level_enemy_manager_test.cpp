/*
 * Checks how the level's enemy manager turns waves into enemies: where they appear, how a group
 * strengthens its copies, when they come, and when the end hint shows. BeginWave starts a sequence
 * that waits out its delay, waits for play and then works through its groups. Sequences share the
 * manager's current wave, so a second BeginWave does not stop the first sequence but changes which
 * groups it finds next. The end comes once the enemies of all waves are gone. The tests step time
 * in seconds and compare spawn counts or names at chosen moments, so delays and rates are tuned to
 * fall between the checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "enemies/enemy_melee_attack.h"
#include "enemies/enemy_range_attack.h"
#include "enemies/enemy_throw_attack.h"
#include "objectives/wave_level.h"
#include "platform/log/log.h"

namespace evacgame {
namespace {

class LevelEnemyManagerTest : public test::WaveLevel {
 protected:
  /// One more enemy of the group, let in (rate 0 and no waits), Playing assumed.
  engine::GameObject* SpawnOne(EnemySpawn group) {
    // The newcomer is taken from the end of the list, which is right as long as exactly one enemy
    // joins; the count before and after guards that.
    const size_t before = manager->SpawnedEnemies().size();
    manager->BeginWave(Wave({std::move(group)}));
    StepFor(0.2);
    EXPECT_EQ(manager->SpawnedEnemies().size(), before + 1);
    return manager->SpawnedEnemies().back().Get();
  }
  /// A grunt of health 101 walking at 2.
  TemplateRef Grunt101() {
    // An odd health makes the truncation visible: half of 101 is 50.5, so the result is 151 where
    // rounding up would give 152. The new name lets a test pick these copies out.
    return Variant("Enemies/Grunt", "Grunt 101", [](nlohmann::json& root) {
      FieldsIn(root, "SmartEnemyGrounded")["health"] = 101;
      FieldsIn(root, "SmartEnemyGrounded")["walkSpeed"] = 2.0;
    });
  }
};

TEST_F(LevelEnemyManagerTest, SpawnPointsStandOnTheScreenEdgesOrAcrossTheMiddleBetweenTheHeightPoints) {
  // EdgeX turns a fraction of the view's width into a world x. This confirms that 0 and 1 span the
  // full view before the edges are used as expected values.
  ASSERT_NEAR(EdgeX(1) - EdgeX(0), 2 * Eye()->orthographicSize * Eye()->aspect(), 1e-4) << "the whole view";
  for (SpawnPos where : {SpawnPos::Left, SpawnPos::Right, SpawnPos::LeftAndRight, SpawnPos::Middle}) {
    SCOPED_TRACE(static_cast<int>(where));
    std::set<float> xs;
    float low = 0, high = -10;
    for (int i = 0; i < 300; ++i) {
      const engine::Vec2 p = manager->GetSpawnPosition(where);
      // Exact float values are collected: an edge gives the same x at each draw, so 300 draws
      // leave one entry for one edge and two for both.
      xs.insert(p.x);
      low = std::min(low, p.y);
      high = std::max(high, p.y);
      ASSERT_GE(p.y, kBottom);
      ASSERT_LE(p.y, kTop);
      if (where == SpawnPos::Middle) {
        // Across the middle means the inner four fifths of the view, from 0.1 to 0.9 of its width.
        const float u = Eye()->WorldToViewportPoint({p.x, p.y, 0}).x;
        ASSERT_GE(u, 0.1f - 1e-5f);
        ASSERT_LE(u, 0.9f + 1e-5f);
      }
    }
    EXPECT_GT(high - low, 2.5f) << "heights spread over the band";
    switch (where) {
      case SpawnPos::Left:
        EXPECT_EQ(xs, std::set<float>{EdgeX(0)});
        break;
      case SpawnPos::Right:
        EXPECT_EQ(xs, std::set<float>{EdgeX(1)});
        break;
      case SpawnPos::LeftAndRight:
        EXPECT_EQ(xs, (std::set<float>{EdgeX(0), EdgeX(1)})) << "both edges, nothing between";
        break;
      default:
        // Draws must reach beyond the quarter marks on both sides, so a spawn bunched around the
        // centre would fail.
        EXPECT_LT(*xs.begin(), EdgeX(0.25f));
        EXPECT_GT(*xs.rbegin(), EdgeX(0.75f));
    }
  }
  // A value outside the enum falls back to the origin.
  const engine::Vec2 none = manager->GetSpawnPosition(static_cast<SpawnPos>(7));
  EXPECT_EQ(none.x, 0.0f);
  EXPECT_EQ(none.y, 0.0f);
}

TEST_F(LevelEnemyManagerTest, AGroupStrengthensHealthAndSpeedOfItsCopiesBeforeTheyStart) {
  Play();
  struct Case {
    const char* what;
    float health, speed;
    bool randomSpeed;
    int wantHealth;
    float wantSpeed;
  };
  // The bonuses are fractions of the template's own values: a speed bonus of 1.0 on 2 gives 2 + 2
  // = 4 when it is not random. In the first case the random flag is on, but a random part of zero
  // is still zero.
  const Case cases[] = {
      {"half again the health, the extra truncated", 0.5f, 0, true, 151, 2.0f},
      {"the whole speed bonus", 0, 1.0f, false, 101, 4.0f},
      {"zero and negative change nothing", -0.5f, -1.0f, false, 101, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnemySpawn group = Group({Grunt101()});
    group.customHealth = c.health;
    group.customSpeed = c.speed;
    group.randomSpeed = c.randomSpeed;
    auto* enemy = SpawnOne(group)->GetComponent<Enemy>();
    EXPECT_EQ(enemy->health, c.wantHealth);
    // currentHealth is filled from health as the enemy starts, so a bonus applied after the start
    // would leave it at 101.
    EXPECT_EQ(enemy->currentHealth, c.wantHealth) << "its start saw the strengthened health";
    EXPECT_FLOAT_EQ(enemy->walkSpeed, c.wantSpeed);
  }
  // Twelve copies need to give just ten different speeds, so an accidental tie does not fail the
  // test. The range runs from no bonus, 2, to the whole bonus, 4.
  EnemySpawn random = Group({Grunt101()}, 12);
  random.customSpeed = 1.0f;
  manager->BeginWave(Wave({random}));
  StepFor(2.0);
  std::set<float> speeds;
  for (engine::GameObject* copy : Spawned()) {
    if (copy->name() != "Grunt 101") continue;
    speeds.insert(copy->GetComponent<Enemy>()->walkSpeed);
  }
  ASSERT_GE(speeds.size(), 10u) << "a random part of the bonus for each";
  EXPECT_GE(*speeds.begin(), 2.0f);
  EXPECT_LE(*speeds.rbegin(), 4.0f);
}

TEST_F(LevelEnemyManagerTest, AttackStrengthRaisesWhicheverAttackTheCopyCarries) {
  Play();
  // The last return takes a throw attack for granted, so a template listed below must carry one of
  // the three attacks. The lambda names no return type, so the three fields must share one.
  auto damageOf = [](engine::GameObject* copy) {
    if (auto* range = copy->GetComponent<EnemyRangeAttack>()) return range->damage;
    if (auto* melee = copy->GetComponent<EnemyMeleeAttack>()) return melee->dealDamage;
    return copy->GetComponent<EnemyThrowAttack>()->damage;
  };
  for (const char* path : {"Enemies/Grunt", "Enemies/Gunner", "Enemies/Hazmat"}) {
    SCOPED_TRACE(path);
    // The unstrengthened damage is measured rather than written down, so changes to the game's
    // content do not break the test.
    const float plain = damageOf(SpawnOne(Group({Load(path)})));
    EnemySpawn stronger = Group({Load(path)});
    stronger.customAttackDmg = 0.5f;
    EXPECT_FLOAT_EQ(damageOf(SpawnOne(stronger)), plain * 1.5f);
    // A negative bonus is ignored and does not weaken the attack.
    stronger.customAttackDmg = -0.5f;
    EXPECT_FLOAT_EQ(damageOf(SpawnOne(stronger)), plain);
  }
}

TEST_F(LevelEnemyManagerTest, AWaveBegunBeforePlayRunsItsDelayThenWaitsForPlay) {
  // Two enemies, one second apart, after a delay of 2 s. Play begins at 1.0; nothing has come at
  // 1.8, and the first is there at 2.2. A delay counted from play would have ended at 3.0.
  manager->BeginWave(Wave({Group({Load("Enemies/Grunt")}, 2, SpawnPos::Right, 0, 1)}, 2.0f));
  StepFor(1.0);
  Play();
  StepFor(0.8);
  EXPECT_TRUE(Spawned().empty()) << "the start delay still runs";
  StepFor(0.4);
  EXPECT_EQ(Spawned().size(), 1u) << "the delay counted from the wave's beginning, not from play";

  // Begun at 2.2 with half a second of delay, this wave is ready at 2.7 but finds the game paused
  // and holds. The older group is past that wait, so its second enemy still comes at about 3.0.
  manager->BeginWave(Wave({Group({Load("Enemies/Grunt")})}, 0.5f));
  GameManager::Instance()->Gamepause();
  StepFor(3.0);
  EXPECT_EQ(Spawned().size(), 2u) << "the first wave goes on while paused; the new one waits for play again";
}

TEST_F(LevelEnemyManagerTest, ASecondWaveTakesOverEverySequenceFromItsOwnGroupOn) {
  Play();
  // Group A keeps its sequence busy for 2 s after its enemy, long enough for the second wave to
  // begin meanwhile.
  manager->BeginWave(Wave({Group({Variant("Enemies/Grunt", "A")}, 1, SpawnPos::Right, 0, 2.0f),
                           Group({Variant("Enemies/Grunt", "B")}), Group({Variant("Enemies/Grunt", "C")})}));
  StepFor(0.5);
  ASSERT_EQ(SpawnedNames(), (std::map<std::string, int>{{"A", 1}}));
  // The new sequence runs X, Y, Z, W. The older one, done with group 0, moves to index 1 of the
  // wave now current and runs Y, Z, W again, which gives one X and two of each of the others.
  manager->BeginWave(Wave({Group({Variant("Enemies/Grunt", "X")}), Group({Variant("Enemies/Grunt", "Y")}),
                           Group({Variant("Enemies/Grunt", "Z")}), Group({Variant("Enemies/Grunt", "W")})}));
  StepFor(6.0);
  EXPECT_EQ(SpawnedNames(), (std::map<std::string, int>{{"A", 1}, {"X", 1}, {"Y", 2}, {"Z", 2}, {"W", 2}}))
      << "the first sequence went on at group 1 of the new wave; B and C never came";
}

TEST_F(LevelEnemyManagerTest, AShorterWaveBegunDuringAGroupLetsThatGroupFinishAndEndsTheOlderSequence) {
  Play();
  // A comes at 0, 0.5 and 1.0 s, so the new wave at 0.3 falls in the middle of the group. The
  // remaining copies still come; then the older sequence looks for index 1, finds a wave of one
  // group and ends.
  manager->BeginWave(Wave({Group({Variant("Enemies/Grunt", "A")}, 3, SpawnPos::Left, 0, 0.5f),
                           Group({Variant("Enemies/Grunt", "B")}), Group({Variant("Enemies/Grunt", "C")})}));
  StepFor(0.3);
  manager->BeginWave(Wave({Group({Variant("Enemies/Grunt", "X")})}));
  StepFor(5.0);
  EXPECT_EQ(SpawnedNames(), (std::map<std::string, int>{{"A", 3}, {"X", 1}}));
}

TEST_F(LevelEnemyManagerTest, TheEndWaitsForEveryEnemyEverCreatedThenReleasesTheCamera) {
  Play();
  // Narrows the camera so that its release can be seen in the limits at the end.
  follow->TempLimitCamera(1, 9);
  manager->BeginWave(Wave({Group({Load("Enemies/Grunt")})}));
  StepFor(0.5);
  manager->BeginWave(Wave({Group({Load("Enemies/Gunner")})}));
  StepFor(0.5);
  ASSERT_EQ(Spawned().size(), 2u);
  engine::Ref<engine::GameObject> older = Spawned()[0];
  // Being switched off counts as gone, just as the destruction further down does. The enemy of the
  // newer wave goes first, to show that the older wave's enemy still holds up the end.
  Spawned()[1]->SetActive(false);
  StepFor(3.0);
  EXPECT_FALSE(HintShown()) << "the first wave's enemy is still about";
  EXPECT_EQ(follow->_min.x, 1.0f);
  engine::Destroy(older.Get());
  // The checks at 0.45 and 0.75 s bracket the half second between the last enemy's going and the
  // hint.
  StepFor(0.45);
  EXPECT_FALSE(HintShown()) << "half a second after the last is gone";
  StepFor(0.3);
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(follow->_min.x, follow->limitLeft);
  EXPECT_EQ(follow->_max.x, follow->limitRight);
}

TEST_F(LevelEnemyManagerTest, AMiddleEnemyRisesAfterTheGroundBurstsOverIt) {
  Play();
  manager->BeginWave(Wave({Group({Variant("Enemies/Grunt", "Riser")}, 1, SpawnPos::Middle)}));
  StepFor(0.5);
  // The enemy already exists but is inactive. All finds it in that state too, whereas Active is
  // used for the burst that must be visible.
  const std::vector<engine::GameObject*> risers = All("Riser");
  ASSERT_EQ(risers.size(), 1u);
  EXPECT_FALSE(risers[0]->activeSelf()) << "hidden while the ground bursts";
  const std::vector<engine::GameObject*> bursts = Active("DunGround");
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->transform()->position().xy(), risers[0]->transform()->position().xy());
  StepFor(0.6);
  ASSERT_TRUE(risers[0]->activeSelf());
  auto* enemy = risers[0]->GetComponent<Enemy>();
  EXPECT_EQ(enemy->startBehavior, STARTBEHAVIOR::BURROWUP);
  EXPECT_EQ(enemy->enemyState, ENEMYSTATE::SPAWNING);
  EXPECT_EQ(Played("Sounds/Waves/Ground_Burst"), 1u);
  // Either of two show-up clips may be picked, so their plays are added together.
  EXPECT_EQ(Played("Sounds/Enemies/Grunt_ShowUp_1") + Played("Sounds/Enemies/Grunt_ShowUp_2"), 1u)
      << "it shows up once, as it comes in";
}

TEST_F(LevelEnemyManagerTest, TheWinStopsEverySequenceWhereItIsAndAGameOverLetsItEndWithoutTheHint) {
  Play();
  manager->BeginWave(Wave({Group({Variant("Enemies/Grunt", "Riser")}, 3, SpawnPos::Middle)}));
  // The victory comes at 0.5 s, with the first riser still hidden and the walkers still in their 2
  // s wait, so both sequences are caught before letting anyone in.
  StepFor(0.2);
  manager->BeginWave(Wave({Group({Variant("Enemies/Grunt", "Walker")}, 3, SpawnPos::Left, 2.0f)}));
  StepFor(0.3);
  GameManager::Instance()->Victory();
  StepFor(6.0);
  // The hidden riser has been created but is not among the spawned enemies.
  EXPECT_TRUE(Spawned().empty());
  ASSERT_EQ(All("Riser").size(), 1u);
  EXPECT_FALSE(All("Riser")[0]->activeSelf()) << "left where the win found it";
  EXPECT_TRUE(All("Walker").empty());
  EXPECT_FALSE(HintShown());

  // A fresh level for the second half, since the first one has been won.
  Open(true);
  Play();
  manager->BeginWave(Wave({Group({Load("Enemies/Grunt")}, 3, SpawnPos::Right, 0, 0.2f)}));
  StepFor(0.05);
  // Called after the first of three enemies. The other two still come, so a lost level does not
  // cut a group short as a win does.
  GameManager::Instance()->GameOver();
  StepFor(2.0);
  EXPECT_EQ(Spawned().size(), 3u);
  for (engine::GameObject* enemy : Spawned()) enemy->SetActive(false);
  StepFor(1.0);
  EXPECT_FALSE(HintShown()) << "a wave that ends after the level is lost points nowhere";
}

TEST_F(LevelEnemyManagerTest, BadGroupsAreSkippedWithOneLineAndTheLevelCanStillEnd) {
  Play();
  struct Case {
    const char* what;
    EnemySpawn bad;
    const char* line;
  };
  const Case cases[] = {
      {"no templates", Group({}), "The level: wave group 0 lists no enemy template; it is skipped"},
      {"a template that did not load", Group({Load("Enemies/Grunt"), TemplateRef()}, 4),
       "The level: wave group 0 names an enemy template that does not load; it is skipped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    const size_t before = Spawned().size();
    manager->BeginWave(Wave({c.bad, Group({Variant("Enemies/Grunt", "Good")})}));
    StepFor(1.0);
    EXPECT_EQ(Errors(log), std::vector<std::string>{c.line});
    ASSERT_EQ(Spawned().size(), before + 1) << "the next group comes";
    // Switched off so that the wave can end; the hint then shows that the skipped group does not
    // hold the level open.
    for (engine::GameObject* enemy : Spawned()) enemy->SetActive(false);
    StepFor(1.0);
    EXPECT_TRUE(HintShown());
  }

  engine::LogCapture log;
  // A coin has no Enemy to rise, so both coins appear as they are, and the complaint is made once
  // for the group.
  manager->BeginWave(Wave({Group({Load("Pickups/Coin")}, 2, SpawnPos::Middle, 0, 0.2f)}));
  StepFor(3.0);
  EXPECT_EQ(Errors(log), std::vector<std::string>{"The level: wave group 0 rises from the ground but \"Coin\" has "
                                                  "no Enemy; it appears without rising"});
  EXPECT_EQ(All("Coin").size(), 2u);
}

TEST_F(LevelEnemyManagerTest, AManagerWithoutHeightPointsSaysSoOnceAndUsesTheCameraCentre) {
  // Opened before the level, so a complaint made while it opens would be counted together with
  // those from the five calls.
  engine::LogCapture log;
  Open(false);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(manager->GetSpawnPosition(SpawnPos::Right).y, Eye()->transform()->position().y);
  }
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("lacks a height point"));
}

}  // namespace
}  // namespace evacgame
