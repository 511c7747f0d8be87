/*
 * Loads a gunner, a thrower and a summoner from content and drives their attacks. The first test
 * checks that loading logs nothing and that references to child objects and templates were filled
 * in. The second calls the operations by name through the method registry, so renaming or
 * unregistering one of them breaks it even where the C++ code still compiles.
 */
#include "enemies/enemy_attack_components.h"

#include <gtest/gtest.h>

#include <string>

#include "enemies/attack_level.h"
#include "enemies/enemy_call_minion.h"
#include "enemies/enemy_range_attack.h"
#include "enemies/enemy_throw_attack.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/method_registry.h"

namespace evacgame {
namespace {

class EnemyAttackComponentsTest : public test::AttackLevel {};

TEST_F(EnemyAttackComponentsTest, TheAttackersLoadFromContentWithoutAnErrorLine) {
  engine::LogCapture log;
  // The three stand 20 units apart in height, which keeps their attacks from mixing.
  auto* gunner = Attacker<EnemyRangeAttack>("Enemies/Gunner", {0, 0});
  auto* thrower = Attacker<EnemyThrowAttack>("Enemies/Thrower", {0, 20});
  auto* summoner = Attacker<EnemyCallMinion>("Enemies/Summoner", {0, -20});
  ASSERT_TRUE(gunner && thrower && summoner);
  // Any captured line is a failure, whatever its level.
  for (const engine::LogLine& line : log.Lines()) ADD_FAILURE() << line.text;
  EXPECT_EQ(Dumped(*gunner)["firePoint"], "FirePoint");
  EXPECT_EQ(Dumped(*thrower)["_Grenade"], "Projectiles/Grenade");
  EXPECT_EQ(Dumped(*summoner)["minion"], "Enemies/Minion");
}

// As an animation clip event or a button bound in content calls them.
TEST_F(EnemyAttackComponentsTest, EachAttacksOwnOperationsCanBeCalledByName) {
  auto* gunner = Attacker<EnemyRangeAttack>("Enemies/Gunner", {0, 0});
  auto* thrower = Attacker<EnemyThrowAttack>("Enemies/Thrower", {0, 20});
  auto* summoner = Attacker<EnemyCallMinion>("Enemies/Summoner", {0, -20});
  ASSERT_TRUE(gunner && thrower && summoner);
  test::DamageProbe* target = Target("Soldier", {4, 1});
  Ground(-10, 10, -21);
  Step(120);  // past the cool-downs
  const engine::MethodRegistry& methods = session->engine().methods();
  // Passes on the registry's own error text, so a failure tells why the call was refused.
  auto call = [&](engine::Component& on, const char* name, engine::MethodArg arg = {}) {
    std::string error;
    EXPECT_TRUE(methods.Call(on, name, arg, &error)) << name << ": " << error;
  };

  call(*gunner, "Action");
  EXPECT_TRUE(gunner->isAttacking);
  EXPECT_FALSE(gunner->AllowAction());
  call(*gunner, "EndAttack");
  EXPECT_FALSE(gunner->isAttacking);
  // The argument picks the side: true fires right, at the target at x 4, while false below sends
  // the grenade up and to the left at 135 degrees and puts the minion at a negative x.
  call(*gunner, "Shoot", true);
  EXPECT_EQ(target->taken.size(), 1u);

  call(*thrower, "Action");
  EXPECT_FALSE(thrower->AllowAction());
  call(*thrower, "Throw", false);
  const auto thrown = Active("Grenade");
  ASSERT_EQ(thrown.size(), 1u);
  EXPECT_NEAR(thrown.front()->transform()->eulerAngles().z, 135.0f, 1e-3f);

  call(*summoner, "CallMinion", false);
  const auto minions = Active("Minion");
  ASSERT_EQ(minions.size(), 1u);
  EXPECT_LT(minions.front()->transform()->position().x, 0.0f);
  // Takes no side and adds to the minion already there, hence two.
  call(*summoner, "RetryCallMinion");
  EXPECT_EQ(Active("Minion").size(), 2u);
}

}  // namespace
}  // namespace evacgame
