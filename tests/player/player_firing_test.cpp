// The gun handling of PlayerController, through the test level's guns (50 rounds and a
// damage of 100 each): the fire gate, pellets, spread, damage rolls, reloads and swaps.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "frontend/controls_settings.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "player/player_controller.h"
#include "player/player_level.h"

namespace evacgame {
namespace {

using test::PlayerLevel;

// Magazine of each test gun but Tiny, so kFull - bullet() is the number of rounds spent.
constexpr int kFull = 50;

// The raw z angle. Where a signed tilt is needed, the caller wraps it first.
float Roll(const engine::GameObject* effect) { return effect->transform()->eulerAngles().z; }

TEST(PlayerFiringTest, ShotsKeepToTheGunsRateAndTriggerKind) {
  struct Case {
    const char* what;
    const char* gun;
    int pressEvery;  // frames between presses; 0 holds the button throughout
    int frames;
    int shots;
  };
  // At 60 frames a second the 0.2 s rate is 12 frames. Held, Auto fires on frames 1, 13, 25, 37
  // and 49, and a sixth shot would need frame 61. Nine presses 7 frames apart fire on the first,
  // third, fifth, seventh and ninth, since 7 frames are too few and 14 are enough.
  const Case cases[] = {
      {"an automatic gun held for a second fires every 0.2 s", "Auto", 0, 60, 5},
      {"a single-shot gun held for a second fires once", "Single", 0, 60, 1},
      {"presses 0.12 s apart: every other one fires", "Single", 7, 63, 5},
      {"presses 0.22 s apart all fire", "Single", 13, 65, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerLevel level;
    ASSERT_TRUE(level.Open());
    GunTypeID* gun = level.Arm(c.gun);
    if (c.pressEvery == 0) {
      level.Hold("Shoot", true);
      level.Step(c.frames);
      // Released before the extra step below, as that step is frame 61, when an automatic gun
      // still held would be due its sixth shot.
      level.Hold("Shoot", false);
    } else {
      // Press steps the level by pressEvery frames itself, so frame keeps pace with the level: 63
      // frames at 7 apart make 9 presses.
      for (int frame = 0; frame < c.frames; frame += c.pressEvery) level.Press("Shoot", c.pressEvery);
    }
    level.Step();
    EXPECT_EQ(kFull - gun->bullet(), c.shots);
    EXPECT_EQ(level.Played("Sounds/Fire"), static_cast<size_t>(c.shots));
    EXPECT_EQ(level.Shown("Tracer").size(), static_cast<size_t>(c.shots));
    EXPECT_EQ(level.Shown("Shell").size(), static_cast<size_t>(c.shots));
  }
}

TEST(PlayerFiringTest, AutoFireShootsAtTheGunsRateOnlyWhileAnEnemyIsInLineAhead) {
  struct Case {
    const char* what;
    bool autoFire;
    std::optional<engine::Vec2> enemy;  // the muzzle is at (0.8, -1), facing right
    int shots;                          // in a second with a single-shot gun
  };
  const Case cases[] = {
      {"an enemy ahead", true, engine::Vec2{5, -1}, 5},
      {"no enemy", true, std::nullopt, 0},
      {"an enemy behind", true, engine::Vec2{-5, -1}, 0},
      {"an enemy ahead in another lane", true, engine::Vec2{5, 2}, 0},
      {"an enemy ahead with auto-fire off", false, engine::Vec2{5, -1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerLevel level;
    ControlsSettings settings;
    settings.autoFire = c.autoFire;
    // Saved before Open, whose first frame is the one the soldier starts in.
    settings.Save();
    ASSERT_TRUE(level.Open());
    GunTypeID* gun = level.Arm("Single");
    // Added only after Arm has run its 20 frames, so that no automatic shot is fired before the
    // counted second begins.
    test::DamageProbe* enemy = c.enemy ? level.AddTarget("Enemy", *c.enemy) : nullptr;
    // The button is never touched here. Sixty frames at one shot per 12 give the 5 expected,
    // although the gun is a single-shot one.
    level.Step(60);
    EXPECT_EQ(kFull - gun->bullet(), c.shots);
    if (enemy) {
      EXPECT_EQ(enemy->taken.size(), static_cast<size_t>(c.shots));
    }
  }
}

TEST(PlayerFiringTest, ShotsWaitOutThePauseAfterEverySwap) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  GunTypeID* gun = level.Arm("Single");
  // Arm has already waited out a pause. Taking the same gun again starts a new one, so a swap
  // counts even when the gun does not change.
  level.soldier->SetGun(gun);
  level.Press("Shoot", 8);  // 0.02, 0.15 and 0.28 s after the swap
  level.Press("Shoot", 8);
  level.Press("Shoot", 2);
  EXPECT_EQ(gun->bullet(), kFull);
  // The three presses took 18 frames. Two more put the next press on frame 21, 0.35 s after the
  // swap and past the pause.
  level.Step(2);
  level.Press("Shoot");
  EXPECT_EQ(gun->bullet(), kFull - 1);

  // A swap inside an earlier swap's pause starts the pause again.
  level.soldier->SetGun(gun);
  level.Step(12);
  level.soldier->SetGun(gun);
  level.Step(7);  // 0.32 s after the first swap, 0.12 s after the second
  level.Press("Shoot");
  EXPECT_EQ(gun->bullet(), kFull - 1);
  // With the 7 frames and the press above this makes 20 since the second swap, so the next press
  // comes after the restarted pause.
  level.Step(12);
  level.Press("Shoot");
  EXPECT_EQ(gun->bullet(), kFull - 2);
}

TEST(PlayerFiringTest, AShotgunShotCostsOneRoundAndCastsSixRaysWithTheirOwnSpreadAndDamage) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  GunTypeID* shotgun = level.Arm("Shotgun");  // accuracy 0, damage rolls from 50 %
  // The wall spans y -16 to 14. A pellet climbs at most one unit per unit of travel, under 5 units
  // on the way, so none can miss.
  test::DamageProbe* wall = level.AddTarget("Wall", {5, -1}, {0.5f, 30});
  level.Press("Shoot", 2);
  EXPECT_EQ(shotgun->bullet(), kFull - 1);
  EXPECT_EQ(level.Played("Sounds/Fire"), 1u);
  EXPECT_EQ(level.Shown("Shell").size(), 1u);

  ASSERT_EQ(wall->taken.size(), 6u) << "every pellet on the same target hurts it";
  std::set<float> heights;
  for (const test::DamageTaken& hit : wall->taken) {
    // A roll from 50 % of a damage of 100 gives 50 to 100, in whole numbers. Each pellet is a hit
    // of its own and is not summed with the others.
    EXPECT_GE(hit.damage, 50.0f);
    EXPECT_LE(hit.damage, 100.0f);
    EXPECT_EQ(hit.damage, std::trunc(hit.damage));
    EXPECT_EQ(hit.force, (engine::Vec2{0, 0}));
    EXPECT_EQ(hit.instigator, level.soldier->gameObject());
    // The near face of the wall: its centre at x 5 less half its width of 0.5.
    EXPECT_FLOAT_EQ(hit.hitPoint.x, 4.75f);
    heights.insert(hit.hitPoint.y);
  }
  // Asks only for more than one height, as the spread is random and two of the six pellets may
  // land on the same one.
  EXPECT_GT(heights.size(), 1u) << "each pellet rolls its own spread";

  // Up to one unit of climb per unit of travel: at most 45 degrees either way.
  ASSERT_EQ(level.Shown("Tracer").size(), 6u);
  for (const engine::GameObject* tracer : level.Shown("Tracer")) {
    // A tracer pointing down may report a roll such as 330, which wraps to -30 and can then be
    // held against the limit. The small allowance covers float rounding at exactly 45.
    const float roll = engine::Mathf::WrapAngle(Roll(tracer));
    EXPECT_LE(std::fabs(roll), 45.0f + 1e-3f);
  }
  ASSERT_EQ(level.Shown("Flash").size(), 6u);
  // Flashes stay level along the facing while the tracers tilt with their pellets.
  for (const engine::GameObject* flash : level.Shown("Flash")) EXPECT_EQ(Roll(flash), 0.0f);
}

TEST(PlayerFiringTest, AnAccurateGunShootsStraightAlongTheFacingAndRollsItsDamage) {
  struct Case {
    const char* what;
    bool facingRight;
    float targetX;  // the muzzle is 0.8 ahead of the soldier at x 0, one unit up (y -1)
    float roll;     // of every tracer and flash
  };
  const Case cases[] = {
      {"facing right", true, 5, 0},
      {"facing left", false, -5, 180},
      {"a target pressed against the barrel, short of the muzzle", true, 0.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerLevel level;
    ASSERT_TRUE(level.Open());
    level.Arm("Single");  // accuracy 1, damage rolls from 90 %
    if (!c.facingRight) level.soldier->transform()->SetEulerAngles({0, 180, 0});
    // The pressed target spans x 0.35 to 0.65, all of it behind the muzzle at 0.8, so a ray that
    // began at the muzzle would pass it by. The height of 0.3 leaves only 0.15 either way for a
    // shot to stray.
    test::DamageProbe* target = level.AddTarget("Target", {c.targetX, -1}, {0.3f, 0.3f});
    // Thirteen frames are 0.217 s, just over the rate of 0.2 s, so all ten presses fire and the
    // damage roll is sampled ten times.
    for (int shot = 0; shot < 10; ++shot) level.Press("Shoot", 13);
    ASSERT_EQ(target->taken.size(), 10u);
    for (const test::DamageTaken& hit : target->taken) {
      EXPECT_FLOAT_EQ(hit.hitPoint.y, -1.0f);
      EXPECT_GE(hit.damage, 90.0f);
      EXPECT_LE(hit.damage, 100.0f);
      EXPECT_EQ(hit.damage, std::trunc(hit.damage));
    }
    for (const char* effect : {"Tracer", "Flash"}) {
      for (const engine::GameObject* shown : level.Shown(effect)) EXPECT_FLOAT_EQ(Roll(shown), c.roll) << effect;
    }
  }
}

TEST(PlayerFiringTest, TheShotThatEmptiesAGunSwitchesToTheNextCarriedGunAfterTheRate) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  GunManager* guns = GunManager::Instance();
  // With only Tiny and Pump carried, the gun that follows Tiny can only be Pump.
  guns->listGunPicked.clear();
  guns->AddGun(level.Gun("Tiny"));  // one round
  guns->AddGun(level.Gun("Pump"));
  GunTypeID* tiny = level.Arm("Tiny");
  level.Press("Shoot");
  EXPECT_EQ(tiny->bullet(), 0);
  // Arming Tiny has already played swap sounds, so only those added after this point are counted.
  const size_t swapsBefore = level.Played("Sounds/Swap");

  int frames = 0;
  // The limit of 60 frames turns a switch that never comes into a failed check instead of an
  // endless loop.
  while (level.soldier->gunTypeID.Get() == tiny && frames < 60) {
    level.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 12) << "the switch follows the gun's rate of 0.2 s";
  EXPECT_EQ(level.soldier->gunTypeID.Get(), level.Gun("Pump"));
  EXPECT_EQ(level.Played("Sounds/Swap"), swapsBefore + 2) << "the manager's swap sound and the soldier's";

  // A gun with rounds left stays in hand.
  level.Step(20);
  // Sixty frames are five times the 12 that the switch from an empty gun took, enough for a wrong
  // switch to show.
  level.Press("Shoot", 60);
  EXPECT_EQ(level.Gun("Pump")->bullet(), kFull - 1);
  EXPECT_EQ(level.soldier->gunTypeID.Get(), level.Gun("Pump"));
}

TEST(PlayerFiringTest, APumpGunWaitsOutItsReloadAfterEveryShotWhateverItsRate) {
  struct Case {
    const char* gun;
    int second;  // frames from the first shot to the second, pressing every other frame
  };
  const Case cases[] = {
      {"Single", 12},  // its rate, 0.2 s
      {"Pump", 32},    // rate 0.1 s, but a 0.5 s reload from the frame after each shot: over
                       // on frame 31, and the next press comes on 32
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gun);
    PlayerLevel level;
    ASSERT_TRUE(level.Open());
    GunTypeID* gun = level.Arm(c.gun);
    // Stays -1 until the second shot is seen, which also ends the loop early.
    int second = -1;
    for (int frame = 0; frame < 50 && second < 0; frame += 2) {
      level.Press("Shoot", 2);
      // The state is read two frames into the run, when the reload that begins the frame after the
      // shot is already on. Single has no reload per shot and skips this.
      if (frame == 0 && gun->reloadPerShoot) {
        EXPECT_EQ(level.soldier->GunState, GunHandlerState::RELOADING);
        EXPECT_TRUE(level.soldier->anim->GetBool("isReloadPerShootNeeded"));
      }
      // The loop counts from the first press at frame 0, so this is the frame on which the press
      // that fired the second shot began.
      if (gun->bullet() == kFull - 2) second = frame;
    }
    EXPECT_EQ(second, c.second);
  }
}

TEST(PlayerFiringTest, ATimedReloadHoldsFireForItsTimeThenTheRateAndKeepsTheStock) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  GunTypeID* gun = level.Arm("Single");  // reloadTime 0.5 s, rate 0.2 s
  // Twenty frames outlast the 12 of the rate, so from here on only the reload can hold back a
  // shot.
  level.Press("Shoot", 20);
  level.soldier->ReloadGun();
  EXPECT_EQ(level.soldier->GunState, GunHandlerState::RELOADING);
  EXPECT_TRUE(level.soldier->anim->GetBool("reloading"));
  EXPECT_EQ(level.Played("Sounds/Reload"), 1u);
  // This press falls on the first of the reload's 30 frames, and the 20 stepped here leave it
  // still running.
  level.Press("Shoot", 20);
  EXPECT_EQ(gun->bullet(), kFull - 1) << "no shot while reloading, and the reload adds nothing";

