#pragma once
// SoakRun: many levels played back to back by the autopilot in one process, through the
// real scene changes (the level, its result panel, the next level), the object pools and a
// real preferences file, to show what a long session does to memory, frame times and the
// log. It prints one JSON line of figures; the run fails when the resident memory grew by
// kMaxGrowthPercent or more from the end of the first level, or an unexpected warning or
// error was logged.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/automation/app_options.h"
#include "app/autoplay/frame_times.h"
#include "platform/log/log.h"
#include "platform/render/texture_bank.h"

namespace evacapp {

class AutoplayRun;

class SoakRun {
 public:
  static constexpr double kMaxGrowthPercent = 5.0;

  explicit SoakRun(AppOptions options) : options_(std::move(options)) {}

  /// Plays the levels and prints the line; returns the exit code.
  int Run(engine::ImageSource images);

  /// The levels the content has, in order.
  static std::vector<int> LevelsIn(const std::string& contentDir);
  /// Resident memory of this process in kilobytes; 0 where it cannot be read.
  static long ResidentKb();

 private:
  struct Tally {
    int wins = 0;
    int losses = 0;
    int timeouts = 0;
  };
  /// Takes the log's warnings and errors since the last look.
  void ReadLog(engine::LogCapture& log);
  bool Unexpected() const { return !unexpected_.empty(); }
  std::string Line(long firstKb, long endKb) const;
  int PlayAll(AutoplayRun& run, const std::vector<int>& levels, long& firstKb, std::string& error);

  AppOptions options_;
  Tally tally_;
  int played_ = 0;
  FrameTimes frames_;
  std::map<std::string, int> expected_;
  std::map<std::string, int> unexpected_;
};

}  // namespace evacapp
