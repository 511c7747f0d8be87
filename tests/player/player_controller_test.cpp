/*
 * Plays the soldier in a small test level and checks walking, damage, melee, pickups and grenades
 * by their visible and audible results. Each test opens its own PlayerLevel, and Open must succeed
 * before the soldier is touched. Input or direct calls go in, frames pass, and the outcome is read
 * from transforms, the health bar, the counts of sounds played and the probes that record damage.
 * Many expected values are exact frame arithmetic, so a change to the walking speed, a delay or
 * the order of checks within a frame shifts them.
 */
#include "player/player_controller.h"

#include <gtest/gtest.h>

#include "platform/input/input_system.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/prefs/player_prefs.h"
#include "player/player_level.h"

namespace evacgame {
namespace {

using test::PlayerLevel;

// The camera shows x in [-8.89, 8.89]; the band's sides are half a unit inside.
constexpr float kLimitRight = 5.0f * 16.0f / 9.0f - 0.5f;

// Facing is a turn about the y axis: 0 degrees looks right, 180 looks left.
float Yaw(const PlayerController& soldier) { return soldier.transform()->eulerAngles().y; }

// Each case opens a fresh level, so no position, facing or obstacle carries over to the next. A
// full stick covers 0.1 units a frame, which makes 1 unit in ten frames.
TEST(PlayerControllerTest, WalksInsideTheBandAndTurnsToFaceTheWayItWalks) {
  struct Case {
    const char* what;
    engine::Vec3 from;
    engine::Vec2 stick;
    int frames;
    engine::Vec3 to;
    bool facingRight;
    std::optional<engine::Vec2> obstacle = {};  // a 0.1-unit box on the "Obstacle" layer
    bool playing = true;
  };
  // A limit is tested before the step is taken, so the soldier may end up to one step past it.
  // From 8.3, still inside 8.389, he steps to 8.4 and stays there. At the top of the band he goes
  // from -1 to -0.8 in two steps and is held.
  const Case cases[] = {
      {"a full stick walks moveSpeed", {0, -2, 0}, {1, 0}, 10, {1, -2, 0}, true},
      {"a diagonal stick is not normalised", {0, -2, 0}, {1, 1}, 5, {0.5f, -1.5f, 0}, true},
      {"walking left turns the soldier round", {0, -2, 0}, {-1, 0}, 10, {-1, -2, 0}, false},
      {"it stops at the right screen edge, still facing right", {8.3f, -2, 0}, {1, 0}, 30, {8.4f, -2, 0}, true},
      {"it stops at the left screen edge, facing left", {-8.3f, -2, 0}, {-1, 0}, 30, {-8.4f, -2, 0}, false},
      {"the top of the band holds it and resets its depth", {0, -1, 0.5f}, {0, 1}, 10, {0, -0.8f, 0}, true},
      {"the bottom of the band holds it and resets its depth", {0, -3.5f, 0.5f}, {0, -1}, 10, {0, -3.65f, 0}, true},
      {"an obstacle in the stick's direction freezes both axes",
       {0, -2, 0},
       {1, 1},
       10,
       {0, -2, 0},
       true,
       engine::Vec2{0.15f, -1.85f}},
      {"the same obstacle beside a straight path stops nothing",
       {0, -2, 0},
       {0, 1},
       5,
       {0, -1.5f, 0},
       true,
       engine::Vec2{0.15f, -1.85f}},
      {"an obstacle stops it once it is within 0.2 units",
       {0, -2, 0},
       {1, 0},
       10,
       {0.3f, -2, 0},
       true,
       engine::Vec2{0.5f, -2}},
      {"outside play nothing moves", {0, -2, 0}, {1, 1}, 10, {0, -2, 0}, true, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerLevel level;
    ASSERT_TRUE(level.Open(c.playing));
    // The crate at x 0.5 begins at 0.45. At 0.2 the gap is 0.25, so he steps to 0.3, where it is
    // 0.15 and he stops. The crate at (0.15, -1.85) has its near corner about 0.14 away along the
    // diagonal, so he never starts; straight up from x 0 he passes beside its edge at 0.1.
    if (c.obstacle) level.Block("Crate", *c.obstacle, {0.1f, 0.1f}, "Obstacle");
    level.soldier->transform()->SetPosition(c.from);
    level.Stick(c.stick.x, c.stick.y);
    level.Step(c.frames);
    const engine::Vec3 at = level.soldier->transform()->position();
    EXPECT_NEAR(at.x, c.to.x, 1e-4f);
    EXPECT_NEAR(at.y, c.to.y, 1e-4f);
    // Compared exactly, because holding the soldier at the band sets the depth to 0 outright. The
    // other axes add up float steps and need a tolerance.
    EXPECT_EQ(at.z, c.to.z);
    EXPECT_EQ(level.soldier->isFacingRight(), c.facingRight);
    EXPECT_EQ(Yaw(*level.soldier), c.facingRight ? 0.0f : 180.0f);
    EXPECT_EQ(level.soldier->transform()->localScale().x, 1.0f) << "turned, never mirrored";
    // The animator gets the raw length of the stick, about 1.41 for (1, 1), in keeping with the
    // walk that is not normalised. Outside play it gets 0 even though the stick is pushed.
    const float speed = c.playing ? c.stick.Length() : 0.0f;
    EXPECT_FLOAT_EQ(level.soldier->anim->GetFloat("speed"), speed);
  }
}

TEST(PlayerControllerTest, TheStickAndTheKeyboardTogetherWalkFasterThanEither) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  level.soldier->transform()->SetPosition({0, -2, 0});
  level.Stick(1, 0);
  // The two inputs are summed without a cap at 1: 0.2 units a frame for ten frames gives 2.
  engine::InputSystem::Current().SetKey(engine::KeyCode::D, true);
  level.Step(10);
  EXPECT_NEAR(level.soldier->transform()->position().x, 2.0f, 1e-4f);
}

TEST(PlayerControllerTest, PushedLeftFromTheRightEdgeItTurnsAndWalksAgain) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  level.soldier->transform()->SetPosition({8.3f, -2, 0});
  level.Stick(1, 0);
  level.Step(30);
  EXPECT_NEAR(level.soldier->limitRight, kLimitRight, 1e-4f);
  // He now stands slightly beyond the limit, at about 8.4. The limit may only block steps outward,
  // or he would be stuck here when the stick turns back.
  EXPECT_GE(level.soldier->transform()->position().x, kLimitRight);
  level.Stick(-1, 0);
  level.Step();
  EXPECT_FALSE(level.soldier->isFacingRight());
  EXPECT_NEAR(level.soldier->transform()->position().x, 8.3f, 1e-4f);
}

TEST(PlayerControllerTest, StartsAsTheHubsPlayerWithTheFirstCarriedGunFullAndAHealthBar) {
  PlayerLevel level;
  // Written before Open so that it is already there when the level starts; the gun must still
  // begin with its 50 bullets.
  engine::PlayerPrefs::SetInt("gunIDSingle", 3);  // left over from an earlier level
  ASSERT_TRUE(level.Open());
  GameManager* hub = GameManager::Instance();
  EXPECT_EQ(hub->Player.Get(), level.soldier);
  EXPECT_EQ(hub->player(), level.soldier);
  EXPECT_EQ(level.soldier->weaponState, WEAPON_STATE::GUN);
  EXPECT_EQ(level.soldier->gunTypeID.Get(), level.Gun("Single"));
  EXPECT_EQ(level.Gun("Single")->bullet(), 50);
  EXPECT_EQ(level.Played("Sounds/Swap"), 1u);

  // The bar floats at healthBarOffset and keeps the sign of the soldier's horizontal scale.
  HealthBarEnemyNew* bar = level.soldier->healthBar.Get();
  ASSERT_NE(bar, nullptr);
  level.soldier->transform()->SetPosition({2, -3, 0});
  level.soldier->transform()->SetLocalScale({-2, 1, 1});
  level.Step();
  EXPECT_EQ(bar->transform()->position(), (engine::Vec3{2, -1.5f, 0}));
  EXPECT_LT(bar->transform()->localScale().x, 0.0f);

  // The gun manager's swaps reach the soldier.
  GunManager::Instance()->NextGun();
  EXPECT_EQ(level.soldier->gunTypeID.Get(), level.Gun("Auto"));
}

// The steps run in order on one soldier, each from the health the last one left: 100, 70, 90, then
// 100 because healing is capped, then 0. Sound counts are running totals, so the hurt count
// staying at 1 shows that a fatal hit plays the death sound instead.
TEST(PlayerControllerTest, DamageHurtsUntilTheLevelIsLostAndHealingStopsAtFullHealth) {
  struct Step {
    const char* what;
    float damage;  // taken through the damage contract
    int heal;      // then healed by this much
    float bar;     // the health bar's fill afterwards
    size_t hurtSounds;
    size_t deathSounds;
    GameState state;
  };
  const Step steps[] = {
      {"a hit", 30, 0, 0.7f, 1, 0, GameState::Playing},
      {"healing", 0, 20, 0.9f, 1, 0, GameState::Playing},
      {"healing past full health", 0, 50, 1.0f, 1, 0, GameState::Playing},
      {"a hit to exactly zero loses the level", 100, 0, 0.0f, 1, 1, GameState::GameOver},
      {"a hit after death repeats the death", 10, 0, 0.0f, 1, 2, GameState::GameOver},
  };
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  HealthBarEnemyNew* bar = level.soldier->healthBar.Get();
  ASSERT_NE(bar, nullptr);
  // Weapons find the soldier as any damageable thing: by the contract on the hit object.
  ICanTakeDamage* contract = level.soldier->gameObject()->GetComponent<ICanTakeDamage>();
  ASSERT_EQ(contract, level.soldier);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // A zero in the table means that no call is made, not a call with zero.
    if (s.damage > 0) contract->TakeDamage(s.damage, {3, 0}, {0, 0}, nullptr);
    if (s.heal > 0) level.soldier->AddHearth(s.heal);
    level.Step();
    // The fill is the horizontal scale of the bar's inner transform: 70 of 100 health gives 0.7.
    EXPECT_FLOAT_EQ(bar->healthBar->localScale().x, s.bar);
    EXPECT_EQ(level.Played("Sounds/Hurt"), s.hurtSounds);
    EXPECT_EQ(level.Played("Sounds/Die"), s.deathSounds);
    EXPECT_EQ(level.State(), s.state);
  }
  EXPECT_FALSE(bar->gameObject()->activeSelf()) << "a bar that has shown zero is switched off";
}

