// A child process for tests that must kill a real process in the middle of its work.
#include <cstdio>
#include <cstring>

#include "helper_modes.h"

namespace {

struct Mode {
  const char* name = "";
  int (*run)(int, char**) = nullptr;
};

constexpr Mode kModes[] = {
    {"prefs-storm", evac_test_helper::PrefsStorm},
    {"progress-storm", evac_test_helper::ProgressStorm},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2) {
    for (const Mode& mode : kModes) {
      if (std::strcmp(argv[1], mode.name) == 0) return mode.run(argc - 2, argv + 2);
    }
  }
  std::fprintf(stderr, "usage: evac_test_helper MODE ARGS... (unknown or missing mode)\n");
  return 64;
}
