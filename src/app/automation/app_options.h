#pragma once
// AppOptions: the command line every app shares. Parsing never exits the process; a bad
// option comes back as one error line for the caller to print.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace evacapp {

struct AppOptions {
  bool headless = false;
  bool help = false;
  std::string scene;         ///< empty: the build list's first scene
  std::optional<int> level;  ///< level to play, set before the first scene loads
  /// Opens that level's scene at once, with what the start scene would have made first.
  std::optional<int> play;
  static constexpr int kDefaultFrames = 300;
  std::optional<int> frames;  ///< frames to run before exiting; headless runs kDefaultFrames
  std::uint64_t seed = 0;
  std::string prefsPath;    ///< empty: the default store; ":memory:" keeps nothing
  std::string contentDir;   ///< empty: the content folder of this build
  std::string inputScript;  ///< JSON Lines of scripted input
  std::string dumpState;    ///< state dump written after the last frame
  std::string screenshot;   ///< PNG of the last frame (desktop app)
  std::string host;         ///< empty: no host; "sim": the simulated Android host
  std::string hostConfig;   ///< the simulated host's settings (JSON)
  std::string hostLog;      ///< JSON Lines of every message the simulated host receives and sends
  bool autoplay = false;    ///< the autopilot plays the level of --level (or --play)
  std::optional<int> soak;  ///< the autopilot plays this many levels back to back
  std::string loadout;      ///< "GUN_A,GUN_B": the guns the autopilot carries
};

struct ParsedOptions {
  AppOptions options;
  std::string error;  ///< empty when the command line was good
};

/// Parses the arguments after the program name.
ParsedOptions ParseAppOptions(const std::vector<std::string>& args);

/// The usage text printed by --help.
const char* AppUsage();

}  // namespace evacapp
