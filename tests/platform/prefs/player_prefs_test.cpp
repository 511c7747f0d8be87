/*
 * Checks that stored preferences behave the same over a memory store, an SQLite file and an
 * in-memory SQLite database. Each parameterised test gets a fresh backend from its BackendKind,
 * installs it behind the static PlayerPrefs calls and removes it again at the end. Because
 * PlayerPrefs is shared by the whole process, a test must not leave its backend installed. The
 * last test runs without the fixture and covers the store that is used when nothing is installed.
 */
#include "platform/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "backend/sqlite/sqlite_prefs_backend.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "support/scratch_dir.h"

namespace engine {
namespace {

using test_support::ScratchDir;

// One backend to test: a label, which also becomes part of the test's name, and a factory that
// gives the caller ownership. The factory receives the scratch directory so that a backend on disk
// has somewhere to put its file.
struct BackendKind {
  const char* name = "";
  std::function<std::unique_ptr<PrefsBackend>(const ScratchDir&)> make;

  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const BackendKind& param, std::ostream* out) { *out << param.name; }
};

const BackendKind kBackends[] = {
    {"Memory", [](const ScratchDir&) { return std::make_unique<MemoryPrefsBackend>(); }},
    {"SqliteFile", [](const ScratchDir& dir) { return SqlitePrefsBackend::Open(dir / "prefs.sqlite").backend; }},
    {"SqliteInMemory", [](const ScratchDir&) { return SqlitePrefsBackend::Open(":memory:").backend; }},
};

// The same semantics must hold whichever backend the app installs.
class PlayerPrefsTest : public ::testing::TestWithParam<BackendKind> {
 protected:
  void SetUp() override {
    backend_ = GetParam().make(dir_);
    // Install receives a plain pointer, so ownership stays with backend_.
    PlayerPrefs::Install(backend_.get());
  }
  void TearDown() override {
    // Uninstalls before the fixture destroys backend_, or PlayerPrefs would keep a dangling
    // pointer. The check after it makes each parameterised test fail if anything logged an error,
    // even when its own expectations held.
    PlayerPrefs::Install(nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
  }

  // Members are destroyed in reverse order, so the backend goes first and the directory that holds
  // its file goes last.
  ScratchDir dir_;
  LogCapture log_;
  std::unique_ptr<PrefsBackend> backend_;
};

TEST_P(PlayerPrefsTest, MissingKeyReadsAsTheGivenDefault) {
  EXPECT_FALSE(PlayerPrefs::HasKey("HighScore"));
  EXPECT_EQ(PlayerPrefs::GetInt("HighScore"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("HighScore", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "");
  EXPECT_EQ(PlayerPrefs::GetString("Name", "Soldier"), "Soldier");
}

TEST_P(PlayerPrefsTest, ValuesRoundTripExactly) {
  // The list covers both ends of the int range and an empty key, which is a key like the others.
  // Neither 99 nor "default" is among the stored values, so a read that fell back to its default
  // would show up below.
  const std::vector<std::pair<std::string, int>> ints = {
      {"zero", 0}, {"minus", -1}, {"max", INT_MAX}, {"min", INT_MIN}, {"", 42}};
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"chinese 关卡", "第三关"},
      {"nul", std::string("a\0b", 3)},
      {"long", std::string(10000, 'x')},
  };
  // All values are written before the first is read back, so a write that disturbed another key
  // would be caught too.
  for (const auto& [key, value] : ints) EXPECT_TRUE(PlayerPrefs::SetInt(key, value));
  for (const auto& [key, value] : strings) EXPECT_TRUE(PlayerPrefs::SetString(key, value));
  for (const auto& [key, value] : ints) {
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(key, 99), value) << key;
  }
  for (const auto& [key, value] : strings) {
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetString(key, "default"), value) << key;
  }
}

TEST_P(PlayerPrefsTest, KeyOfTheOtherTypeReadsAsDefaultButExistsWithOneWarningPerKey) {
  PlayerPrefs::SetString("Level", "5");
  PlayerPrefs::SetInt("Coins", 5);
  // Each key is read three times with the wrong type, yet two warnings are expected in all: one
  // for each key, not one for each of the six reads.
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -3), -3);
    EXPECT_EQ(PlayerPrefs::GetString("Coins", "none"), "none");
  }
  EXPECT_TRUE(PlayerPrefs::HasKey("Level"));
  EXPECT_TRUE(PlayerPrefs::HasKey("Coins"));
  EXPECT_EQ(log_.Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(
      log_.Contains("prefs: \"Level\" holds text, not a number, so it reads as its default -3", LogLevel::Warning));
  EXPECT_TRUE(log_.Contains("prefs: \"Coins\" holds a number, not text, so it reads as its default \"none\"",
                            LogLevel::Warning));
}