  level.Step(11);  // past 0.5 s
  EXPECT_EQ(level.soldier->GunState, GunHandlerState::AVAILABLE);
  EXPECT_FALSE(level.soldier->anim->GetBool("reloading"));
  // Pressed on the first frame after the reload is seen to be over, so only the rate can refuse
  // it. Its 12 frames then let that run out for the next press.
  level.Press("Shoot", 12);
  EXPECT_EQ(gun->bullet(), kFull - 1) << "the end of a reload counts as a shot for the rate";
  level.Press("Shoot");
  EXPECT_EQ(gun->bullet(), kFull - 2);
}

TEST(PlayerFiringTest, ADualGunFiresASecondVolleyThatCostsNothingAndEjectsNoShell) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  GunTypeID* gun = level.Arm("Dual");  // the second volley 0.1 s after the shot
  test::DamageProbe* target = level.AddTarget("Target", {5, -1});
  level.Press("Shoot", 3);
  EXPECT_EQ(target->taken.size(), 1u);
  EXPECT_EQ(level.Played("Sounds/Fire"), 1u);
  // The second volley is due 6 frames after the shot. The 3 frames above are too few for it, and
  // these 8 bring the total to 11.
  level.Step(8);
  EXPECT_EQ(target->taken.size(), 2u);
  EXPECT_EQ(level.Played("Sounds/Fire"), 2u);
  // The shell sound plays with both volleys, though only the first puts a shell on show.
  EXPECT_EQ(level.Played("Sounds/Shell"), 2u);
  EXPECT_EQ(level.Shown("Tracer").size(), 2u);
  EXPECT_EQ(level.Shown("Shell").size(), 1u);
  EXPECT_EQ(gun->bullet(), kFull - 1);
}