TEST(PlayerControllerTest, MeleeFirstTakesTheWeaponThenStrikesAtMostOncePerRate) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  level.Press("Melee", 30);
  EXPECT_EQ(level.soldier->weaponState, WEAPON_STATE::MELEE);
  EXPECT_EQ(level.soldier->anim->animationSet().path(), "Animations/TestMelee");
  EXPECT_EQ(level.Played("Sounds/MeleeSwap"), 1u);
  EXPECT_EQ(level.Played("Sounds/Strike"), 0u) << "the press that takes the weapon does not strike";

  // The hit test follows the attack after delayToSync (0.2 s, 12 frames).
  level.Press("Melee", 11);
  // Eleven frames are one short of the delay, so a strike heard here came too early; three more
  // take it safely past.
  EXPECT_EQ(level.Played("Sounds/Strike"), 0u);
  level.Step(3);
  EXPECT_EQ(level.Played("Sounds/Strike"), 1u);

  // The 40 frames also outlast the 12-frame delay, so a strike wrongly allowed by this press would
  // have been heard by the check.
  level.Press("Melee", 40);  // 0.23 s after the attack: within its rate of 1 s
  EXPECT_EQ(level.Played("Sounds/Strike"), 1u);
  level.Step(10);
  // The attack is now 14 + 40 + 10 = 64 frames old, about 1.07 s, and the 20 frames that follow
  // leave room for the delay.
  level.Press("Melee", 20);  // more than 1 s after it
  EXPECT_EQ(level.Played("Sounds/Strike"), 2u);
}

