/*
 * Fires EnemyRangeAttack's gun in a stepped level and checks its cool-down, its choice of target,
 * the flight and damage of a shot, the second shot of a dual gun and the effects shown.
 * CheckPlayer searches around the gunner and stores the facing and the target found; Shoot then
 * fires along the facing it is given, whatever the search chose, and can be called without a
 * search. Action starts the cool-down and marks the gunner as attacking, and Shoot ends that mark,
 * at once for a single shot or after two delays for a dual one. SetUp makes a new gunner, so
 * looping tests call it again for each case.
 */
#include "enemies/enemy_range_attack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "enemies/attack_level.h"
#include "platform/math/vec2.h"

namespace evacgame {
namespace {

using engine::Vec2;
using engine::Vec3;

// Measures x and y together as a distance and z on its own. Returning an AssertionResult lets a
// failed EXPECT_TRUE print both points instead of just "false".
testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
  if (engine::Distance(actual.xy(), expected.xy()) < 1e-4f && std::fabs(actual.z - expected.z) < 1e-4f) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// The gunner stands at the origin; its search centre is at (0, 0.5), its muzzle at
// (0.8, 1.2) and its shell point at (0.2, 1.1).
class EnemyRangeAttackTest : public test::AttackLevel {
 protected:
  // Looping tests call this directly, which replaces the gunner; pointers taken from an earlier
  // case must not be used after it.
  void SetUp() override {
    AttackLevel::SetUp();
    gunner = Attacker<EnemyRangeAttack>("Enemies/Gunner", {0, 0});
    ASSERT_TRUE(gunner);
  }
  /// A target whose body spans the muzzle's height.
  test::DamageProbe* InLine(const char* name, float x) { return Target(name, {x, 1.0f}); }
  // Clears the three effect templates, so that shots leave no tracer, flash or shell objects
  // behind. The sounds are not touched.
  void NoEffects() {
    gunner->muzzleTracerFX = {};
    gunner->muzzleFX = {};
    gunner->shellFX = {};
  }

