/*
 * Checks how a gun record keeps its stock, unlock flag, upgrade level and damage in the player
 * preferences rather than in itself. The fixture puts a SQLite file behind the global PlayerPrefs
 * and makes one gun with three upgrade steps. Tables of cases then write through the gun and read
 * through the store, or the other way round, and each case clears the store first so that no value
 * leaks into the next. Since the values are found by gunID, two records with one id act as one
 * gun.
 */
#include "weapons/gun_type_id.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/sqlite/sqlite_prefs_backend.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "support/scratch_dir.h"

namespace evacgame {
namespace {

using engine::PlayerPrefs;

// A gun record on a preferences file that can be closed and opened again, as a restart of
// the program does. The identifier has a space in it: keys use it verbatim.
class GunTypeIDTest : public ::testing::Test {
 protected:
  // The store is installed before the gun is made, so the gun never runs without one.
  void SetUp() override {
    Reopen();
    gun = MakeGun("Rifle 2");
  }
  // PlayerPrefs holds only a plain pointer to the store, so it must let go before the fixture's
  // members are destroyed.
  void TearDown() override { PlayerPrefs::Install(nullptr); }

  void Reopen() {
    // The order matters: PlayerPrefs lets go of the old store, the old store is closed, and only
    // then is the file opened again. Assigning the new store without the reset would open the file
    // a second time while the first was still open.
    PlayerPrefs::Install(nullptr);
    store.reset();
    store = engine::SqlitePrefsBackend::Open(dir / "prefs.sqlite").backend;
    PlayerPrefs::Install(store.get());
  }
  GunTypeID* MakeGun(const std::string& id) {
    auto* made = engine::GameObject::Create(id)->AddComponent<GunTypeID>();
    made->gunID = id;
    made->maxBullet = 99;
    // Each step is a price and a damage, so levels 0, 1 and 2 deal 40, 55 and 70, and 3 is the
    // first level past the end.
    made->UpgradeSteps = {{0, 40}, {100, 55}, {250, 70}};
    return made;
  }

