/*
 * Checks how GlobalValue keeps its numbers, flags and picked guns in PlayerPrefs: under which key,
 * as which type and with what default. The fixture puts an SQLite file in a scratch directory
 * behind PlayerPrefs, so a test can set a value through GlobalValue and read the stored form from
 * the store itself, or the other way round. The test of write order uses a recording memory store
 * instead. PlayerPrefs is only lent its backend, so null is installed before a backend is
 * destroyed.
 */
#include "progress/global_value.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/sqlite/sqlite_prefs_backend.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/prefs/player_prefs.h"
#include "support/scratch_dir.h"

namespace evacgame {
namespace {

using engine::PlayerPrefs;
using engine::PrefsValue;

// The persisted members against a store file: key, type and default as saved data, read
// back from the file after a reopen.
class GlobalValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  // Runs before the fixture's members are destroyed, so PlayerPrefs is not left pointing at a
  // closed store.
  void TearDown() override { PlayerPrefs::Install(nullptr); }

  // The old store closes first: while it is open the file is locked to it.
  void Open() {
    // Must come before the reset, which destroys the backend that PlayerPrefs still points to.
    PlayerPrefs::Install(nullptr);
    store.reset();
    store = engine::SqlitePrefsBackend::Open(dir / "prefs.sqlite").backend;
    PlayerPrefs::Install(store.get());
  }
  // Reads past GlobalValue and its defaults: a key that was never written comes back empty.
  std::optional<PrefsValue> Stored(const std::string& key) { return store->Read(key); }

