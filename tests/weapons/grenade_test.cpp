#include <gtest/gtest.h>

#include "platform/math/vec3.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "weapons/grenade_rocket_level.h"

namespace evacgame {
namespace {

using engine::Vec2;
using test::DamageProbe;

class GrenadeTest : public test::GrenadeRocketLevel {};

TEST_F(GrenadeTest, TheSoldierThrowsFromHisHandTowardsTheWayHeFaces) {
  struct Case {
    float yaw;
    Vec2 velocity;
  };
  const Case cases[] = {{0.0f, {5.0f, 10.0f}}, {180.0f, {-5.0f, 10.0f}}, {0.0f, {5.0f, 10.0f}}};
  size_t thrown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaw);
    // The same pooled grenade comes back for the third throw: it must not keep the second's way.
    for (engine::GameObject* live : Active("Grenade")) live->SetActive(false);
    soldier->transform()->SetEulerAngles({0.0f, c.yaw, 0.0f});
    soldier->ThrowGrenade();
    ++thrown;
    const auto grenades = Active("Grenade");
    ASSERT_EQ(grenades.size(), 1u);
    // Read before any physics step: switching it on is what launched it.
    EXPECT_EQ(grenades[0]->GetComponent<engine::Rigidbody2D>()->velocity(), c.velocity);
    EXPECT_EQ(grenades[0]->transform()->position(), Find("ThrowPoint")->transform()->position());
    EXPECT_EQ(Played("Sounds/Grenade_Throw"), thrown);
  }
}

TEST_F(GrenadeTest, ItGoesOffByHeightAloneOneUnitBelowWhereItWasThrown) {
  const Vec2 from{-300.0f, 10.0f};
  // Ground whose top lets the grenade settle 0.9 under its throw height.
  Grenade* resting = UnthrownGrenade(from);
  const auto* body = resting->GetComponent<engine::CircleCollider2D>();
  const float reach = body->radius() * resting->transform()->lossyScale().y;
  Block("Ledge", {from.x, from.y - 0.9f - reach - 0.5f}, {4.0f, 1.0f}, "Ground");
  DamageProbe* beside = Target("Beside", {from.x + 1.0f, from.y - 1.0f});
  resting->gameObject()->SetActive(true);
  EXPECT_EQ(StepUntilOff(resting->gameObject(), 240), -1) << "settled less than 1 below, it never goes off";
  EXPECT_NEAR(resting->transform()->position().y, from.y - 0.9f, 0.05f);
  EXPECT_TRUE(beside->taken.empty());

  // Falling on, one goes off in the air in the frame it passes the height.
  Grenade* falling = UnthrownGrenade({from.x + 50.0f, from.y});
  falling->gameObject()->SetActive(true);
  float before = from.y;
  while (falling->gameObject()->activeSelf()) {
    before = falling->transform()->position().y;
    Step();
    ASSERT_GT(before, from.y - 3.0f) << "it fell past the height and stayed";
  }
  EXPECT_GE(before, from.y - 1.0f) << "it went off a frame late";
  EXPECT_LT(falling->transform()->position().y, from.y - 1.0f);
  EXPECT_EQ(Played("Sounds/Explosion"), 1u);
}

TEST_F(GrenadeTest, TheBlastHurtsEachTargetColliderInReachOnce) {
  // Dropped from rest, it goes off a little under a unit below where it was let go.
  const Vec2 at{-300.0f, 0.0f};
  const Vec2 blast = at + Vec2{0.0f, -1.0f};
  DamageProbe* enemy = Target("Enemy", blast + Vec2{1.5f, 0.0f});
  DamageProbe* barrel = Target("Barrel", blast + Vec2{-2.0f, 0.5f}, "Barrel");
  DamageProbe* twoBoxes = Target("Two boxes", blast + Vec2{0.0f, 2.0f});
  twoBoxes->gameObject()->AddComponent<engine::BoxCollider2D>()->SetOffset({0.0f, 0.5f});
  DamageProbe* far = Target("Far", blast + Vec2{3.5f, 0.0f});
  DamageProbe* soldierSide = Target("Soldier side", blast + Vec2{0.5f, 0.0f}, "Player");
  Grenade* grenade = UnthrownGrenade(at);
  grenade->gameObject()->SetActive(true);
  ASSERT_GT(StepUntilOff(grenade->gameObject(), 120), 0);

  ASSERT_EQ(enemy->taken.size(), 1u);
  EXPECT_EQ(enemy->taken[0].damage, 100.0f);
  EXPECT_EQ(enemy->taken[0].force, Vec2{});
  EXPECT_EQ(enemy->taken[0].instigator, grenade->gameObject());
  EXPECT_EQ(enemy->taken[0].bodyPart, BODYPART::NONE);
  EXPECT_FALSE(enemy->taken[0].effect.has_value());
  EXPECT_EQ(barrel->taken.size(), 1u);
  EXPECT_EQ(twoBoxes->taken.size(), 2u) << "one hurt per collider in reach";
  EXPECT_TRUE(far->taken.empty());
  EXPECT_TRUE(soldierSide->taken.empty());
  EXPECT_EQ(Played("Sounds/Explosion"), 1u);
  EXPECT_EQ(Active("Explosion").size(), 1u);
}

}  // namespace
}  // namespace evacgame
