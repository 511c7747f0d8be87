#pragma once
// SoakRun: many levels played back to back by the autopilot in one process, through the
// real scene changes (the level, its result panel, the next level), the object pools and a
// real preferences file, to show what a long session does to memory, frame times and the
// log. It prints one JSON line of figures; the run fails when the resident memory grew by
// kMaxGrowthPercent or more, or an unexpected warning or error was logged.
//
// Growth is judged from the end of the first pass over every level, not from the end of
// the first level: each level's first visit loads its own art and sounds, which stay
// cached for the next visit, so memory rightly rises over the first pass and must stay
// level after it. A run no longer than one pass reports its memory but judges no growth.
#include <cstdint>
#include <map>
#include <optional>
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
  std::string Line() const;
  int PlayAll(AutoplayRun& run, const std::vector<int>& levels, std::string& error);
  /// The growth from the end of the first pass to the end, in percent; none for a run no
  /// longer than a pass.
  std::optional<double> GrowthPercent() const;

  AppOptions options_;
  Tally tally_;
  int played_ = 0;
  long firstKb_ = 0;  ///< after the first level
  long passKb_ = 0;   ///< after the first pass over every level
  long endKb_ = 0;
  bool judged_ = false;  ///< the run went beyond its first pass
  FrameTimes frames_;
  std::map<std::string, int> expected_;
  std::map<std::string, int> unexpected_;
};

}  // namespace evacapp