  // Declared before the store and so destroyed after it: the file is closed by the time its
  // directory goes.
  engine::test_support::ScratchDir dir;
  std::unique_ptr<engine::PrefsBackend> store;
};

// The function pair hides how the members differ, as some take a level or a gun number, so one
// loop can test them all.
struct IntMember {
  const char* key;
  int defaultValue;
  std::function<int()> get;
  std::function<void(int)> set;
};

TEST_F(GlobalValueStoreTest, IntegerMembersUseTheirKeyAndDefaultAndSurviveAReopen) {
  // LevelStar appears with 12 and 3 to show that the level's number ends the key. GetBullet has no
  // default of its own: the 45 is what the caller passes in.
  const IntMember members[] = {
      {"Coins", 200, [] { return GlobalValue::SavedCoins(); }, [](int v) { GlobalValue::SavedCoins(v); }},
      {"LevelReached", 0, [] { return GlobalValue::LevelPass(); }, [](int v) { GlobalValue::LevelPass(v); }},
      {"LevelStars12", 0, [] { return GlobalValue::LevelStar(12); }, [](int v) { GlobalValue::LevelStar(12, v); }},
      {"LevelStars3", 0, [] { return GlobalValue::LevelStar(3); }, [](int v) { GlobalValue::LevelStar(3, v); }},
      {"lastDayShowNativeAd1", 0, [] { return GlobalValue::lastDayShowNativeAd1(); },
       [](int v) { GlobalValue::lastDayShowNativeAd1(v); }},
      {"lastDayShowNativeAd2", 0, [] { return GlobalValue::lastDayShowNativeAd2(); },
       [](int v) { GlobalValue::lastDayShowNativeAd2(v); }},
      {"lastDayShowNativeAd3", 0, [] { return GlobalValue::lastDayShowNativeAd3(); },
       [](int v) { GlobalValue::lastDayShowNativeAd3(v); }},
      {"GetBullet7", 45, [] { return GlobalValue::GetBullet(7, 45); }, [](int v) { GlobalValue::SetBullet(7, v); }},
      {"ItemDoubleArrow", 3, [] { return GlobalValue::ItemDoubleArrow(); },
       [](int v) { GlobalValue::ItemDoubleArrow(v); }},
      {"ItemTripleArrow", 1, [] { return GlobalValue::ItemTripleArrow(); },
       [](int v) { GlobalValue::ItemTripleArrow(v); }},
      {"ItemPoison", 3, [] { return GlobalValue::ItemPoison(); }, [](int v) { GlobalValue::ItemPoison(v); }},
      {"ItemFreeze", 3, [] { return GlobalValue::ItemFreeze(); }, [](int v) { GlobalValue::ItemFreeze(v); }},
  };
  for (const IntMember& m : members) {
    SCOPED_TRACE(m.key);
    EXPECT_EQ(m.get(), m.defaultValue);
    EXPECT_FALSE(Stored(m.key).has_value()) << "reading must not store the default";
    // A value that is nobody's default, so a later read of -17 can only come from the store. Being
    // negative, it also shows that nothing is clamped at zero.
    m.set(-17);
    EXPECT_EQ(Stored(m.key), PrefsValue(-17));
  }
  // Closes and reopens the file, so the values below come from disk and not from the old store.
  Open();
  for (const IntMember& m : members) EXPECT_EQ(m.get(), -17) << m.key;

  // Erasing the store brings every default back.
  PlayerPrefs::DeleteAll();
  for (const IntMember& m : members) EXPECT_EQ(m.get(), m.defaultValue) << m.key;
}

TEST_F(GlobalValueStoreTest, FlagsAreStoredAsIntegersAndNewGameIsInverted) {
  // On an empty store a game counts as new and no coins as earned.
  EXPECT_TRUE(GlobalValue::isNewGame());
  EXPECT_FALSE(GlobalValue::isEarnCoin());
  struct Case {
    bool value;
    int newGameStored;
    int earnCoinStored;
  };
  // Setting isNewGame to false stores 1 and to true stores 0, while isEarnCoin stores 1 for true.
  // A missing isNewGame therefore reads like a stored 0.
  for (const Case& c : {Case{false, 1, 0}, Case{true, 0, 1}}) {
    GlobalValue::isNewGame(c.value);
    GlobalValue::isEarnCoin(c.value);
    EXPECT_EQ(Stored("isNewGame"), PrefsValue(c.newGameStored));
    EXPECT_EQ(Stored("isEarnCoin"), PrefsValue(c.earnCoinStored));
    EXPECT_EQ(GlobalValue::isNewGame(), c.value);
    EXPECT_EQ(GlobalValue::isEarnCoin(), c.value);
  }
  // Only 1 reads as earned; any other stored number is false.
  PlayerPrefs::SetInt("isEarnCoin", 2);
  EXPECT_FALSE(GlobalValue::isEarnCoin());
}

TEST_F(GlobalValueStoreTest, AValueOfTheWrongTypeReadsAsTheDefault) {
  PlayerPrefs::SetString("Coins", "lots");
  // Puts a number where a gun's identifier belongs. It is not turned into the text "3", so the
  // query for "3" below finds no gun picked.
  PlayerPrefs::SetInt("GUNTYPEtypeA", 3);
  EXPECT_EQ(GlobalValue::SavedCoins(), 200);
  EXPECT_FALSE(GlobalValue::isPicked(0, "3"));
}

TEST_F(GlobalValueStoreTest, ReadsGoToTheStoreEveryTime) {
  GlobalValue::SavedCoins(50);
  // Written behind PlayerPrefs' back: a value remembered from the write of 50 would show up as a
  // wrong answer.
  store->WriteInt("Coins", 75);
  EXPECT_EQ(GlobalValue::SavedCoins(), 75);
}

// A gun record as the gun catalogue has it: only the slot and the identifier matter here.
struct Gun {
  // The numbers matter, as they choose the key: 0 gives GUNTYPEtypeA and 1 gives GUNTYPEtypeB.
  enum Slot { typeA = 0, typeB = 1 };
  Slot gunType;
  std::string gunID;
};

TEST_F(GlobalValueStoreTest, EachSlotHoldsOneGunIdentifier) {
  const Gun rifleA{Gun::typeA, "rifle"};
  const Gun rifleCopyA{Gun::typeA, "rifle"};
  const Gun rifleB{Gun::typeB, "rifle"};
  const Gun pistolA{Gun::typeA, "pistol"};
  const Gun rifleUpperA{Gun::typeA, "Rifle"};
  for (const Gun* gun : {&rifleA, &rifleB, &pistolA}) EXPECT_FALSE(GlobalValue::isPicked(*gun));

  GlobalValue::pickGun(rifleA);
  EXPECT_EQ(Stored("GUNTYPEtypeA"), PrefsValue(std::string("rifle")));
  // A separate record with the same slot and identifier counts as picked, so the comparison is by
  // content and not by object.
  EXPECT_TRUE(GlobalValue::isPicked(rifleCopyA));
  EXPECT_FALSE(GlobalValue::isPicked(rifleB));
  // Identifiers are compared with their case, so "Rifle" is another gun than "rifle".
  EXPECT_FALSE(GlobalValue::isPicked(rifleUpperA));

  // The slot has one key, so picking the pistol overwrites the rifle. Slot B has its own and can
  // hold the same identifier.
  GlobalValue::pickGun(pistolA);
  EXPECT_FALSE(GlobalValue::isPicked(rifleA));
  EXPECT_TRUE(GlobalValue::isPicked(pistolA));
  GlobalValue::pickGun(rifleB);
  EXPECT_EQ(Stored("GUNTYPEtypeB"), PrefsValue(std::string("rifle")));
  EXPECT_TRUE(GlobalValue::isPicked(rifleB));
}

TEST(GlobalValueTest, ASlotWithoutAMemberNameIsKeyedByItsNumber) {
  EXPECT_EQ(GlobalValue::SlotKey(0), "GUNTYPEtypeA");
  EXPECT_EQ(GlobalValue::SlotKey(1), "GUNTYPEtypeB");
  // Slot 5 has no name, so the bare number follows the prefix.
  EXPECT_EQ(GlobalValue::SlotKey(5), "GUNTYPE5");
}

// A memory store that lists its integer writes in order.
class WriteLog final : public engine::PrefsBackend {
 public:
  std::optional<PrefsValue> Read(std::string_view key) override { return values.Read(key); }
  bool WriteInt(std::string_view key, std::int32_t value) override {
    // Only integer writes are noted, as key=value; reads, text and deletions pass through
    // unrecorded.
    writes.push_back(std::string(key) + "=" + std::to_string(value));
    return values.WriteInt(key, value);
  }
  bool WriteString(std::string_view key, std::string_view value) override { return values.WriteString(key, value); }
  bool Delete(std::string_view key) override { return values.Delete(key); }
  bool DeleteAll() override { return values.DeleteAll(); }
  std::vector<engine::PrefsEntry> Entries() override { return values.Entries(); }

  engine::MemoryPrefsBackend values;
  std::vector<std::string> writes;
};

TEST(GlobalValueTest, EveryCoinWriteMarksCoinsEarnedFirstEvenWhenUnchanged) {
  WriteLog log;
  PlayerPrefs::Install(&log);
  // Reads the default of 200 from an empty store and writes it back. The read adds nothing to the
  // log; the write adds the earned flag and then the coins.
  GlobalValue::SavedCoins(GlobalValue::SavedCoins());
  // Clears the flag, so the next coin write has to set it again although the amount is the same.
  GlobalValue::isEarnCoin(false);
  GlobalValue::SavedCoins(GlobalValue::SavedCoins());
  // Taken out before log, a local of this test, goes out of scope.
  PlayerPrefs::Install(nullptr);
  EXPECT_EQ(log.writes,
            (std::vector<std::string>{"isEarnCoin=1", "Coins=200", "isEarnCoin=0", "isEarnCoin=1", "Coins=200"}));
}

}  // namespace
}  // namespace evacgame
