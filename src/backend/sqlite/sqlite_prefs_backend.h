#pragma once
// Preferences in a SQLite file (desktop and headless). WAL journal; every write is its own
// committed transaction, so a write that has returned survives the process being killed.
// The store is read once on open and reads are served from that copy, so a change another
// process makes to the file is not seen until the next open.
#include <memory>
#include <string>

#include "platform/prefs/memory_prefs_backend.h"
#include "platform/prefs/prefs_backend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsBackend final : public PrefsBackend {
 public:
  struct OpenResult {
    std::unique_ptr<PrefsBackend> backend;  ///< never null
    /// Whether writes reach the file (false for ":memory:" and fallbacks).
    bool persistent = false;
    std::string movedTo;  ///< where an unusable file was moved aside; empty when none was
  };

  /// Opens or creates the store at path, creating its directory; ":memory:" opens a store
  /// that lives in memory. A file that is not a prefs store (garbage, corrupt, another
  /// schema) is moved aside to "<path>.corrupt-<N>" with its -wal/-shm/-journal files and
  /// an empty store takes its place, with one error line. When the file cannot be used
  /// at all (permissions, locks, I/O) the result is a memory store, with one error line.
  /// One store serves one process: while it is open, "<path>.lock" is locked, and a second
  /// open (in this process or another) gets a memory store with one warning line.
  static OpenResult Open(const std::string& path);

  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  std::optional<PrefsValue> Read(std::string_view key) override;
  bool WriteInt(std::string_view key, std::int32_t value) override;
  bool WriteString(std::string_view key, std::string_view value) override;
  bool Delete(std::string_view key) override;
  bool DeleteAll() override;
  std::vector<PrefsEntry> Entries() override;

 private:
  SqlitePrefsBackend(sqlite3* db, std::string path);
  static std::unique_ptr<SqlitePrefsBackend> Connect(const std::string& path, bool& badContent, std::string& reason);
  bool Prepare();
  bool Load();
  bool Run(sqlite3_stmt* statement, bool bound, const char* action, std::optional<std::string_view> key);
  void Fail(const char* action, std::optional<std::string_view> key);
  static void Finish(sqlite3_stmt* statement);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* writeInt_ = nullptr;
  sqlite3_stmt* writeString_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::string path_;
  MemoryPrefsBackend values_;
  int lockFd_ = -1;  ///< the store's lock file, held while it is open
};

/// Where the desktop keeps preferences: $XDG_DATA_HOME/evac-point/prefs.sqlite, else
/// $HOME/.local/share/evac-point/prefs.sqlite, else evac-point/prefs.sqlite (relative).
std::string DefaultPrefsPath();

}  // namespace engine
