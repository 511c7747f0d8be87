// The beat of the game's own automatic guns in its own level at 60 fps: held fire comes on
// whole frames, the same number of them every time, at the start of play as an hour in.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/session/game_session.h"
#include "core/game_manager.h"
#include "platform/input/input_system.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/time/time.h"
#include "player/player_controller.h"
#include "support/pass_game_time.h"
#include "support/scene_lookup.h"
#include "weapons/gun_manager.h"

namespace evacgame {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kHeldFrames = 600;  // ten seconds

// Frames between shots: the rate in frames, rounded up to the next whole frame.
const std::map<std::string, int> kGaps = {
    {"SMG", 5},         // 0.08 s: 4.8 frames
    {"MachineGun", 6},  // 0.1 s
    {"Rifle", 9},       // 0.14 s: 8.4 frames
    {"Laser", 11},      // 0.18 s: 10.8 frames
};

struct Cadence {
  int shots = 0;
  std::set<int> gaps;  // every distinct number of frames between two shots
};

// The level opened directly, with the whole catalogue, after the clock has run for
// clockStart seconds of game time.
class Level {
 public:
  explicit Level(double clockStart) {
    engine::Engine& engine = session.engine();
    // Before the level loads, while the world is still empty.
    if (clockStart > 0.0) engine::test_support::PassGameTime(engine, clockStart);
    std::string error;
    EXPECT_TRUE(session.Start("Playing", error)) << error;
    engine.Step(kFrame);
    GameManager::Instance()->StartGame();
    soldier = engine::test_support::FindObject(engine.world(), "Soldier")->GetComponent<PlayerController>();
  }

  /// Takes the gun, waits out the swap and holds fire for ten seconds.
  Cadence HoldFire(GunTypeID& gun) {
    soldier->SetGun(&gun);
    Step(20);
    Cadence cadence;
    int lastShot = -1;
    int rounds = gun.bullet();
    session.input().SetVirtualButton("Shoot", true);
    for (int frame = 0; frame < kHeldFrames; ++frame) {
      Step(1);
      if (gun.bullet() == rounds) continue;
      rounds = gun.bullet();
      ++cadence.shots;
      if (lastShot >= 0) cadence.gaps.insert(frame - lastShot);
      lastShot = frame;
    }
    session.input().SetVirtualButton("Shoot", false);
    return cadence;
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) session.engine().Step(kFrame);
  }

  evacapp::GameSession session{{}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}}};
  PlayerController* soldier = nullptr;
};

// Holds fire with each automatic gun of the catalogue in turn and checks its beat.
void ExpectEveryAutomaticGunOnItsGap(double clockStart) {
  Level level(clockStart);
  ASSERT_NE(level.soldier, nullptr);
  ASSERT_GE(engine::Time::time(), clockStart);
  std::set<std::string> automatic;
  for (const engine::Ref<GunTypeID>& ref : GunManager::Instance()->listGun) {
    ASSERT_TRUE(ref);
    GunTypeID& gun = *ref;
    if (gun.shootingMethob != ShootingMethob::AutoShoot) continue;
    automatic.insert(gun.gunID);
    ASSERT_TRUE(kGaps.contains(gun.gunID)) << gun.gunID << " needs its gap in the table";
    const int gap = kGaps.at(gun.gunID);
    const Cadence cadence = level.HoldFire(gun);
    EXPECT_EQ(cadence.gaps, std::set<int>{gap}) << gun.gunID;
    EXPECT_EQ(cadence.shots, (kHeldFrames + gap - 1) / gap) << gun.gunID;
  }
  EXPECT_EQ(automatic.size(), kGaps.size()) << "every gun of the table is in the catalogue";
}

TEST(GunCadenceTest, EveryAutomaticGunFiresOnTheSameWholeFrameGapAtTheStartOfPlay) {
  ExpectEveryAutomaticGunOnItsGap(0.0);
}

// An hour in, time stamps are large numbers: a float clock, or stamps compared in float,
// would no longer keep the gaps equal.
TEST(GunCadenceTest, EveryAutomaticGunFiresOnTheSameWholeFrameGapAnHourIn) { ExpectEveryAutomaticGunOnItsGap(3600.0); }

}  // namespace
}  // namespace evacgame