  // Not owned here: it points into the current level and is set again by each SetUp.
  EnemyRangeAttack* gunner = nullptr;
};

TEST_F(EnemyRangeAttackTest, TheCoolDownIsClosedAtExactlyTheRateAndOpenJustAfter) {
  for (const float rate : {1.0f, 0.25f, 0.1f}) {
    SCOPED_TRACE(testing::Message() << "rate " << rate);
    gunner->shootingRate = rate;
    gunner->Action();
    EXPECT_TRUE(gunner->isAttacking);
    // The rates come to 60, 15 and 6 frames. Rounding matters because 0.1 and its like are inexact
    // in binary, and cutting off a product just below 6 would lose a frame.
    Step(static_cast<int>(std::lround(rate * 60.0f)));
    EXPECT_FALSE(gunner->AllowAction()) << "at exactly the rate";
    Step();
    EXPECT_TRUE(gunner->AllowAction()) << "a frame later";
  }
}

TEST_F(EnemyRangeAttackTest, TheTargetIsTheDamageableOneNearestInXAndATieKeepsTheFirstFound) {
  struct Placed {
    float x;
    float y;
    bool damageable = true;
    const char* layer = "Player";
  };
  struct Case {
    const char* name;
    std::vector<Placed> placed;  // in the order they are made, which the search lists them in
    bool facingRight;
    std::optional<float> chosenX;
  };
  // Distance is taken along x alone. In the first case the target at (1, 3) wins over (2, 0),
  // although from the search centre at (0, 0.5) it is about 2.7 away in a straight line and the
  // other about 2.1.
  const std::vector<Case> cases = {
      {"nearest in x, however high", {{2, 0}, {1, 3}}, true, 1.0f},
      {"behind counts as much as ahead", {{2, 0}, {-1.5f, 0}}, true, -1.5f},
      {"a tie keeps the first found", {{-2, 0}, {2, 0}}, true, -2.0f},
      {"a tie keeps the first found whichever way it faces", {{2, 0}, {-2, 0}}, false, 2.0f},
      {"a nearer one without the damage contract is passed over", {{0.5f, 0, false}, {3, 0}}, true, 3.0f},
      {"a nearer one off the layer is passed over", {{0.5f, 0, true, "Enemy"}, {3, 0}}, true, 3.0f},
      {"one beyond detectDistance is not seen", {{6, 0}}, true, std::nullopt},
      {"no one", {}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (const Placed& p : c.placed) {
      // These blocks must be made in the listed order, since the tie cases depend on which one the
      // search meets first.
      engine::GameObject* object = Block("Target", {p.x, p.y}, {0.5f, 2.0f}, p.layer);
      if (p.damageable) object->AddComponent<test::DamageProbe>();
    }
    EXPECT_EQ(gunner->CheckPlayer(c.facingRight), c.chosenX.has_value());
    const nlohmann::json state = Dumped(*gunner);
    // The facing is stored even when the search finds no one, as the last two cases show.
    EXPECT_EQ(state["dir"], nlohmann::json::array({c.facingRight ? 1.0f : -1.0f, 0.0f, 0.0f}));
    if (c.chosenX) {
      // The dump gives the stored target as a position, and its first number is x.
      EXPECT_FLOAT_EQ(state["_target"][0].get<float>(), *c.chosenX);
    }
  }
}

TEST_F(EnemyRangeAttackTest, AShotFliesAlongTheFacingFromTheMuzzleWithItsEffectsAndSounds) {
  struct Case {
    const char* name;
    bool facingRight;
    float ahead;  // x of the target in the line of fire
    float nearX;  // x of that target's face toward the gunner
    float roll;   // of the tracer and the flash
  };
  // The target's near face lies 0.25 short of its centre, so a target at 4 is struck at 3.75 and
  // one at -4 at -3.75.
  const Case cases[] = {
      {"toward +x", true, 4.0f, 3.75f, 0.0f},
      {"toward -x", false, -4.0f, -3.75f, 180.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    test::DamageProbe* target = InLine("Ahead", c.ahead);
    // The search finds the one behind, nearer; the shot still goes the facing's way.
    test::DamageProbe* behind = InLine("Behind", -c.ahead / 2);
    ASSERT_TRUE(gunner->CheckPlayer(c.facingRight));
    gunner->Action();
    gunner->Shoot(c.facingRight);
    EXPECT_FALSE(gunner->isAttacking) << "a single shot ends the attack at once";
    EXPECT_TRUE(behind->taken.empty());
    ASSERT_EQ(target->taken.size(), 1u);
    const test::DamageTaken& hit = target->taken.front();
    // The gunner's damage is 30 and a shot deals at least nine tenths of it, hence 27 to 30.
    EXPECT_GE(hit.damage, 27.0f);
    EXPECT_LE(hit.damage, 30.0f);
    EXPECT_EQ(hit.force, Vec2(0, 0));
    EXPECT_NEAR(hit.hitPoint.x, c.nearX, 1e-4f);
    EXPECT_NEAR(hit.hitPoint.y, 1.2f, 1e-4f);
    EXPECT_EQ(hit.instigator, gunner->gameObject());
    EXPECT_EQ(hit.bodyPart, BODYPART::NONE);
    EXPECT_FALSE(hit.effect.has_value());
    EXPECT_EQ(hit.forceEffect, WEAPON_EFFECT::NONE);

    const auto tracers = Active("Tracer");
    const auto flashes = Active("Muzzle");
    const auto shells = Active("Shell");
    ASSERT_EQ(tracers.size(), 1u);
    ASSERT_EQ(flashes.size(), 1u);
    ASSERT_EQ(shells.size(), 1u);
    // The muzzle is not mirrored by the facing: it is at x = 0.8 in both cases, and a shot toward
    // -x starts from there too.
    const Vec3 muzzle = gunner->firePosition();
    EXPECT_TRUE(Near(muzzle, {0.8f, 1.2f, 0.0f}));
    EXPECT_TRUE(Near(tracers.front()->transform()->position(), muzzle));
    EXPECT_TRUE(Near(flashes.front()->transform()->position(), muzzle));
    EXPECT_NEAR(tracers.front()->transform()->right().x, c.facingRight ? 1.0f : -1.0f, 1e-5f);
    EXPECT_NEAR(flashes.front()->transform()->right().x, c.facingRight ? 1.0f : -1.0f, 1e-5f);
    // A half turn about y would point the right axis the same way, so the z angle is checked as
    // well to show that the flash is rolled.
    EXPECT_NEAR(flashes.front()->transform()->eulerAngles().z, c.roll, 1e-3f);
    EXPECT_TRUE(Near(shells.front()->transform()->position(), {0.2f, 1.1f, 0.0f}));
    EXPECT_EQ(Played("Sounds/Shoot"), 1u);
    EXPECT_EQ(Played("Sounds/Shell"), 1u);

    // The flash rides on the muzzle; the tracer stays where the shot left.
    gunner->transform()->SetPosition({5, 0, 0});
    // The gunner moved 5 along x, which takes a flash riding on the muzzle from 0.8 to 5.8.
    EXPECT_TRUE(Near(flashes.front()->transform()->position(), {5.8f, 1.2f, 0.0f}));
    EXPECT_TRUE(Near(tracers.front()->transform()->position(), muzzle));
  }
}

TEST_F(EnemyRangeAttackTest, ADualShotFiresTwiceAPauseApartAndEndsAPauseAfterTheSecond) {
  struct Case {
    float delay;
    int frames;  // the delay in 1/60 s frames
  };
  for (const Case c : {Case{0.1f, 6}, Case{0.25f, 15}}) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay);
    SetUp();
    test::DamageProbe* target = InLine("Ahead", 4);
    gunner->dualShot = true;
    gunner->fireSecondGunDelay = c.delay;
    gunner->Action();
    gunner->Shoot(true);
    EXPECT_EQ(target->taken.size(), 1u);
    // With a delay of 0.1 s the second shot falls on frame 6 and the attack ends on frame 12; with
    // 0.25 s these are frames 15 and 30. Both moments are checked one frame early and then on the
    // frame itself.
    Step(c.frames - 1);
    EXPECT_EQ(target->taken.size(), 1u);
    Step();
    EXPECT_EQ(target->taken.size(), 2u) << "the second shot, a delay after the first";
    EXPECT_EQ(Played("Sounds/Shoot"), 2u);
    EXPECT_EQ(Active("Tracer").size(), 2u);
    Step(c.frames - 1);
    EXPECT_TRUE(gunner->isAttacking);
    Step();
    EXPECT_FALSE(gunner->isAttacking) << "a delay after the second shot";
    // Two more delays pass to show that no third shot follows.
    Step(c.frames * 2);
    EXPECT_EQ(target->taken.size(), 2u);
  }
}

TEST_F(EnemyRangeAttackTest, AShotDealsNinetyToAHundredPercentOfItsDamage) {
  NoEffects();
  test::DamageProbe* target = InLine("Ahead", 4);
  for (const float damage : {30.0f, 7.0f}) {
    SCOPED_TRACE(testing::Message() << "damage " << damage);
    // The probe keeps its hits between rounds, so those of the previous damage value must go
    // before the next 300 are counted.
    target->taken.clear();
    gunner->damage = damage;
    for (int shot = 0; shot < 300; ++shot) gunner->Shoot(true);
    ASSERT_EQ(target->taken.size(), 300u);
    const auto [least, most] = std::minmax_element(target->taken.begin(), target->taken.end(),
                                                   [](const auto& a, const auto& b) { return a.damage < b.damage; });
    // Shots are not cut to whole points: with a damage of 7 the least must be at least 6.3, and 6
    // would fail. The draws must also reach both ends of the range, here below 6.37 and above
    // 6.93.
    EXPECT_GE(least->damage, 0.9f * damage);
    EXPECT_LE(most->damage, damage);
    // Spread over the whole range, not a fixed share of it.
    EXPECT_LT(least->damage, 0.91f * damage);
    EXPECT_GT(most->damage, 0.99f * damage);
  }
}

TEST_F(EnemyRangeAttackTest, AShotThatFindsNothingToHurtStillShowsItsEffectsAndUnsetEffectsAreSkipped) {
  struct Case {
    const char* name;
    bool wall;     // an undamageable box on the shot's layer in front of the target
    bool target;   // a damageable one further on
    bool effects;  // the gunner's effect templates are set
    size_t hits;
  };
  const Case cases[] = {
      {"a wall without the damage contract shields the target", true, true, true, 0},
      {"nothing in the line of fire", false, false, true, 0},
      {"no effects set: the shot still lands", false, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The wall fills x from 1.75 to 2.25 and y from 0 to 2, across the muzzle's height of 1.2. A
    // shot stops at the first body on its layer, whether or not that body can be hurt.
    if (c.wall) Block("Wall", {2, 1}, {0.5f, 2.0f}, "Player");
    test::DamageProbe* target = c.target ? InLine("Ahead", 6) : nullptr;
    if (!c.effects) NoEffects();
    // No CheckPlayer comes first: a shot needs no chosen target, and it reaches one at x = 6,
    // where the search test finds no one.
    gunner->Shoot(true);
    if (target) {
      EXPECT_EQ(target->taken.size(), c.hits);
    }
    const size_t shown = c.effects ? 1u : 0u;
    EXPECT_EQ(Active("Tracer").size(), shown);
    EXPECT_EQ(Active("Muzzle").size(), shown);
    EXPECT_EQ(Active("Shell").size(), shown);
    // Both sounds play in all three cases, even with nothing hit or no effect templates set.
    EXPECT_EQ(Played("Sounds/Shoot"), 1u);
    EXPECT_EQ(Played("Sounds/Shell"), 1u);
  }
}

}  // namespace
}  // namespace evacgame
