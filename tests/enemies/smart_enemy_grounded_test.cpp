/*
 * Plays whole scenes with a ground enemy to check how walking, detection, attacks, hits and death
 * work together. Tests place a soldier and an enemy, start the game with Play, step the clock and
 * then read the enemy's state, position, animator values and the damage the soldier took. The
 * cycle under test runs from WALK through a short IDLE on seeing a target to ATTACK, and back to
 * WALK once the target is out of reach. Time limits are checked from both sides, just before and
 * just after the moment of change. Settings that differ from the template are made right after
 * Spawn, before the next frame.
 */
#include "enemies/smart_enemy_grounded.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/enemy_range.h"
#include "enemies/enemy_range_attack.h"
#include "enemies/enemy_throw_attack.h"
#include "enemies/spawn_item_helper.h"
#include "enemies/spawn_object_on_die.h"
#include "platform/anim/animator.h"
#include "platform/physics/circle_collider_2d.h"

namespace evacgame {
namespace {

using engine::Vec2;
using test::DamageProbe;

class SmartEnemyGroundedTest : public test::EnemyRange {
 protected:
  static float Yaw(const Enemy& enemy) { return enemy.transform()->eulerAngles().y; }
  // Dereferences the animator without a check, so it suits only enemies whose template has one.
  static engine::Animator& Anim(Enemy& enemy) { return *enemy.GetComponent<engine::Animator>(); }
  static float X(const Enemy& enemy) { return enemy.transform()->position().x; }
};

TEST_F(SmartEnemyGroundedTest, ItWalksAtTheSoldierEasingItsSpeedAndTurnsItsArtWhereItGoes) {
  struct Case {
    const char* name;
    Vec2 soldier;
    float yaw;  // the art faces -x unturned
  };
  // The diagonal row gives the aim a vertical part: a speed of 3 along (10, 10) is about 2.12 on
  // each axis.
  const Case cases[] = {{"toward +x", {10, 0}, 180}, {"toward -x", {-10, 0}, 0}, {"up and right", {10, 10}, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(7);
    Soldier(c.soldier);
    SmartEnemyGrounded* enemy = Place({0, 0});
    // The soldier is already there, so standing still for these frames comes from play not having
    // begun and not from lack of a goal.
    Step(10);
    EXPECT_EQ(enemy->transform()->position(), engine::Vec3(0, 0, 0)) << "no walking before play begins";
    Play();
    Step();
    const Vec2 first = FinalSpeed(*enemy);
    const Vec2 aim = c.soldier.Normalized() * 3.0f;
    // Compared by size, because the aim is negative when the soldier stands to the left.
    EXPECT_LT(std::fabs(first.x), 0.5f * std::fabs(aim.x)) << "the horizontal speed eases in";
    EXPECT_FLOAT_EQ(first.y, aim.y) << "the vertical speed does not";
    // The animator is one frame behind the movement: on the first frame it still sees the standing
    // speed.
    EXPECT_FLOAT_EQ(Anim(*enemy).GetFloat("speed"), 0.0f) << "read before this frame's walk";
    Step(30);
    EXPECT_NEAR(FinalSpeed(*enemy).x, aim.x, 0.05f);
    EXPECT_FLOAT_EQ(Anim(*enemy).GetFloat("speed"), 1.0f);
    EXPECT_FALSE(Anim(*enemy).GetBool("isRunning"));
    EXPECT_FLOAT_EQ(Yaw(*enemy), c.yaw);
    EXPECT_EQ(enemy->isFacingRightWalking(), c.yaw == 180);
    // The product is positive only if the enemy moved to the soldier's side of the origin.
    EXPECT_GT(X(*enemy) * c.soldier.x, 0.0f);
  }
}

TEST_F(SmartEnemyGroundedTest, AnEnemyOnTheSoldiersPositionStandsAndDoesNotTurn) {
  // Both directions are needed: an enemy that fell back to yaw 0 when it has no direction to go
  // would pass with the first alone.
  for (const float yaw : {0.0f, 180.0f}) {
    SCOPED_TRACE(yaw);
    Open(7);
    Soldier({2, -1});
    SmartEnemyGrounded* enemy = Spawn({2, -1});
    enemy->transform()->SetEulerAngles({0, yaw, 0});
    Step();
    Play();
    Step(20);
    EXPECT_EQ(enemy->transform()->position(), engine::Vec3(2, -1, 0));
    EXPECT_FLOAT_EQ(Yaw(*enemy), yaw);
    EXPECT_FLOAT_EQ(Anim(*enemy).GetFloat("speed"), 0.0f);
  }
}

TEST_F(SmartEnemyGroundedTest, ASeenTargetIsChasedAFrameLaterAfterStandingForTheDelayAndNotWhileStunnedOrStopped) {
  struct Case {
    const char* name;
    bool stunned;
    bool stopped;
  };
  for (const Case c : {Case{"free", false, false}, Case{"stunned", true, false}, Case{"stopped", false, true}}) {
    SCOPED_TRACE(c.name);
    Open(7);
    Soldier({1.6f, 0});  // inside the detector's circle, outside the strike's reach
    SmartEnemyGrounded* enemy = Place({0, 0});
    if (c.stunned) enemy->StunManuallyOn();
    enemy->isStopping = c.stopped;
    Play();
    // The first frame only notices the target. The chase state is expected one frame later, after
    // the next Step below.
    Step();
    EXPECT_FALSE(enemy->isPlayerDetected) << "seen this frame, chased from the next at the earliest";
    if (c.stunned || c.stopped) {
      // Counted after the first sighting, when the waiting chase is already running. A new routine
      // on every frame of the next two seconds would raise the number far above it.
      const size_t routines = session->engine().routines().Count();
      // Two seconds outlast the chase delay of about 1 s, so the delay cannot have been running
      // while the enemy was held.
      StepFor(2);
      EXPECT_LE(session->engine().routines().Count(), routines) << "one waiting chase, not one a frame";
      EXPECT_FALSE(enemy->isPlayerDetected);
      EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK);
      EXPECT_FLOAT_EQ(X(*enemy), 0.0f);
      // Both holds are lifted whichever one the row set, so that the steps below are the same for
      // every row.
      enemy->StunManuallyOff();
      enemy->isStopping = false;
    }
    Step();
    EXPECT_TRUE(enemy->isPlayerDetected);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::IDLE);
    const float standing = X(*enemy);
    // The delay starts in full after the release: still IDLE 0.95 s later, and WALK once another
    // 0.1 s has passed.
    StepFor(0.95f);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::IDLE);
    EXPECT_FLOAT_EQ(X(*enemy), standing);
    StepFor(0.1f);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK);
    // The horizontal speed eases in, so a few frames are given for the movement to show.
    Step(3);
    EXPECT_GT(X(*enemy), standing);
  }
}

