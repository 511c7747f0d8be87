#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "backend/sqlite/sqlite_prefs_backend.h"
#include "helper_modes.h"
#include "platform/prefs/player_prefs.h"

namespace evac_test_helper {
namespace {

// write(2), not stdio: a buffered acknowledgement would be lost with the process, and one
// that reached the pipe before its write returned would be a lie.
bool Acknowledge(int seq) {
  std::string line = std::to_string(seq) + "\n";
  return write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

bool Store(int seq) {
  std::string number = std::to_string(seq);
  bool stored = seq % 2 == 0
                    ? engine::PlayerPrefs::SetInt(std::string("k").append(number), seq)
                    : engine::PlayerPrefs::SetString(std::string("k").append(number), std::string("v").append(number));
  return stored && engine::PlayerPrefs::SetInt("progress", seq);
}

}  // namespace

int PrefsStorm(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: evac_test_helper prefs-storm PATH FIRST\n");
    return 64;
  }
  engine::SqlitePrefsBackend::OpenResult store = engine::SqlitePrefsBackend::Open(argv[0]);
  if (!store.persistent) return 2;
  engine::PlayerPrefs::Install(store.backend.get());
  // The cap only ends a storm whose test died without killing it (and without closing the pipe).
  constexpr int kMaxWrites = 1'000'000;
  int first = std::atoi(argv[1]);
  for (int seq = first; seq < first + kMaxWrites; ++seq) {
    if (!Store(seq)) return 3;
    if (!Acknowledge(seq)) return 4;
  }
  return 0;
}

}  // namespace evac_test_helper
