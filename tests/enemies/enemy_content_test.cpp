/*
 * Checks that an enemy with unusable content is refused with a single logged error while the rest
 * of the level plays on, and that the grunt's template turns its numbers into the intended kinds
 * and shapes. Each faulty template is spawned beside a good grunt with a soldier to chase, so one
 * run shows both sides. The log capture has to exist before the faulty enemy is spawned, or its
 * error could be missed.
 */
#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy_range.h"
#include "enemies/health_bar_enemy_new.h"
#include "platform/log/log.h"

namespace evacgame {
namespace {

class EnemyContentTest : public test::EnemyRange {};

TEST_F(EnemyContentTest, AnEnemyTheContentCannotMakeWorkSaysWhyInOneLineAndTakesNoPart) {
  struct Case {
    const char* path;
    const char* name;
    const char* why;
  };
  // The reason must match the logged text exactly. Faults found together share one line, joined by
  // a semicolon, as in the last case with health -3 and attackType -1.
  const Case cases[] = {
      {"Enemies/Bad/NoAnimator", "Grunt Without Animator", "no Animator"},
      {"Enemies/Bad/NoAnimationSet", "Grunt Without Animation Set", "its Animator has no animation set"},
      {"Enemies/Bad/NoHealth", "Grunt Without Health", "health 0 is below 1"},
      {"Enemies/Bad/AttackOutOfRange", "Grunt Of No Attack", "attackType 7 is no attack kind"},
      {"Enemies/Bad/PointCircle", "Grunt With A Point Circle",
       "the detector has no usable shape: radius 0 is not positive"},
      {"Enemies/Bad/FlatBox", "Grunt With A Flat Box", "the detector has no usable shape: size [3, 0] is not positive"},
      {"Enemies/Bad/NoFan", "Grunt With No Fan", "the detector has no usable shape: numberLineCheck 0 is below 1"},
      {"Enemies/Bad/ManyFaults", "Grunt Of Many Faults", "health -3 is below 1; attackType -1 is no attack kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Open(7);
    Soldier({20, 0});
    SmartEnemyGrounded* good = Spawn({-5, 0});
    engine::LogCapture log;
    SmartEnemyGrounded* bad = Spawn({0, 0}, c.path);
    ASSERT_NE(bad, nullptr);
    Play();
    Step(30);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(log.Lines()[0].text, std::string("Enemy \"") + c.name + "\" takes no part: " + c.why);
    EXPECT_TRUE(bad->IsRefused());
    EXPECT_FALSE(bad->gameObject()->activeSelf());
    EXPECT_FALSE(bad->isPlaying);
    // A hit of 10 on a working enemy would put up a floating "10", so the absence of texts shows
    // that this one was ignored.
    bad->TakeDamage(10, {0, 0}, {0, 1}, nullptr);
    EXPECT_TRUE(Texts().empty()) << "a refused enemy takes no hits";
    EXPECT_EQ(engine::FindObjectsOfType<HealthBarEnemyNew>(true).size(), 1u) << "the good one's bar only";
    // The good grunt started at -5 with the soldier at 20, so half a second of play must have
    // carried it to the right.
    EXPECT_GT(good->transform()->position().x, -5.0f) << "the rest plays on";
  }
}

TEST_F(EnemyContentTest, TheGruntsTemplateReadsItsKindsAndShapesByTheirNumbers) {
  SmartEnemyGrounded* enemy = Place({0, 0});
  EXPECT_EQ(enemy->attackType, ATTACKTYPE::MELEE);
  EXPECT_EQ(enemy->startBehavior, STARTBEHAVIOR::WALK_LEFT);
  EXPECT_EQ(enemy->checkTarget->checkTargetType, CheckTargetHelper::CheckTargetType::Circle);
  // The dump writes enum fields as plain numbers, so renumbering a kind would show up in the
  // checks below.
  const nlohmann::json fields = FieldsOf(*enemy);
  EXPECT_EQ(fields["attackType"], 1);
  EXPECT_EQ(fields["enemyState"], 3) << "walking from start";
  EXPECT_EQ(fields["currentHealth"], 100);
  EXPECT_EQ(fields["gravity"], 0) << "no gravity unless it is used";
  EXPECT_EQ(fields["explosionFX"], nlohmann::json::array({"Effects/Explosion", "Effects/Flames"}));
}

}  // namespace
}  // namespace evacgame
