#pragma once
// Runs the built evac app as a child process, as a player's shell or CI would.
#include <string>
#include <vector>

namespace engine::test_support {

struct AppRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

/// Runs evac with args (each passed as one argument) and collects its output.
AppRun RunApp(const std::vector<std::string>& args);

}  // namespace engine::test_support
