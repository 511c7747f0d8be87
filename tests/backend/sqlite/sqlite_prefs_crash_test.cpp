// Saved progress must survive the game being killed at any instant: a real child process
// writes in a storm and is SIGKILLed mid-write; every write it acknowledged must be there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "backend/sqlite/sqlite_prefs_backend.h"
#include "platform/log/log.h"
#include "support/scratch_dir.h"

extern char** environ;

namespace engine {
namespace {

struct StormResult {
  int lastAck = -1;     // highest acknowledged seq, -1 for none
  bool killed = false;  // died of our SIGKILL, not of its own accord
  bool inOrder = true;  // acknowledgements arrived as first, first+1, ...
};

pid_t SpawnStorm(const std::string& path, int first, int stdoutFd) {
  std::vector<std::string> args = {EVAC_TEST_HELPER_PATH, "prefs-storm", path, std::to_string(first)};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Consumes whole "<seq>\n" lines from buffer.
void TakeAcks(std::string& buffer, int& expected, StormResult& result) {
  for (std::size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) {
    int seq = std::stoi(buffer.substr(0, end));
    result.inOrder = result.inOrder && seq == expected;
    result.lastAck = seq;
    expected = seq + 1;
  }
}

// Reads from fd until `stop` says so or EOF; false when the deadline passed first.
template <typename StopWhen>
bool ReadAcks(int fd, std::string& buffer, int& expected, StormResult& result, StopWhen stop) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  char chunk[4096];
  while (!stop()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waitFor{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&waitFor, 1, static_cast<int>(left.count())) <= 0) return false;
    ssize_t got = read(fd, chunk, sizeof chunk);
    if (got <= 0) return true;
    buffer.append(chunk, static_cast<std::size_t>(got));
    TakeAcks(buffer, expected, result);
  }
  return true;
}

// Runs the helper from seq `first`, kills it once `acks` writes were acknowledged (after
// calling whileAlive, if given), and collects every acknowledgement it managed to send.
StormResult StormAndKill(const std::string& path, int first, int acks, const std::function<void()>& whileAlive = {}) {
  StormResult result;
  int fds[2] = {-1, -1};
  if (pipe(fds) != 0) return result;
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  pid_t pid = SpawnStorm(path, first, fds[1]);
  close(fds[1]);
  std::string buffer;
  int expected = first;
  if (pid > 0) {
    ReadAcks(fds[0], buffer, expected, result, [&] { return result.lastAck >= first + acks; });
    if (whileAlive) whileAlive();
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ReadAcks(fds[0], buffer, expected, result, [] { return false; });
  }
  close(fds[0]);
  return result;
}

TEST(SqlitePrefsCrashTest, EveryAcknowledgedWriteSurvivesSigkillMidStorm) {
  test_support::ScratchDir dir;
  const std::string path = dir / "prefs.sqlite";
  int first = 0;
  for (int round = 0; round < 3; ++round) {
    StormResult storm = StormAndKill(path, first, 150 + 113 * round);
    ASSERT_TRUE(storm.killed) << "round " << round << ": the helper ended before it was killed";
    ASSERT_GE(storm.lastAck, first) << "round " << round;
    EXPECT_TRUE(storm.inOrder);

    LogCapture log;
    auto store = SqlitePrefsBackend::Open(path);
    ASSERT_TRUE(store.persistent);
    EXPECT_TRUE(store.movedTo.empty());
    EXPECT_EQ(log.Lines().size(), 0u) << log.Lines()[0].text;
    for (int seq = 0; seq <= storm.lastAck; ++seq) {
      std::string number = std::to_string(seq);
      std::string key = std::string("k").append(number);
      PrefsValue expected = seq % 2 == 0 ? PrefsValue{seq} : PrefsValue{std::string("v").append(number)};
      ASSERT_EQ(store.backend->Read(key), expected) << key << " of " << storm.lastAck;
    }
    std::optional<PrefsValue> progress = store.backend->Read("progress");
    ASSERT_TRUE(progress && std::holds_alternative<std::int32_t>(*progress));
    EXPECT_GE(std::get<std::int32_t>(*progress), storm.lastAck);
    first = std::get<std::int32_t>(*progress) + 1;
  }
}

// A second copy of the game would stall on the store's lock at every write and lose it; it
// gets a memory store instead, and the lock goes with the process that held it.
TEST(SqlitePrefsCrashTest, ASecondProcessPlaysOnMemoryUntilTheHolderEnds) {
  test_support::ScratchDir dir;
  const std::string path = dir / "prefs.sqlite";
  bool secondPersistent = true;
  size_t secondWarnings = 0;
  StormResult storm = StormAndKill(path, 0, 20, [&] {
    LogCapture log;
    auto second = SqlitePrefsBackend::Open(path);
    secondPersistent = second.persistent;
    secondWarnings = log.Count(LogLevel::Warning);
    EXPECT_TRUE(log.Contains("is in use by another running copy of the game", LogLevel::Warning));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    second.backend->WriteInt("second", 1);
  });
  ASSERT_TRUE(storm.killed);
  EXPECT_FALSE(secondPersistent);
  EXPECT_EQ(secondWarnings, 1u);

  auto after = SqlitePrefsBackend::Open(path);
  EXPECT_TRUE(after.persistent);
  EXPECT_FALSE(after.backend->Read("second").has_value());
  EXPECT_TRUE(after.backend->Read("k0").has_value());
}

}  // namespace
}  // namespace engine
