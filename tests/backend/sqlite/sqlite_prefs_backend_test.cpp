/*
 * Exercises the SQLite preference store through its public face: Open, the reads and writes of the
 * backend it returns, and DefaultPrefsPath. Open reports its outcome in two fields, persistent and
 * movedTo, and the tests hold these against the files on disk and the captured log lines. Real
 * files in a scratch folder are prepared with raw SQL or plain bytes, so a store has to be closed
 * before its file is altered or opened again. Three outcomes are told apart: a good file is used,
 * a bad file is moved aside for a new store, and an unusable location gives a memory store.
 */
#include "backend/sqlite/sqlite_prefs_backend.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::ScratchDir;
using test_support::WriteFile;

void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // EXPECT rather than ASSERT, so a failing statement is reported and the connection is still
  // closed.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// A store with a few pages of content, closed again.
void MakeStore(const std::string& path) {
  // The store closes when this local goes out of scope. SQLite then folds the write-ahead log into
  // the main file, which is why callers can cut or damage that file alone.
  auto store = SqlitePrefsBackend::Open(path);
  for (int i = 0; i < 300; ++i) store.backend->WriteString("key" + std::to_string(i), "value");
}

TEST(SqlitePrefsBackendTest, ReopeningTheFileKeepsEveryValueWithItsType) {
  ScratchDir dir;
  // Neither parent folder exists yet, so Open has to create both.
  const std::string path = dir / "nested/deeper/prefs.sqlite";
  {
    auto store = SqlitePrefsBackend::Open(path);
    ASSERT_TRUE(store.persistent);
    store.backend->WriteInt("Level", 3);
    store.backend->WriteString("Name", "小兵");
    // The second write to Gun changes its type as well as its value, and the last one must win.
    // Gone must not come back after the reopening.
    store.backend->WriteInt("Gun", 1);
    store.backend->WriteString("Gun", "Shotgun");
    store.backend->WriteInt("Gone", 1);
    store.backend->Delete("Gone");
  }
  LogCapture log;
  auto store = SqlitePrefsBackend::Open(path);
  EXPECT_TRUE(store.persistent);
  EXPECT_TRUE(store.movedTo.empty());
  // The comparison is of vectors, so it also fixes the order of the entries: sorted by key, not by
  // time of writing.
  EXPECT_EQ(store.backend->Entries(),
            (std::vector<PrefsEntry>{{"Gun", std::string("Shotgun")}, {"Level", 3}, {"Name", std::string("小兵")}}));
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(SqlitePrefsBackendTest, FileStoreUsesTheWalJournal) {
  ScratchDir dir;
  auto store = SqlitePrefsBackend::Open(dir / "prefs.sqlite");
  store.backend->WriteInt("a", 1);
  // Checked while the store is still open, since SQLite removes the -wal file when the last
  // connection closes cleanly.
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite-wal"));
}

TEST(SqlitePrefsBackendTest, MemoryPathLeavesNoFileBehind) {
  ScratchDir dir;
  fs::path before = fs::current_path();
  // If the name were taken for a file, it would appear in the current folder, so that is made the
  // empty scratch folder for the duration.
  fs::current_path(dir / "");
  {
    auto store = SqlitePrefsBackend::Open(":memory:");
    EXPECT_FALSE(store.persistent);
    EXPECT_TRUE(store.backend->WriteInt("a", 1));
    EXPECT_EQ(store.backend->Read("a"), PrefsValue{1});
  }
  EXPECT_TRUE(fs::is_empty(dir / ""));
  fs::current_path(before);
}

struct BadFile {
  const char* name = "";
  std::function<void(const std::string& path)> make;

  // Names the case in test listings instead of dumping its bytes.
  friend void PrintTo(const BadFile& param, std::ostream* out) { *out << param.name; }
};

// Each entry builds one kind of file that Open must refuse, from plain bytes through foreign
// tables to a once valid store that was altered afterwards.
const BadFile kBadFiles[] = {
    {"GarbageBytes", [](const std::string& p) { WriteFile(p, std::string("\x01\x9f\xff garbage\0\n", 14)); }},
    {"TextFile", [](const std::string& p) { WriteFile(p, "Level=3\nName=Soldier\n"); }},
    {"OtherProgramsDatabase",
     [](const std::string& p) { RunSql(p, "CREATE TABLE scores (name TEXT, score INTEGER)"); }},
    {"PrefsTableOfAnotherShape",
     [](const std::string& p) { RunSql(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)"); }},
    {"NewerStoreVersion",
     [](const std::string& p) {
       MakeStore(p);
       // The content stays intact; the version number alone must be enough to refuse the file.
       RunSql(p, "PRAGMA user_version = 2");
     }},
    {"TruncatedStore",
     [](const std::string& p) {
       MakeStore(p);
       fs::resize_file(p, fs::file_size(p) / 2);
     }},
    {"DamagedPage",
     [](const std::string& p) {
       MakeStore(p);
       std::string bytes = ReadFile(p);
       // Overwrites bytes 4104 to 4159. With 4096-byte pages that is inside the second page,
       // behind its first 8 bytes, so the file header on the first page still looks right. The 300
       // keys of MakeStore make the file long enough for these indexes.
       for (std::size_t i = 4096 + 8; i < 4096 + 64; ++i) bytes[i] = '\xee';
       WriteFile(p, bytes);
     }},
};

class SqlitePrefsBadFileTest : public ::testing::TestWithParam<BadFile> {};

// Progress is never thrown away: the bad file is kept byte for byte beside a new store.
TEST_P(SqlitePrefsBadFileTest, IsMovedAsideWithOneErrorLineAndAnEmptyStoreTakesItsPlace) {
  ScratchDir dir;
  const std::string path = dir / "prefs.sqlite";
  GetParam().make(path);
  const std::string original = ReadFile(path);
  // Two empty strings would compare equal below and prove nothing about the move.
  ASSERT_FALSE(original.empty());

  LogCapture log;
  auto store = SqlitePrefsBackend::Open(path);
  EXPECT_TRUE(store.persistent);
  EXPECT_EQ(store.movedTo, path + ".corrupt-1");
  EXPECT_EQ(ReadFile(path + ".corrupt-1"), original);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  // The closing quote matters: the old path is a prefix of the new one, so without it the moved
  // file's name alone would satisfy this check.
  EXPECT_TRUE(log.Contains(path + "\"")) << log.Lines()[0].text;
  EXPECT_TRUE(log.Contains(path + ".corrupt-1\"")) << log.Lines()[0].text;

  EXPECT_TRUE(store.backend->Entries().empty());
  EXPECT_TRUE(store.backend->WriteInt("Level", 2));
  // Releases the file first, so that the next Open reads what reached the disk instead of
  // competing with a live store.
  store.backend.reset();
  auto reopened = SqlitePrefsBackend::Open(path);
  EXPECT_EQ(reopened.backend->Read("Level"), PrefsValue{2});
  EXPECT_EQ(log.Lines().size(), 1u);
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Files, SqlitePrefsBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SqlitePrefsBackendTest, AnEarlierMovedFileIsNeverOverwrittenAndCompanionsMoveAlong) {
  ScratchDir dir;
  const std::string path = dir / "prefs.sqlite";
  WriteFile(path, "first garbage");
  WriteFile(path + "-wal", "first wal");
  // The returned store is a temporary and closes at the end of this statement, which leaves the
  // path free to be replaced below.
  SqlitePrefsBackend::Open(path);
  // The suffix comes after the number because SQLite looks for a log under the database's full
  // name plus -wal; the moved pair still belongs together.
  EXPECT_EQ(ReadFile(path + ".corrupt-1-wal"), "first wal");

  fs::remove(path);
  fs::remove(path + "-wal");
  WriteFile(path, "second garbage");
  LogCapture log;
  auto store = SqlitePrefsBackend::Open(path);
  EXPECT_EQ(store.movedTo, path + ".corrupt-2");
  EXPECT_EQ(ReadFile(path + ".corrupt-1"), "first garbage");
  EXPECT_EQ(ReadFile(path + ".corrupt-2"), "second garbage");
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// When the machine, not the file, is at fault, nothing is moved and the game still runs.
TEST(SqlitePrefsBackendTest, UnusableLocationFallsBackToMemoryWithOneErrorLine) {
  ScratchDir dir;
  WriteFile(dir / "plain-file", "not a folder");
  fs::create_directory(dir / "a-folder");
  // Three ways a path can be unusable: its parent is a plain file, it is itself a folder, or it is
  // empty.
  for (const std::string& path : {dir / "plain-file/prefs.sqlite", dir / "a-folder", std::string()}) {
    LogCapture log;
    auto store = SqlitePrefsBackend::Open(path);
    EXPECT_FALSE(store.persistent) << path;
    EXPECT_TRUE(store.movedTo.empty()) << path;
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << path;
    EXPECT_TRUE(store.backend->WriteInt("Level", 4));
    EXPECT_EQ(store.backend->Read("Level"), PrefsValue{4});
  }
  EXPECT_EQ(ReadFile(dir / "plain-file"), "not a folder");
  EXPECT_TRUE(fs::is_directory(dir / "a-folder"));
  EXPECT_FALSE(fs::exists(dir / "a-folder.corrupt-1"));
}

TEST(SqlitePrefsBackendTest, WriteBlockedByAnotherWriterFailsWithOneLineAndLaterSucceeds) {
  ScratchDir dir;
  const std::string path = dir / "prefs.sqlite";
  auto store = SqlitePrefsBackend::Open(path);
  store.backend->WriteInt("Level", 1);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without changing any data, and holds it until
  // the COMMIT below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    EXPECT_FALSE(store.backend->WriteInt("Level", 2));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("\"Level\""));
    EXPECT_EQ(store.backend->Read("Level"), PrefsValue{1});
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store.backend->WriteInt("Level", 2));
  EXPECT_EQ(store.backend->Read("Level"), PrefsValue{2});
}

// Sets an environment variable for one scope and puts the former state back at its end; a null
// value means unset.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the memory getenv points to may change with the next setenv.
    if (const char* old = getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_ ? old_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const char* value) {
    if (value != nullptr) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }

  // Kept as a pointer, so the name must outlive the object; the string literals used here do.
  const char* name_ = "";
  // Without a value when the variable was not set, which is different from being set to an empty
  // text.
  std::optional<std::string> old_;
};

TEST(SqlitePrefsBackendTest, DefaultPathFollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg = nullptr;
    const char* home = nullptr;
    std::string expected;
  };
  // A relative XDG_DATA_HOME is passed over: "relative/data" with the home "/home/p" gives a path
  // under "/home/p/.local/share". With neither variable set, the result is relative to the current
  // folder.
  const Case cases[] = {
      {"/data", "/home/p", "/data/evac-point/prefs.sqlite"},
      {"", "/home/p", "/home/p/.local/share/evac-point/prefs.sqlite"},
      {"relative/data", "/home/p", "/home/p/.local/share/evac-point/prefs.sqlite"},
      {nullptr, "/home/p", "/home/p/.local/share/evac-point/prefs.sqlite"},
      {nullptr, nullptr, "evac-point/prefs.sqlite"},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultPrefsPath(), c.expected);
  }
}

}  // namespace
}  // namespace engine