TEST(PlayerControllerTest, AStrikeHurtsOnlyOneTargetInsideItsCircle) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  // Takes the weapon directly, so the one press below already strikes.
  level.soldier->SetMelee();
  // The strike circle (radius 1) is centred 0.8 ahead of the soldier and 0.8 up: (0.8, -1.2).
  test::DamageProbe* near = level.AddTarget("Near", {1.0f, -1.2f});
  // Near lies 0.2 from the circle's centre and Far 0.6, so both are within reach, while Behind is
  // 2.8 away. Which of the two is hit is left open; only the total of one is fixed.
  test::DamageProbe* far = level.AddTarget("Far", {1.4f, -1.2f});
  test::DamageProbe* behind = level.AddTarget("Behind", {-2.0f, -1.2f});
  level.Press("Melee", 20);
  const size_t struck = near->taken.size() + far->taken.size();
  // Fatal on failure, because front() below needs a recorded hit to read.
  ASSERT_EQ(struck, 1u);
  EXPECT_TRUE(behind->taken.empty());
  const test::DamageTaken& hit = (near->taken.empty() ? far : near)->taken.front();
  EXPECT_GE(hit.damage, 40.0f);
  EXPECT_LE(hit.damage, 50.0f);
  // The damage varies between 40 and 50 but is a whole number.
  EXPECT_EQ(hit.damage, std::trunc(hit.damage));
  EXPECT_EQ(hit.force, (engine::Vec2{5, 0}));
  EXPECT_EQ(hit.instigator, level.soldier->gameObject());
}

