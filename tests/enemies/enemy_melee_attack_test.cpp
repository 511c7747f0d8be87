/*
 * Strikes at recording probes with EnemyMeleeAttack and checks the damage drawn, criticals, the
 * limit of targets, the cool-down and the end of an attack. Striker builds an attacker and runs a
 * frame to start it; Target adds a probe on the layer the strikes search. Check4Hit does its work
 * before it returns, so probes, texts and sounds are read straight after it. The cool-down and the
 * end of an attack run on the game clock and need steps.
 */
#include "enemies/enemy_melee_attack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "enemies/enemy_range.h"
#include "platform/physics/circle_collider_2d.h"

namespace evacgame {
namespace {

using test::DamageProbe;

class EnemyMeleeAttackTest : public test::EnemyRange {
 protected:
  /// A striker at the origin whose strikes reach 1.2 units, on the Player layer.
  EnemyMeleeAttack* Striker() {
    engine::GameObject* object = engine::GameObject::Create("Striker");
    auto* melee = object->AddComponent<EnemyMeleeAttack>();
    // This field takes a bit mask of layers, while SetLayer in Target takes a layer's index; the
    // two are not interchangeable.
    melee->targetLayer = static_cast<int>(session->content().GetMask({"Player"}));
    melee->soundAttacks = {{session->content().resources().Load<engine::AudioClip>("Sounds/Strike"), "Sounds/Strike"}};
    Step();
    return melee;
  }
  DamageProbe* Target(const std::string& name, float x) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(session->content().NameToLayer("Player"));
    object->transform()->SetPosition({x, 0, 0});
    object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
    return object->AddComponent<DamageProbe>();
  }
};

TEST_F(EnemyMeleeAttackTest, AStrikeDealsItsDamageSpreadByATenthAndACriticalTwiceThatWithCrit) {
  struct Case {
    int criticalPercent;
    float low;
    float high;
    size_t crits;
  };
  constexpr int kStrikes = 200;
  // The bounds follow from a damage of 20: a tenth either way gives 18 to 22, and a critical
  // doubles that to 36 to 44. Chances of 0 and 100 percent make the number of criticals certain.
  for (const Case c : {Case{0, 18, 22, 0}, Case{100, 36, 44, kStrikes}}) {
    SCOPED_TRACE(c.criticalPercent);
    Open(7);
    EnemyMeleeAttack* melee = Striker();
    melee->criticalPercent = c.criticalPercent;
    DamageProbe* soldier = Target("Soldier", 1);
    for (int i = 0; i < kStrikes; ++i) melee->Check4Hit();
    ASSERT_EQ(soldier->taken.size(), static_cast<size_t>(kStrikes));
    std::set<float> seen;
    for (const test::DamageTaken& hit : soldier->taken) {
      EXPECT_GE(hit.damage, c.low);
      EXPECT_LE(hit.damage, c.high);
      // A value equal to its own truncation is a whole number: damage is dealt in whole points.
      EXPECT_EQ(hit.damage, std::trunc(hit.damage));
      EXPECT_EQ(hit.force, engine::Vec2(0, 0));
      EXPECT_EQ(hit.instigator, melee->gameObject());
      EXPECT_FALSE(hit.effect.has_value());
      seen.insert(hit.damage);
    }
    // Whole points from 18 to 22 leave five possible values, so three different ones in 200
    // strikes are enough to rule out a fixed damage.
    EXPECT_GE(seen.size(), 3u) << "the spread is drawn";
    const auto texts = Texts();
    EXPECT_EQ(texts.size(), c.crits);
    for (const auto& text : texts) {
      EXPECT_EQ(text.first, "CRIT!");
      EXPECT_EQ(text.second, engine::Color::Red());
    }
    EXPECT_EQ(Played("Sounds/Strike"), static_cast<size_t>(kStrikes));
  }
}

TEST_F(EnemyMeleeAttackTest, AStrikeHurtsAtMostItsLimitOfTargetsInTheOrderThePhysicsListsThem) {
  struct Case {
    int limit;
    size_t first;
    size_t second;
    size_t sounds;
  };
  // The strike sound follows the targets reached: two for a limit of two, and none for a limit of
  // zero, which hurts no one.
  for (const Case c : {Case{1, 1, 0, 1}, Case{2, 1, 1, 2}, Case{0, 0, 0, 0}}) {
    SCOPED_TRACE(c.limit);
    Open(7);
    EnemyMeleeAttack* melee = Striker();
    melee->maxTargetPerHit = c.limit;
    // Both targets are half a unit away, so distance favours neither and the order they were made
    // in decides who is hit under a limit of one.
    DamageProbe* older = Target("Older", 0.5f);
    DamageProbe* newer = Target("Newer", -0.5f);
    melee->Check4Hit();
    EXPECT_EQ(older->taken.size(), c.first);
    EXPECT_EQ(newer->taken.size(), c.second);
    EXPECT_EQ(Played("Sounds/Strike"), c.sounds);
  }
}

TEST_F(EnemyMeleeAttackTest, AColliderWithoutTheDamageContractCountsNoTargetButHearsTheStrike) {
  EnemyMeleeAttack* melee = Striker();
  // The wall is made before the soldier and so is listed first; if it used up the limit of one,
  // the soldier would go unhurt.
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->SetLayer(session->content().NameToLayer("Player"));
  wall->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
  DamageProbe* soldier = Target("Soldier", 0.5f);
  // With a radius of 0.25 this body begins at 1.25, just past the strike's reach of 1.2.
  DamageProbe* outOfReach = Target("Far", 1.5f);
  melee->Check4Hit();
  EXPECT_EQ(soldier->taken.size(), 1u) << "the wall took no place in the limit of one";
  EXPECT_TRUE(outOfReach->taken.empty());
  EXPECT_EQ(Played("Sounds/Strike"), 2u);
  EXPECT_TRUE(melee->CheckPlayer(true)) << "reach is 1: the soldier at 0.5 is in it";
}

TEST_F(EnemyMeleeAttackTest, TheCoolDownAllowsTheNextAttackOnlyStrictlyAfterTheRate) {
  EnemyMeleeAttack* melee = Striker();
  EXPECT_TRUE(melee->AllowAction()) << "the first attack comes at once";
  // Steps of a sixteenth of a second keep the clock exact.
  const auto step = [this] { session->engine().Step(0.0625f); };
  step();
  melee->Action();
  // The rate is one second. Fifteen steps make 0.9375 s and the sixteenth exactly 1 s, both still
  // closed; the seventeenth, at 1.0625 s, opens it.
  for (int i = 0; i < 15; ++i) step();
  EXPECT_FALSE(melee->AllowAction());
  step();
  EXPECT_FALSE(melee->AllowAction()) << "exactly meleeRate later";
  step();
  EXPECT_TRUE(melee->AllowAction());
}

TEST_F(EnemyMeleeAttackTest, TheEndOfAStrikeEndsTheAttackASecondLater) {
  EnemyMeleeAttack* melee = Striker();
  melee->isAttacking = true;
  melee->EndCheck4Hit();
  // The two waits check at 0.9 and about 1.1 seconds, either side of the one second delay.
  StepFor(0.9f);
  EXPECT_TRUE(melee->isAttacking);
  StepFor(0.2f);
  EXPECT_FALSE(melee->isAttacking);
}

}  // namespace
}  // namespace evacgame
