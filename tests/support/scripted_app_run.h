#pragma once
// A run of the headless app with an input script, on a store and a folder of its own; the
// dumps the script names are read back by name.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/app_process.h"
#include "support/scratch_dir.h"

namespace engine::test_support {

/// One line of an input script: {"frame": frame, rest}.
inline std::string ScriptLine(int frame, const std::string& rest) {
  return "{\"frame\": " + std::to_string(frame) + ", " + rest + "}\n";
}

class ScriptedAppRun {
 public:
  /// opening: how the run starts, e.g. {"--scene", "Playing"} or {"--play", "2"}.
  ScriptedAppRun(std::vector<std::string> opening, const std::string& script, int frames) {
    WriteFile(dir_ / "run.jsonl", script);
    std::vector<std::string> args = {"--headless"};
    args.insert(args.end(), opening.begin(), opening.end());
    args.insert(args.end(),
                {"--frames", std::to_string(frames), "--prefs", dir_ / "prefs.sqlite", "--input", dir_ / "run.jsonl"});
    AppRun run = RunApp(args);
    exitCode = run.exitCode;
    err = run.err;
  }
  nlohmann::json Dump(const std::string& name) const { return nlohmann::json::parse(ReadFile(dir_ / name)); }

  int exitCode = -1;
  std::string err;

 private:
  ScratchDir dir_;
};

}  // namespace engine::test_support