  engine::test_support::ScratchDir dir;
  std::unique_ptr<engine::PrefsBackend> store;
  engine::Engine engine;
  GunTypeID* gun = nullptr;
};

// One stored value of a gun seen as an int, so that a single table can cover all four. The flag
// goes in and out as 1 or 0.
struct Property {
  const char* name;
  std::string key;
  std::function<int(const GunTypeID&)> read;
  std::function<void(GunTypeID&, int)> write;
};

// Keys are written out in full rather than built from gunID. A change to a key would lose what
// players have saved, and it fails here.
const Property kBullet{"bullet", "gunIDRifle 2", [](const GunTypeID& g) { return g.bullet(); },
                       [](GunTypeID& g, int v) { g.bullet(v); }};
const Property kUnlocked{"isUnlocked", "isUnlockedRifle 2", [](const GunTypeID& g) { return g.isUnlocked() ? 1 : 0; },
                         [](GunTypeID& g, int v) { g.isUnlocked(v != 0); }};
const Property kUpgrade{"CurrentUpgrade", "Rifle 2upgradeCurrent",
                        [](const GunTypeID& g) { return g.CurrentUpgrade(); },
                        [](GunTypeID& g, int v) { g.CurrentUpgrade(v); }};
const Property kDamage{"UpgradeRangeDamage", "Rifle 2UpgradeRangeDamage",
                       [](const GunTypeID& g) { return g.UpgradeRangeDamage(); },
                       [](GunTypeID& g, int v) { g.UpgradeRangeDamage(v); }};

TEST_F(GunTypeIDTest, PropertiesReadTheStoreUnderTheirKeysWithTheirDefaults) {
  struct Case {
    const Property& property;
    std::optional<int> stored;
    bool unlockDefault;
    int read;
  };
  // With nothing stored, the stock reads as maxBullet (99) and the damage as the first step's 40.
  // Only a stored 1 means unlocked, so 2 reads as locked, while unlockDefault wins even over a
  // stored 0. Upgrade levels 0 to 2 have a step; 3 and above read as -1.
  const Case cases[] = {
      {kBullet, {}, false, 99}, {kBullet, 5, false, 5},   {kBullet, -4, false, -4}, {kUnlocked, {}, false, 0},
      {kUnlocked, 1, false, 1}, {kUnlocked, 2, false, 0}, {kUnlocked, 0, true, 1},  {kUnlocked, {}, true, 1},
      {kUpgrade, {}, false, 0}, {kUpgrade, 1, false, 1},  {kUpgrade, 2, false, 2},  {kUpgrade, 3, false, -1},
      {kUpgrade, 8, false, -1}, {kDamage, {}, false, 40}, {kDamage, 66, false, 66},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    if (c.stored) PlayerPrefs::SetInt(c.property.key, *c.stored);
    gun->unlockDefault = c.unlockDefault;
    EXPECT_EQ(c.property.read(*gun), c.read) << c.property.name << " stored " << c.stored.value_or(-999);
  }
}

TEST_F(GunTypeIDTest, WritesAreStoredUnderTheirKeysAndOutliveARestart) {
  struct Case {
    const Property& property;
    int written;
    int stored;
  };
  // The stock is capped on writing, 150 becoming 99, but has no lower limit, so -3 is kept.
  const Case cases[] = {
      {kBullet, 5, 5},   {kBullet, 150, 99}, {kBullet, -3, -3}, {kUnlocked, 1, 1},
      {kUnlocked, 0, 0}, {kUpgrade, 2, 2},   {kDamage, 70, 70},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    c.property.write(*gun, c.written);
    // Reading through a newly opened store proves that the value reached the file and not just
    // memory.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt(c.property.key, -999), c.stored) << c.property.name << " = " << c.written;
    // A single entry shows that the setter wrote no other key along the way.
    EXPECT_EQ(PlayerPrefs::Entries().size(), 1u) << c.property.name;
  }
}

TEST_F(GunTypeIDTest, RecordsWithTheSameIdentifierShareTheirValues) {
  GunTypeID* twin = MakeGun("Rifle 2");
  gun->bullet(7);
  gun->isUnlocked(true);
  // Nothing is stored for the level yet, so this goes from level 0 to level 1 and stores that
  // step's damage, 55.
  gun->UpgradeCharacter();
  EXPECT_EQ(twin->bullet(), 7);
  EXPECT_TRUE(twin->isUnlocked());
  EXPECT_EQ(twin->CurrentUpgrade(), 1);
  EXPECT_EQ(twin->UpgradeRangeDamage(), 55);
  twin->ResetBullet();
  EXPECT_EQ(gun->bullet(), 99);
}

TEST_F(GunTypeIDTest, UpgradingTakesTheNextStepsDamageAndStopsAtTheLast) {
  struct Case {
    std::optional<int> storedLevel;
    int level;
    int damage;
    bool refused;
  };
  // From level 2 the next step would be 3, which does not exist, so the level stays and the damage
  // still reads as the default 40. From -5 the next would be -4, also outside the steps, and it is
  // refused the same way.
  const Case cases[] = {
      {{}, 1, 55, false},
      {1, 2, 70, false},
      // A level past the steps reads -1, so the next step is the first one.
      {3, 0, 40, false},
      {2, 2, 40, true},
      {-5, -5, 40, true},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    if (c.storedLevel) gun->CurrentUpgrade(*c.storedLevel);
    // Capturing starts anew for each case, so a refusal logged by an earlier one cannot count
    // here.
    engine::LogCapture log;
    gun->UpgradeCharacter();
    EXPECT_EQ(gun->CurrentUpgrade(), c.level) << "from " << c.storedLevel.value_or(0);
    EXPECT_EQ(gun->UpgradeRangeDamage(), c.damage) << "from " << c.storedLevel.value_or(0);
    EXPECT_EQ(log.Contains("no upgrade step"), c.refused) << "from " << c.storedLevel.value_or(0);
  }
}

TEST_F(GunTypeIDTest, AGunWithoutUpgradeStepsIsReportedAndDealsNoDamage) {
  engine::LogCapture log;
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<GunTypeID>();
  // The missing steps are reported during the gun's first frame, not when the component is added.
  // The id in the message is the one a record has until it is given another.
  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(log.Contains("GunTypeID 'gun ID' has no upgrade steps"));
  EXPECT_EQ(bare->UpgradeRangeDamage(), 0);
  // With no step to move to, the upgrade is refused and stores neither a level nor a damage.
  bare->UpgradeCharacter();
  EXPECT_TRUE(PlayerPrefs::Entries().empty());
}

}  // namespace
}  // namespace evacgame