TEST_F(SmartEnemyGroundedTest, AHitPushesOnlyAWalkingEnemyAndAStunnedOneShowsNoReactionAtAll) {
  struct Case {
    const char* name;
    ENEMYSTATE state;
    bool stunned;
    bool sound;
    bool pushed;
  };
  const Case cases[] = {
      {"walking", ENEMYSTATE::WALK, false, true, true},
      {"attacking", ENEMYSTATE::ATTACK, false, true, false},
      {"idle", ENEMYSTATE::IDLE, false, true, false},
      {"stunned", ENEMYSTATE::WALK, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(7);
    // Far enough away that the enemy only walks toward -x and never comes to detect or strike
    // during the test.
    Soldier({-40, 0});
    SmartEnemyGrounded* enemy = Place({0, 0});
    Play();
    // Lets the walk reach its speed first, so that the push has to overcome a full walk in the
    // opposite direction.
    Step(30);
    enemy->SetEnemyState(c.state);
    if (c.stunned) enemy->Stun(5);
    // One frame lets the state or stun set by hand take effect before the position is noted, so
    // the walk's last movement is not counted as a push.
    Step();
    const float before = X(*enemy);
    enemy->TakeDamage(10, {8, 0}, {0, 1}, Attacker(-5));
    Step();
    EXPECT_EQ(enemy->currentHealth, 90) << "the damage is taken in every case";
    // The sound stands for the visible reaction. It plays in every state but is missing under a
    // stun, although the health still drops.
    EXPECT_EQ(Played("Sounds/Hit"), c.sound ? 1u : 0u);
    const float moved = X(*enemy) - before;
    if (c.pushed) {
      EXPECT_GT(moved, 0.05f) << "pushed toward +x against its walk toward -x";
    } else if (c.state == ENEMYSTATE::WALK) {
      EXPECT_FLOAT_EQ(moved, 0.0f) << "a stunned enemy stands";
    } else {
      EXPECT_FLOAT_EQ(moved, 0.0f);
    }
  }
}

TEST_F(SmartEnemyGroundedTest, AStrikeLandsFromTheAnimationAndTheEnemyHoldsItsAttackUntilTheCoolDownHasPassed) {
  DamageProbe* soldier = Soldier({0.9f, 0});
  SmartEnemyGrounded* enemy = Place({0, 0});
  Play();
  Step(2);  // seen, then in reach at the first check: the delay of the chase does not hold a strike back
  ASSERT_EQ(enemy->enemyState, ENEMYSTATE::ATTACK);
  // Taken from the game clock, so the limits below count from the attack and include the 0.3 s
  // spent waiting for the strike.
  const double attackedAt = engine::Time::time();
  const float standing = X(*enemy);
  EXPECT_TRUE(soldier->taken.empty()) << "the strike waits for its frame of the animation";
  StepFor(0.3f);
  ASSERT_EQ(soldier->taken.size(), 1u);
  const float damage = soldier->taken[0].damage;
  // Two separate ranges are allowed: 20 give or take a tenth, or double that. A value between
  // them, such as 30, is wrong.
  EXPECT_TRUE((damage >= 18 && damage <= 22) || (damage >= 36 && damage <= 44)) << damage;
  EXPECT_EQ(soldier->taken[0].instigator, enemy->gameObject());
  EXPECT_EQ(Played("Sounds/Strike"), 1u);

  // Moved out of reach after the strike has landed, so that only the cool-down can keep the enemy
  // in ATTACK.
  soldier->transform()->SetPosition({6, 0, 0});
  StepUntil(attackedAt + 0.95f);
  EXPECT_EQ(enemy->enemyState, ENEMYSTATE::ATTACK) << "held though the target left";
  EXPECT_FLOAT_EQ(X(*enemy), standing);
  // The hold ends between 0.95 and 1.05 s after the attack began.
  StepUntil(attackedAt + 1.05f);
  EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK);
  Step(5);
  EXPECT_GT(X(*enemy), standing);
  // The whole attack yields one hit, and returning to the walk must not add another.
  EXPECT_EQ(soldier->taken.size(), 1u);
}

