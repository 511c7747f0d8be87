/*
 * Checks an enemy's grenade throw from the cool-down that gates it to the damage the thrown copy
 * deals. The fixture opens a level with one thrower, and the tests drive the attack by hand:
 * AllowAction and Action for the timing, CheckPlayer for the target, Throw for the launch. Results
 * are read back from the scene, the grenade's physics body and the log. Table tests call SetUp
 * again for each row, which replaces the thrower, so a row has to set its values after that call.
 */
#include "enemies/enemy_throw_attack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enemies/attack_level.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/time/time.h"
#include "weapons/projectile.h"

namespace evacgame {
namespace {

using engine::Vec2;

// The thrower stands at the origin and throws from its hand at (0.5, 1.5); its grenade
// weighs 1 and feels no gravity, so its first velocity is the push alone.
class EnemyThrowAttackTest : public test::AttackLevel {
 protected:
  void SetUp() override {
    AttackLevel::SetUp();
    thrower = Attacker<EnemyThrowAttack>("Enemies/Thrower", {0, 0});
    ASSERT_TRUE(thrower);
  }
  // The assertion proves that the template itself loaded, so an error logged by a later throw is
  // about its components and not about a wrong path.
  void Throws(const std::string& path) {
    thrower->grenade = {session->content().resources().LoadTemplate(path), path};
    ASSERT_TRUE(thrower->grenade) << path;
  }
  /// Steps until the physics has moved the body (a frame is shorter than the fixed step).
  void UntilMoving(const engine::Rigidbody2D& body) {
    // The limit of three frames lets a body that never moves fail the caller's velocity checks
    // instead of hanging the loop.
    for (int frame = 0; frame < 3 && body.velocity() == Vec2(0, 0); ++frame) Step();
  }

