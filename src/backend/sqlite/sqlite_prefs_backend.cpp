#include "backend/sqlite/sqlite_prefs_backend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/log/log.h"
#include "platform/prefs/memory_prefs_backend.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryPath = ":memory:";
// "EVAC" in the file header, so a store is told apart from any other SQLite file.
constexpr std::int64_t kApplicationId = 0x45564143;
constexpr std::int64_t kSchemaVersion = 1;
// Another process writing the same file holds its lock for well under a millisecond;
// waiting longer than this would stall a frame for nothing.
constexpr int kBusyTimeoutMs = 200;

// Exactly one of the two value columns is set; integers stay 32-bit. Compared verbatim
// with the stored schema on open, so keep it on one line and change it only together
// with kSchemaVersion.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT, "
    "CHECK ((typeof(int_value) = 'integer' AND int_value BETWEEN -2147483648 AND 2147483647 "
    "AND text_value IS NULL) OR (int_value IS NULL AND typeof(text_value) = 'text'))) "
    "WITHOUT ROWID";

// Why a file could not be used; badContent means the bytes are at fault (move them aside),
// otherwise the machine refused (locks, permissions, I/O) and the file must stay put.
struct Check {
  bool badContent = false;
  std::string reason;
  int code = SQLITE_OK;

  bool Ok() const { return reason.empty(); }
};

Check FromCode(sqlite3* db, int code) {
  int primary = code & 0xff;
  bool bad = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  return {bad, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code), code};
}

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string&&.
std::string Quote(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text);
  quoted += '"';
  return quoted;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  if (text == nullptr) return {};
  auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
  return std::string(reinterpret_cast<const char*>(text), size);
}

// The value of a row laid out as (int_value, text_value) from column `first`.
PrefsValue ColumnValue(sqlite3_stmt* statement, int first) {
  if (sqlite3_column_type(statement, first) == SQLITE_INTEGER) {
    return static_cast<std::int32_t>(sqlite3_column_int64(statement, first));
  }
  return ColumnText(statement, first + 1);
}

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may carry a null pointer, which SQLite would store as NULL.
  const char* bytes = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

// First column of the first row as text ("" when there is no row).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    out = rc == SQLITE_ROW ? ColumnText(statement, 0) : std::string();
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc;
}

int QueryInt(sqlite3* db, const char* sql, std::int64_t& out) {
  std::string text;
  int rc = QueryText(db, sql, text);
  out = std::strtoll(text.c_str(), nullptr, 10);
  return rc;
}

Check CheckIntegrity(sqlite3* db) {
  std::string verdict;
  int rc = QueryText(db, "PRAGMA quick_check(1)", verdict);
  if (rc != SQLITE_OK) return FromCode(db, rc);
  if (verdict == "ok") return {};
  // The report spans lines under a "*** in database main ***" heading; a log line may not.
  std::size_t heading = verdict.rfind("***\n");
  std::string problem = heading == std::string::npos ? verdict : verdict.substr(heading + 4);
  std::replace(problem.begin(), problem.end(), '\n', ' ');
  return {true, "integrity check failed: " + problem, SQLITE_CORRUPT};
}