// A gunner and a thrower take the melee enemy's cycle with their own component: they stand
// to attack a target in reach, and their clip's event shoots or throws the way they walk.
TEST_F(SmartEnemyGroundedTest, AGunnerShootsAndAThrowerThrowsThroughTheirOwnAttacks) {
  // The attack components select targets by a bit mask, so the layer's number is turned into its
  // bit: layer 3, for instance, gives 8.
  const int player = 1 << session->content().NameToLayer("Player");
  DamageProbe* soldier = Soldier({-1.5f, 0});  // seen by the detector, in the gun's reach
  SmartEnemyGrounded* gunner = Spawn({0, 0});
  // The type is set and the component added before the next frame, while the enemy is still being
  // put together.
  gunner->attackType = ATTACKTYPE::RANGE;
  auto* gun = gunner->gameObject()->AddComponent<EnemyRangeAttack>();
  gun->enemyLayer = player;
  gun->checkPoint = gunner->transform();
  gun->firePoint = gunner->transform();
  Step();
  Play();
  // The soldier is in reach from the start, but the gunner has to wait for this first cool-down
  // before it can enter ATTACK.
  StepFor(1.05f);  // a gun's first cool-down counts from the start of the game clock
  ASSERT_EQ(gunner->enemyState, ENEMYSTATE::ATTACK);
  EXPECT_TRUE(gun->isAttacking);
  const float standing = X(*gunner);
  // Called directly in place of the clip's event, which is what fires the shot. Entering ATTACK
  // alone deals no damage.
  gunner->AnimRangeAttack();
  Step();
  ASSERT_EQ(soldier->taken.size(), 1u) << "the shot went the way the gunner walked, toward the soldier";
  EXPECT_GE(soldier->taken[0].damage, 27.0f);
  EXPECT_LE(soldier->taken[0].damage, 30.0f);
  StepFor(0.5f);
  EXPECT_FLOAT_EQ(X(*gunner), standing) << "a gunner stands to shoot";

  // Stands 2.5 from the soldier, on the gunner's other side. Only its stance is checked here,
  // since the event that releases the throw is not called.
  SmartEnemyGrounded* thrower = Spawn({1, 0});
  thrower->attackType = ATTACKTYPE::THROW;
  auto* arm = thrower->gameObject()->AddComponent<EnemyThrowAttack>();
  arm->targetPlayer = player;
  arm->checkPoint = thrower->transform();
  arm->throwPosition = thrower->transform();
  StepFor(0.6f);
  EXPECT_EQ(thrower->enemyState, ENEMYSTATE::ATTACK) << "a thrower stands to throw at a target in reach";
}