TEST(PlayerControllerTest, WalkingIntoAHealthPackCollectsItOnce) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  level.soldier->TakeDamage(50, {}, {}, nullptr);
  ASSERT_NE(level.Make("Pickups/Health", {1.5f, -1.5f}), nullptr);
  level.Stick(1, 0);
  // Forty frames carry him 4 units, well past the pack at x 1.5, so a second collection would have
  // its chance. Health goes from 50 to 80; healed twice it would be full and the bar would read 1.
  level.Step(40);
  EXPECT_FLOAT_EQ(level.soldier->healthBar->healthBar->localScale().x, 0.8f) << "healed by 30 once";
  EXPECT_EQ(level.Played("Sounds/Health"), 1u);
  EXPECT_TRUE(level.Shown("Health").empty());
}

TEST(PlayerControllerTest, AGrenadeIsPlacedAtTheThrowPointBeforeItIsSwitchedOn) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  // Turned left, so that a throw point which ignored the facing would show up as +0.3 instead of
  // -0.3.
  level.soldier->transform()->SetEulerAngles({0, 180, 0});
  level.soldier->ThrowGrenade();
  const std::vector<engine::GameObject*> thrown = level.Shown("Grenade");
  ASSERT_EQ(thrown.size(), 1u);
  // The throw point sits 0.3 ahead and 1.2 up of the soldier, who faces left.
  const std::optional<engine::Vec3> at = thrown.front()->GetComponent<test::PlaceOnEnable>()->at;
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, -0.3f, 1e-5f);
  EXPECT_NEAR(at->y, -0.8f, 1e-5f);
  EXPECT_EQ(thrown.front()->transform()->position(), *at);
  EXPECT_EQ(level.Played("Sounds/Throw"), 1u);
}

}  // namespace
}  // namespace evacgame