// A file with no tables and a blank header is new (or was killed before its first commit).
Check CheckSchema(sqlite3* db, bool& empty) {
  std::int64_t objects = 0;
  std::int64_t appId = 0;
  std::int64_t version = 0;
  std::string table;
  for (int rc : {QueryInt(db, "SELECT count(*) FROM sqlite_schema", objects),
                 QueryInt(db, "PRAGMA application_id", appId), QueryInt(db, "PRAGMA user_version", version),
                 QueryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", table)}) {
    if (rc != SQLITE_OK) return FromCode(db, rc);
  }
  empty = objects == 0 && appId == 0 && version == 0;
  if (empty) return {};
  if (appId != kApplicationId) return {true, "not a preferences store", SQLITE_FORMAT};
  if (version != kSchemaVersion) {
    return {true, "unknown store version " + std::to_string(version), SQLITE_FORMAT};
  }
  if (table != kCreateTable) return {true, "unexpected prefs table", SQLITE_FORMAT};
  return {};
}

// Durability choice: in WAL mode a commit has reached the operating system once it
// returns, which is all a killed process needs; FULL would add an fsync per write (a
// power cut can then cost the last writes, never the file's consistency).
Check SetJournal(sqlite3* db) {
  std::string mode;
  int rc = QueryText(db, "PRAGMA journal_mode = WAL", mode);
  if (rc != SQLITE_OK) return FromCode(db, rc);
  if (mode != "wal") Log::Warning("prefs: WAL journal unavailable, using " + mode);
  rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? Check{} : FromCode(db, rc);
}

Check CreateSchema(sqlite3* db) {
  std::string script = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                       "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                       "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
  int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? Check{} : FromCode(db, rc);
}

// An existing file is judged through a read-only connection: closing the last read-write
// one checkpoints and deletes the -wal, which for a bad file destroys the very bytes we
// are about to set aside. Sets `checked` when the file passed.
Check Inspect(const std::string& path, bool& checked) {
  checked = false;
  std::error_code error;
  if (!fs::is_regular_file(path, error) || fs::file_size(path, error) == 0) return {};
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  Check check = rc == SQLITE_OK ? CheckIntegrity(db) : FromCode(db, rc);
  bool empty = false;
  if (check.Ok()) check = CheckSchema(db, empty);
  sqlite3_close_v2(db);
  // A hot rollback journal can only be replayed by a writer; leave the verdict to it.
  if (!check.badContent && (check.code & 0xff) == SQLITE_READONLY) return {};
  checked = check.Ok();
  return check;
}

// Checks come before any write, so a foreign file is left exactly as it was found.
Check Configure(sqlite3* db, bool inMemory, bool checked) {
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (!inMemory) {
    if (sqlite3_db_readonly(db, "main") == 1) return {false, "the file is read-only"};
    Check integrity = checked ? Check{} : CheckIntegrity(db);
    if (!integrity.Ok()) return integrity;
  }
  bool empty = false;
  Check schema = CheckSchema(db, empty);
  if (!schema.Ok()) return schema;
  if (!inMemory) {
    Check journal = SetJournal(db);
    if (!journal.Ok()) return journal;
  }
  return empty ? CreateSchema(db) : Check{};
}

std::string EnsureDirectory(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return {};
  std::error_code error;
  fs::create_directories(parent, error);
  return error ? "cannot create " + Quote(parent.string()) + ": " + error.message() : std::string();
}

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool AnyExists(const std::string& path) {
  std::error_code error;
  if (fs::exists(path, error)) return true;
  for (const char* suffix : kCompanions) {
    if (fs::exists(path + suffix, error)) return true;
  }
  return false;
}

// The first "<path>.corrupt-<N>" free together with its companions: an earlier moved file
// is evidence of lost progress and must never be overwritten.
std::string AsideName(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string candidate = path + ".corrupt-" + std::to_string(n);
    if (!AnyExists(candidate)) return candidate;
  }
}

// A companion left behind would be replayed into the new store, so a failed move of any
// of them is a failure of the whole move.
std::string MoveAside(const std::string& path, const std::string& dest) {
  std::error_code error;
  fs::rename(path, dest, error);
  for (const char* suffix : kCompanions) {
    if (error) break;
    if (fs::exists(path + suffix, error)) fs::rename(path + suffix, dest + suffix, error);
  }
  return error ? error.message() : std::string();
}

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// An advisory lock on a file beside the store, held while the store is open: a second copy
// of the game on the same store would stall on every write and lose it. The system drops the
// lock when the process ends, however it ends.
class StoreLock {
 public:
  StoreLock() = default;
  ~StoreLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  /// False only when another holder has it; a lock file that cannot be made at all leaves
  /// the verdict to the store's own open.
  bool Take(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    const bool held = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
    return !held;
  }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};

SqlitePrefsBackend::OpenResult MemoryFallback(std::string movedTo = {}) {
  return {std::make_unique<MemoryPrefsBackend>(), false, std::move(movedTo)};
}

}  // namespace

SqlitePrefsBackend::SqlitePrefsBackend(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SqlitePrefsBackend::~SqlitePrefsBackend() {
  for (sqlite3_stmt* statement : {writeInt_, writeString_, delete_, deleteAll_}) {
    sqlite3_finalize(statement);
  }
  sqlite3_close_v2(db_);
  if (lockFd_ >= 0) ::close(lockFd_);
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Connect(const std::string& path, bool& badContent,
                                                                std::string& reason) {
  bool inMemory = path == kMemoryPath;
  bool checked = false;
  Check check = inMemory ? Check{} : Inspect(path, checked);
  if (!check.Ok()) {
    badContent = check.badContent;
    reason = check.reason;
    return nullptr;
  }
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  // The handle is owned from here on, even when opening failed.
  std::unique_ptr<SqlitePrefsBackend> backend(new SqlitePrefsBackend(db, path));
  check = rc == SQLITE_OK ? Configure(db, inMemory, checked) : FromCode(db, rc);
  if (check.Ok() && !(backend->Prepare() && backend->Load())) {
    check = FromCode(db, sqlite3_errcode(db));
  }
  badContent = check.badContent;
  reason = check.reason;
  return check.Ok() ? std::move(backend) : nullptr;
}

bool SqlitePrefsBackend::Prepare() {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&writeInt_, "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL)"},
      {&writeString_, "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2)"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const auto& [statement, sql] : statements) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
      return false;
    }
  }
  return true;
}