TEST_F(SmartEnemyGroundedTest, TheBodyGoesWithTheFireAtOnceOrAfterItsDieClipAndTwoSeconds) {
  struct Case {
    const char* name;
    DIEBEHAVIOR dieBehavior;
    bool burning;
    float yaw;
    float removedAfter;  // seconds after death
    bool disableFX;
  };
  // With two seconds of waiting, 2.75 leaves 0.75 s for the die clip. A fire shortens the whole
  // wait to 1 s, but blowing up takes precedence over it, so the last row expects removal at once.
  const Case cases[] = {
      {"normal", DIEBEHAVIOR::NORMAL, false, 0, 2.75f, true},
      {"normal, walking toward +x", DIEBEHAVIOR::NORMAL, false, 180, 2.75f, true},
      {"destroyed", DIEBEHAVIOR::DESTROY, false, 0, 0, false},
      {"blown up", DIEBEHAVIOR::BLOWUP, false, 0, 0, false},
      {"burning", DIEBEHAVIOR::NORMAL, true, 0, 1, false},
      {"burning and set to blow up", DIEBEHAVIOR::BLOWUP, true, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(7);
    SmartEnemyGrounded* enemy = Spawn({1, -2});
    enemy->dieBehavior = c.dieBehavior;
    enemy->transform()->SetEulerAngles({0, c.yaw, 0});
    Step();
    // The fire has to be burning before the fatal hit, because the way of dying is settled by that
    // hit.
    if (c.burning) enemy->Burning(0, nullptr);
    enemy->TakeDamage(500, {0, 0}, {1, -1}, nullptr);
    EXPECT_TRUE(enemy->isDead);
    EXPECT_TRUE(Anim(*enemy).GetBool("isDead"));
    EXPECT_FALSE(enemy->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(enemy->GetComponent<engine::CircleCollider2D>()->enabled()) << "only box colliders go";
    // Rows with 0 skip the waiting, so their body must be gone when TakeDamage returns. The others
    // are checked 0.05 s before and after their time.
    if (c.removedAfter > 0) {
      StepFor(c.removedAfter - 0.05f);
      EXPECT_TRUE(enemy->gameObject()->activeSelf());
      StepFor(0.1f);
    }
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    const auto fx = Active("Disable");
    ASSERT_EQ(fx.size(), c.disableFX ? 1u : 0u);
    if (c.disableFX) {
      // Unturned art faces -x, so behind it is +x: from (1, -2) the effect appears at (1.5, -1.5),
      // and at (0.5, -1.5) for an enemy turned by 180 degrees.
      const float side = c.yaw == 180 ? -0.5f : 0.5f;
      EXPECT_EQ(fx[0]->transform()->position(), engine::Vec3(1 + side, -1.5f, 0)) << "behind and above";
    }
  }
}

TEST_F(SmartEnemyGroundedTest, HitsAndDeathDropItemsAsTheDroppersSay) {
  SmartEnemyGrounded* enemy = Spawn({0, 0});
  auto* items = enemy->gameObject()->AddComponent<SpawnItemHelper>();
  items->Items = {{session->content().resources().LoadTemplate("Items/Medkit"), "Items/Medkit"}};
  // A chance of 1 makes the drop certain, so exact counts can be expected.
  items->chanceSpawn = 1;
  items->spawnWhenHit = true;
  auto* loot = enemy->gameObject()->AddComponent<SpawnObjectOnDie>();
  loot->forceItem = {session->content().resources().LoadTemplate("Items/Coin"), "Items/Coin"};
  Step();
  Play();
  enemy->TakeDamage(10, {0, 0}, {0, 1}, nullptr);
  // No frame is stepped in between: the item appears within the call that deals the damage.
  EXPECT_EQ(Active("Medkit").size(), 1u);
  EXPECT_TRUE(Active("Coin").empty());
  enemy->TakeDamage(500, {0, 0}, {0, 1}, nullptr);
  // The fatal hit counts as a hit too, so it drops a second medkit besides the coin that only
  // death brings.
  EXPECT_EQ(Active("Medkit").size(), 2u);
  EXPECT_EQ(Active("Coin").size(), 1u);
}

TEST_F(SmartEnemyGroundedTest, TheMeleeWeaponShowsOnlyOnAMeleeEnemy) {
  // NONE is included so that the blade is tied to MELEE itself and not merely hidden on gunners.
  for (const ATTACKTYPE attack : {ATTACKTYPE::MELEE, ATTACKTYPE::RANGE, ATTACKTYPE::NONE}) {
    SCOPED_TRACE(static_cast<int>(attack));
    Open(7);
    SmartEnemyGrounded* enemy = Spawn({0, 0});
    // Set before the step, which gives the enemy a frame to show or hide the blade by its type.
    enemy->attackType = attack;
    Step();
    EXPECT_EQ(Find("Blade")->activeSelf(), attack == ATTACKTYPE::MELEE);
  }
}

TEST_F(SmartEnemyGroundedTest, CallingMinionsHoldsTheEnemyInItsAttackUntilTheAnimationAllowsChecksAgain) {
  Soldier({1.6f, 0});  // seen, out of reach
  SmartEnemyGrounded* enemy = Place({0, 0});
  Play();
  // The second frame starts the chase, so its delay is already running when the minions are
  // called.
  Step(2);
  ASSERT_TRUE(enemy->isPlayerDetected);
  const float standing = X(*enemy);
  std::string error;
  // Called by name through the engine's method table. The error text tells an unknown name from a
  // call that had the wrong effect.
  ASSERT_TRUE(session->engine().methods().Call(*enemy, "CallMinion", {}, &error)) << error;
  EXPECT_EQ(enemy->enemyState, ENEMYSTATE::ATTACK);
  // Two seconds pass both the chase delay and the usual one-second hold of an attack, either of
  // which could have put the enemy back to WALK.
  StepFor(2);
  EXPECT_EQ(enemy->enemyState, ENEMYSTATE::ATTACK) << "neither the chase nor a check ends the call";
  EXPECT_FLOAT_EQ(X(*enemy), standing);
  // Only this call lets the attack checks run again. The state changes on the following frame,
  // when a check finds the soldier at 1.6 beyond the strike's reach.
  ASSERT_TRUE(session->engine().methods().Call(*enemy, "AllowCheckAttack", {}, &error)) << error;
  Step();
  EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK) << "the next check finds no one in reach";
}

}  // namespace
}  // namespace evacgame