  EnemyThrowAttack* thrower = nullptr;
};

TEST_F(EnemyThrowAttackTest, TheCoolDownStartsOnlyWithSomethingToThrowAndOpensJustAfterTheRate) {
  // The cool-down lasts 30 frames, as the steps below show, so 60 frames are well past the one
  // that counts from the start.
  Step(60);
  EXPECT_TRUE(thrower->AllowAction()) << "more than throwRate since the start";
  const auto grenade = thrower->grenade;
  thrower->grenade = {};
  thrower->Action();
  EXPECT_TRUE(thrower->AllowAction()) << "nothing to throw, no cool-down";
  thrower->grenade = grenade;
  thrower->Action();
  // 29 and 1 make 30 frames, exactly throwRate, and the attack is still closed. The elapsed time
  // must therefore exceed the rate, which happens on frame 31.
  Step(29);
  EXPECT_FALSE(thrower->AllowAction());
  Step();
  EXPECT_FALSE(thrower->AllowAction()) << "at exactly throwRate";
  Step();
  EXPECT_TRUE(thrower->AllowAction()) << "a frame later";
}

TEST_F(EnemyThrowAttackTest, ATargetCountsWithinTheRadiusOnTheTargetLayer) {
  struct Case {
    const char* name;
    float x;  // of a target box 0.5 wide, level with the thrower
    const char* layer;
    bool seen;
  };
  // The near edge of the box is 0.25 closer than its centre: 5.2 puts it at 4.95 and 5.3 at 5.05,
  // so the rows enclose a radius of about 5. The last row repeats the first position to leave the
  // layer as the only difference.
  const Case cases[] = {
      {"well within", 3.0f, "Player", true},
      {"its edge just within", 5.2f, "Player", true},
      {"its edge just beyond", 5.3f, "Player", false},
      {"within, off the layer", 3.0f, "Enemy", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Checked before the target exists, so that a true result afterwards can come only from this
    // row's target.
    EXPECT_FALSE(thrower->CheckPlayer());
    Target("Soldier", {c.x, 0}, c.layer);
    EXPECT_EQ(thrower->CheckPlayer(), c.seen);
  }
}

TEST_F(EnemyThrowAttackTest, AThrowLeavesAtItsAngleAndSpinsTheWayItGoes) {
  struct Case {
    const char* name;
    bool facingRight;
    float angleThrow;
    float launch;  // degrees from +x of the rotation and of the first velocity
  };
  const Case cases[] = {
      {"facing +x, at angleThrow", true, 60.0f, 60.0f},
      {"facing +x, at another angleThrow", true, 25.0f, 25.0f},
      {"facing -x, at 135 degrees", false, 60.0f, 135.0f},
      {"facing -x, at 135 degrees whatever angleThrow says", false, 25.0f, 135.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    thrower->angleThrow = c.angleThrow;
    thrower->Throw(c.facingRight);
    const auto thrown = Active("Grenade");
    ASSERT_EQ(thrown.size(), 1u);
    engine::Transform* grenade = thrown.front()->transform();
    EXPECT_EQ(grenade->position(), engine::Vec3(0.5f, 1.5f, 0.0f));
    EXPECT_NEAR(grenade->eulerAngles().z, c.launch, 1e-3f);

    auto* body = thrown.front()->GetComponent<engine::Rigidbody2D>();
    // The push shows in the velocity only after a fixed step, so a reading taken right after Throw
    // could still be zero.
    UntilMoving(*body);
    const Vec2 velocity = body->velocity();
    // The grenade is already rotated to its launch angle. A push given at that angle in the
    // grenade's own axes would be turned again, from 60 to 120 degrees.
    EXPECT_NEAR(engine::AngleDegrees(velocity), c.launch, 1e-3f) << "the push points at the angle, not twice it";
    // A push of 290 to 320 on a mass of 1 for one fixed step.
    const float step = engine::Time::fixedDeltaTime();
    // With a fixed step of 0.02 s, for example, the speed would lie between 5.8 and 6.4.
    EXPECT_GE(velocity.Length(), 290.0f * step - 1e-3f);
    EXPECT_LE(velocity.Length(), 320.0f * step + 1e-3f);
    EXPECT_EQ(engine::Mathf::Sign(body->angularVelocity()), c.facingRight ? 1.0f : -1.0f);
    // Keeps a body that does not spin from passing on whatever sign is given to zero.
    EXPECT_NE(body->angularVelocity(), 0.0f);
  }
}

TEST_F(EnemyThrowAttackTest, EachThrowIsANewCopyCarryingTheThrowersDamage) {
  thrower->damage = 42.5f;
  thrower->Throw(true);
  const auto first = Active("Grenade");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FLOAT_EQ(first.front()->GetComponent<Projectile>()->NewDamage(), 42.5f);
  // Switching the first copy off offers it for reuse, and the second throw must still make
  // another.
  first.front()->SetActive(false);
  thrower->Throw(false);
  const auto both = All("Grenade");
  EXPECT_EQ(both.size(), 2u) << "a thrown copy switched off is not used again";
  // Neither old grenade may reach the soldier placed next, or the single hit expected below could
  // be theirs.
  for (engine::GameObject* grenade : both) grenade->SetActive(false);

  // And the copy hurts by it: a soldier where the next throw starts.
  test::DamageProbe* soldier = Target("Soldier", {0.5f, 1.5f});
  thrower->Throw(true);
  Step(3);
  ASSERT_EQ(soldier->taken.size(), 1u);
  EXPECT_FLOAT_EQ(soldier->taken.front().damage, 42.5f);
}

TEST_F(EnemyThrowAttackTest, ATemplateWithoutAProjectileOrABodyIsNotThrownAndSaysWhy) {
  struct Case {
    const char* path;
    const char* name;  // of the template's root
    const char* missing;
  };
  // The log names a template by its path, while the scene is searched by the root's name, so each
  // row needs both.
  const Case cases[] = {
      {"Projectiles/NoBody", "NoBody", "no Rigidbody2D"},
      {"Props/Rock", "Rock", "no Projectile"},
      {"Props/Pebble", "Pebble", "neither a Projectile nor a Rigidbody2D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    SetUp();
    Throws(c.path);
    // Opened after the level and template are loaded, so that the count covers the throw and the
    // frame after it.
    engine::LogCapture log;
    thrower->Throw(true);
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(std::string("'") + c.path + "' has " + c.missing));
    EXPECT_TRUE(All(c.name).empty());
  }

  SetUp();
  thrower->grenade = {};
  engine::LogCapture log;
  thrower->Throw(true);
  Step();
  EXPECT_EQ(log.Lines().size(), 0u) << "nothing set, nothing thrown, nothing said";
  EXPECT_TRUE(All("Grenade").empty());
}

}  // namespace
}  // namespace evacgame