// Every read is then served from memory: a read on the file costs a WAL read transaction
// (several lock calls), far too slow for per-frame lookups, and the game is the store's only
// writer.
bool SqlitePrefsBackend::Load() {
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, int_value, text_value FROM prefs", -1, &rows, nullptr) != SQLITE_OK) {
    return false;
  }
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
    values_.Write(ColumnText(rows, 0), ColumnValue(rows, 1));
  }
  sqlite3_finalize(rows);
  return rc == SQLITE_DONE;
}

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::Open(const std::string& path) {
  bool persistent = path != kMemoryPath;
  std::string reason = path.empty() ? "empty path" : persistent ? EnsureDirectory(path) : "";
  std::string where = "prefs: " + Quote(path) + " ";
  StoreLock lock;
  if (reason.empty() && persistent && !lock.Take(path + ".lock")) {
    Log::Warning(where + "is in use by another running copy of the game; this one plays on without saving");
    return MemoryFallback();
  }
  bool badContent = false;
  if (reason.empty()) {
    if (auto backend = Connect(path, badContent, reason)) {
      backend->lockFd_ = lock.Release();
      return {std::move(backend), persistent, {}};
    }
  }
  if (!badContent || !IsRegularFile(path)) {
    Log::Error(where + "cannot be opened (" + reason + "); progress will not be saved this session");
    return MemoryFallback();
  }
  std::string dest = AsideName(path);
  std::string moveError = MoveAside(path, dest);
  if (!moveError.empty()) {
    Log::Error(where + "is not a usable store (" + reason + ") and could not be moved aside (" + moveError +
               "); progress will not be saved this session");
    return MemoryFallback();
  }
  std::string retryReason;
  auto fresh = Connect(path, badContent, retryReason);
  if (!fresh) {
    Log::Error(where + "is not a usable store (" + reason + "); moved it to " + Quote(dest) +
               " but cannot create a new one (" + retryReason + "); progress will not be saved this session");
    return MemoryFallback(dest);
  }
  Log::Error(where + "is not a usable store (" + reason + "); moved it to " + Quote(dest) + " and started empty");
  fresh->lockFd_ = lock.Release();
  return {std::move(fresh), true, dest};
}

void SqlitePrefsBackend::Finish(sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  // Bound keys point into the caller's memory; none may outlive the call.
  sqlite3_clear_bindings(statement);
}

// key is nullopt for operations on the whole store.
void SqlitePrefsBackend::Fail(const char* action, std::optional<std::string_view> key) {
  std::string line = std::string("prefs: could not ") + action;
  if (key) line.append(" ").append(Quote(*key));
  line.append(" in ").append(Quote(path_)).append(": ").append(sqlite3_errmsg(db_));
  Log::Error(line);
}

bool SqlitePrefsBackend::Run(sqlite3_stmt* statement, bool bound, const char* action,
                             std::optional<std::string_view> key) {
  bool done = bound && sqlite3_step(statement) == SQLITE_DONE;
  if (!done) Fail(action, key);
  Finish(statement);
  return done;
}

std::optional<PrefsValue> SqlitePrefsBackend::Read(std::string_view key) { return values_.Read(key); }

// The copy in memory changes only once the file has, so the two never disagree.
bool SqlitePrefsBackend::WriteInt(std::string_view key, std::int32_t value) {
  bool bound = BindText(writeInt_, 1, key) && sqlite3_bind_int(writeInt_, 2, value) == SQLITE_OK;
  return Run(writeInt_, bound, "store", key) && values_.WriteInt(key, value);
}

bool SqlitePrefsBackend::WriteString(std::string_view key, std::string_view value) {
  bool bound = BindText(writeString_, 1, key) && BindText(writeString_, 2, value);
  return Run(writeString_, bound, "store", key) && values_.WriteString(key, value);
}

bool SqlitePrefsBackend::Delete(std::string_view key) {
  return Run(delete_, BindText(delete_, 1, key), "delete", key) && values_.Delete(key);
}

bool SqlitePrefsBackend::DeleteAll() {
  return Run(deleteAll_, true, "delete every key", std::nullopt) && values_.DeleteAll();
}

std::vector<PrefsEntry> SqlitePrefsBackend::Entries() { return values_.Entries(); }

std::string DefaultPrefsPath() {
  constexpr const char* kRelative = "evac-point/prefs.sqlite";
  // Relative XDG paths are invalid by the XDG rules and must be ignored.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return std::string(data) + "/" + kRelative;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/" + kRelative;
  return kRelative;
}

}  // namespace engine
