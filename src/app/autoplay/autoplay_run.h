#pragma once
// AutoplayRun: a game session played by the autopilot, a level at a time, through the
// same input a player has. It opens a level as --play does, lets the autopilot press the
// mission panel's start button and play until the level is won or lost or its time is up,
// and tells how it went. The soak run keeps one going over many levels.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/automation/app_options.h"
#include "app/autoplay/autopilot.h"
#include "app/autoplay/autopilot_input.h"
#include "app/autoplay/play_tally.h"
#include "app/session/game_session.h"
#include "platform/log/log.h"

namespace evacapp {

class AutoplayRun {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;
  /// Game seconds a level may take before the run calls time.
  static constexpr int kTimeLimitSeconds = 240;

  struct Outcome {
    int level = 0;
    std::string result;  ///< "win", "lose" or "timeout"
    double seconds = 0.0;
    long shots = 0;
    long coins = 0;
    int health = 0;
  };
  /// Told the wall-clock length of every frame step.
  using FrameWatcher = std::function<void(std::chrono::nanoseconds)>;

  explicit AutoplayRun(AppOptions options);
  ~AutoplayRun();
  AutoplayRun(const AutoplayRun&) = delete;
  AutoplayRun& operator=(const AutoplayRun&) = delete;

  /// Checks the level and the loadout, opens the level and carries the loadout's guns;
  /// false with one line in error.
  bool Start(SessionBackends backends, int level, std::string& error);
  /// Plays the open level to its end or for at most frameLimit frames.
  Outcome PlayLevel(int level, int frameLimit);
  /// Leaves the result panel for that level, the way its next button does.
  bool OpenLevel(int level, std::string& error);
  void WatchFrames(FrameWatcher watcher) { watcher_ = std::move(watcher); }

  GameSession& session() { return *session_; }
  engine::LogCapture& log() { return log_; }
  /// Whether the content has that level.
  bool HasLevel(int level) const;
  /// Whether Start failed on the command line's level or loadout rather than the content.
  bool badCommand() const { return badCommand_; }

  /// The run's one JSON line for an outcome.
  static std::string Line(const Outcome& outcome, std::uint64_t seed);

 private:
  /// One frame: the autopilot looks and sets the input, the engine steps.
  void Frame();
  /// One engine step, timed for the watcher.
  void Step();
  bool ApplyLoadout(std::string& error);
  /// Steps frames until the next level's mission panel shows; false when it never does.
  bool AwaitMissionPanel();
  int SoldierHealth() const;

  AppOptions options_;
  engine::LogCapture log_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<AutopilotInput> input_;
  Autopilot autopilot_;
  PlayTally tally_;
  FrameWatcher watcher_;
  bool quitAsked_ = false;
  bool badCommand_ = false;
};

}  // namespace evacapp