TEST_P(PlayerPrefsTest, WritingTheOtherTypeReplacesTheValue) {
  PlayerPrefs::SetInt("Gun", 3);
  PlayerPrefs::SetString("Gun", "Rifle");
  EXPECT_EQ(PlayerPrefs::GetString("Gun"), "Rifle");
  EXPECT_EQ(PlayerPrefs::GetInt("Gun", -1), -1);
  PlayerPrefs::SetInt("Gun", 4);
  EXPECT_EQ(PlayerPrefs::GetInt("Gun"), 4);
  EXPECT_EQ(PlayerPrefs::GetString("Gun", "none"), "none");
  // A key has one value whatever its type, so three writes leave a single entry that holds the
  // last of them.
  EXPECT_EQ(PlayerPrefs::Entries(), (std::vector<PrefsEntry>{{"Gun", 4}}));
}

TEST_P(PlayerPrefsTest, DeleteRemovesOnlyItsKeyAndDeleteAllEmptiesTheStore) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("b", "two");
  EXPECT_TRUE(PlayerPrefs::DeleteKey("a"));
  // Deleting a key that does not exist counts as success.
  EXPECT_TRUE(PlayerPrefs::DeleteKey("never stored"));
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetString("b"), "two");

  PlayerPrefs::SetInt("c", 3);
  EXPECT_TRUE(PlayerPrefs::DeleteAll());
  EXPECT_TRUE(PlayerPrefs::Entries().empty());
  // The store must stay usable after being emptied, and a key it held before can be written again.
  PlayerPrefs::SetInt("c", 4);
  EXPECT_EQ(PlayerPrefs::GetInt("c"), 4);
}

// Byte order, not locale order: the dump must list keys the same way on every backend.
TEST_P(PlayerPrefsTest, EntriesAreSortedByKeyBytes) {
  // The keys tell byte order from other orders: "10" comes before "9" because digits compare as
  // text, "Zed" before "a" because capitals have lower bytes, and the two-byte UTF-8 letter comes
  // last, which needs bytes compared as unsigned.
  for (const char* key : {"b", "Zed", "\xC3\xA4", "10", "", "a", "9", "a b"}) {
    PlayerPrefs::SetInt(key, 1);
  }
  // Changing the value's type must not move the key: "a" stays at index 4, after "", "10", "9" and
  // "Zed".
  PlayerPrefs::SetString("a", "text");
  std::vector<std::string> keys;
  for (const PrefsEntry& entry : PlayerPrefs::Entries()) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"", "10", "9", "Zed", "a", "a b", "b", "\xC3\xA4"}));
  EXPECT_EQ(PlayerPrefs::Entries()[4], (PrefsEntry{"a", std::string("text")}));
}

// A value stored by someone else (another connection, the host) must be seen at once.
TEST_P(PlayerPrefsTest, ReadsReachTheBackendEveryTime) {
  // Reading the missing key first matters: if PlayerPrefs remembered the miss, the value written
  // straight to the backend below would not be seen.
  EXPECT_EQ(PlayerPrefs::GetInt("Stars", -1), -1);
  backend_->WriteInt("Stars", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Stars", -1), 3);
  backend_->Delete("Stars");
  EXPECT_FALSE(PlayerPrefs::HasKey("Stars"));
}

INSTANTIATE_TEST_SUITE_P(Backends, PlayerPrefsTest, ::testing::ValuesIn(kBackends),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PlayerPrefsDefaultTest, WithoutABackendItIsAnEmptyMemoryStoreThatInstallingHides) {
  PlayerPrefs::Install(nullptr);
  // The default store outlives a single test, so it is emptied here and again at the end to keep
  // values from leaking in or out.
  PlayerPrefs::DeleteAll();
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
  PlayerPrefs::SetInt("Level", 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);

  MemoryPrefsBackend installed;
  PlayerPrefs::Install(&installed);
  EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
  PlayerPrefs::SetInt("Level", 5);
  // The default store was only hidden: its 2 is back, while the 5 went to the installed backend
  // and stayed there. Uninstalling here also ends the use of a local object before it goes out of
  // scope.
  PlayerPrefs::Install(nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
  EXPECT_EQ(installed.Read("Level"), PrefsValue{5});
  PlayerPrefs::DeleteAll();
}

}  // namespace
}  // namespace engine
