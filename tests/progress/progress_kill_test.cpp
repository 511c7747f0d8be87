// Saved progress must survive the game being killed at any instant: a child process saves
// progress (coins, stars, guns, upgrades) as fast as it can and is SIGKILLed at random moments,
// fifty times over one store. After every kill the file passes SQLite's integrity check and
// holds each save the child reported done before it died.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "backend/sqlite/sqlite_prefs_backend.h"
#include "platform/log/log.h"
#include "platform/time/random_stream.h"
#include "progress/progress_plan.h"
#include "support/scratch_dir.h"

extern char** environ;

namespace evacgame::test {
namespace {

using engine::PrefsValue;

// The helper's progress-storm, its stdout a pipe of "<seq>\n" lines, one per finished save.
class StormChild {
 public:
  StormChild(const std::string& path, int first) : expected_(first) {
    int fds[2] = {-1, -1};
    if (pipe(fds) != 0) return;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> args = {EVAC_TEST_HELPER_PATH, "progress-storm", path, std::to_string(first)};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    fd_ = fds[0];
  }
  ~StormChild() {
    if (pid_ > 0) Kill();
    if (fd_ >= 0) close(fd_);
  }
  StormChild(const StormChild&) = delete;
  StormChild& operator=(const StormChild&) = delete;

  /// Reads until `count` saves were reported; false when the child ended or 10 s went by first.
  bool WaitFor(int count) {
    const int target = expected_ + count;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (expected_ < target) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd waitFor{fd_, POLLIN, 0};
      if (left.count() <= 0 || poll(&waitFor, 1, static_cast<int>(left.count())) <= 0 || !ReadSome()) return false;
    }
    return true;
  }

  /// Kills and reaps the child, then takes the reports it got out before it died; true when
  /// it died of this kill rather than of its own accord.
  bool Kill() {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    while (ReadSome()) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  /// The last save reported done, one before the first when none was.
  int lastDone() const { return expected_ - 1; }
  /// Whether the reports came one by one from the first, none skipped or garbled.
  bool inOrder() const { return inOrder_; }

 private:
  bool ReadSome() {
    char chunk[4096];
    ssize_t got = fd_ >= 0 ? read(fd_, chunk, sizeof chunk) : -1;
    if (got <= 0) return false;
    buffer_.append(chunk, static_cast<size_t>(got));
    for (size_t end; (end = buffer_.find('\n')) != std::string::npos; buffer_.erase(0, end + 1)) {
      inOrder_ = inOrder_ && buffer_.substr(0, end) == std::to_string(expected_);
      ++expected_;
    }
    return true;
  }

  pid_t pid_ = -1;
  int fd_ = -1;
  int expected_ = 0;
  bool inOrder_ = true;
  std::string buffer_;
};

// SQLite's full check, through a connection of its own (which replays the journal as the game would).
std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_stmt* check = nullptr;
  std::string verdict;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK) {
    while (sqlite3_step(check) == SQLITE_ROW) verdict += reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  } else {
    verdict = sqlite3_errmsg(db);
  }
  sqlite3_finalize(check);
  sqlite3_close(db);
  return verdict;
}

std::string Describe(const std::optional<PrefsValue>& value) {
  if (!value) return "nothing";
  if (const auto* number = std::get_if<std::int32_t>(&*value)) return std::to_string(*number);
  return '"' + std::get<std::string>(*value) + '"';
}

// What the store must hold: each key's value from the last save reported done that wrote it.
class SavedProgress {
 public:
  void Done(int seq) {
    for (engine::PrefsEntry& entry : ProgressAction::At(seq).Entries()) held_[entry.key] = std::move(entry.value);
  }

  /// Every way the store differs; the save in flight at the kill may have landed, whole or in part.
  std::vector<std::string> Differences(engine::PrefsBackend& store, int inFlight) const {
    std::map<std::string, PrefsValue> landing;
    for (engine::PrefsEntry& entry : ProgressAction::At(inFlight).Entries()) landing[entry.key] = entry.value;
    std::vector<std::string> differences;
    for (const engine::PrefsEntry& entry : store.Entries()) {
      if (!held_.contains(entry.key) && !landing.contains(entry.key)) differences.push_back("stray " + entry.key);
    }
    for (const auto& [key, value] : held_) {
      std::optional<PrefsValue> stored = store.Read(key);
      auto late = landing.find(key);
      if (stored != value && !(late != landing.end() && stored == late->second)) {
        differences.push_back(key + " holds " + Describe(stored) + ", saved " + Describe(value));
      }
    }
    return differences;
  }

 private:
  std::map<std::string, PrefsValue> held_;
};

TEST(ProgressKillTest, EverySaveReportedDoneSurvivesFiftyKillsAtRandomMoments) {
  engine::test_support::ScratchDir dir;
  const std::string path = dir / "prefs.sqlite";
  engine::RandomStream random(20);
  SavedProgress saved;
  int next = 0;
  for (int kill = 0; kill < 50; ++kill) {
    {
      StormChild child(path, next);
      ASSERT_TRUE(child.WaitFor(random.Range(1, 40))) << "kill " << kill << ": the child stopped saving";
      // A few saves further on, most often in the middle of one.
      usleep(static_cast<useconds_t>(random.Range(0, 3000)));
      ASSERT_TRUE(child.Kill()) << "kill " << kill << ": the child ended before it was killed";
      ASSERT_TRUE(child.inOrder()) << "kill " << kill;
      for (; next <= child.lastDone(); ++next) saved.Done(next);
    }
    ASSERT_EQ(IntegrityCheck(path), "ok") << "kill " << kill;
    engine::LogCapture log;
    engine::SqlitePrefsBackend::OpenResult store = engine::SqlitePrefsBackend::Open(path);
    ASSERT_TRUE(store.persistent) << "kill " << kill;
    EXPECT_TRUE(store.movedTo.empty()) << "kill " << kill;
    EXPECT_EQ(log.Lines().size(), 0u) << log.Lines().front().text;
    ASSERT_THAT(saved.Differences(*store.backend, next), testing::IsEmpty()) << "kill " << kill << ", save " << next;
  }
}

}  // namespace
}  // namespace evacgame::test