TEST(PlayerFiringTest, ShootWithTheMeleeWeaponInHandTakesTheGunBackAndFiresNothing) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  // Lets any pause from the level's start pass, so that the shot missing below is down to the
  // melee weapon alone.
  level.Step(20);
  level.soldier->SetMelee();
  // The press is used up by the change back to the gun, which is why the magazine is still full
  // afterwards.
  level.Press("Shoot", 2);
  EXPECT_EQ(level.soldier->weaponState, WEAPON_STATE::GUN);
  EXPECT_EQ(level.soldier->gunTypeID.Get(), level.Gun("Single"));
  EXPECT_EQ(level.soldier->anim->animationSet().path(), "Animations/TestGun");
  EXPECT_EQ(level.Gun("Single")->bullet(), kFull);
  EXPECT_EQ(level.Played("Sounds/Fire"), 0u);
  EXPECT_EQ(level.Played("Sounds/Swap"), 2u);
}

TEST(PlayerFiringTest, AnimationEventsCanHoldTheGunAndReleaseItAfterASwap) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  GunTypeID* gun = level.Arm("Single");
  // Animation events reach the soldier by name, with the state as a number.
  std::string error;
  // The number 1 must arrive as SWAPPING, which the next check confirms.
  ASSERT_TRUE(engine::Engine::Current().methods().Call(*level.soldier, "SetState", 1, &error)) << error;
  EXPECT_EQ(level.soldier->GunState, GunHandlerState::SWAPPING);
  level.Press("Shoot", 15);
  EXPECT_EQ(gun->bullet(), kFull);

  engine::LogCapture log;
  ASSERT_TRUE(engine::Engine::Current().methods().Call(*level.soldier, "SetAvailabeAfterSwap", {}, &error)) << error;
  EXPECT_TRUE(log.Contains("SetAvailabeAfterSwap", engine::LogLevel::Log));
  // The release starts no pause of its own: the press fires on the very next frame.
  level.Press("Shoot", 15);
  EXPECT_EQ(gun->bullet(), kFull - 1);

  // Released with an empty gun in hand, the soldier moves on to the next carried one.
  gun->bullet(0);
  level.soldier->SetAvailabeAfterSwap();
  // Auto comes after Single in the order in which the level's gun manager carries them.
  EXPECT_EQ(level.soldier->gunTypeID.Get(), level.Gun("Auto"));
}

}  // namespace
}  // namespace evacgame
