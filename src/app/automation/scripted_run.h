#pragma once
// ScriptedRun: a game session driven by the automation interface — its options, its input
// script, its state dumps and its log. The headless app runs it at a fixed step; the
// desktop app steps it by real time or renders its last frame to a screenshot.
#include <memory>
#include <optional>
#include <string>

#include "app/automation/app_options.h"
#include "app/automation/input_script.h"
#include "app/automation/script_player.h"
#include "app/automation/sim_host.h"
#include "app/session/game_session.h"
#include "platform/log/log.h"

namespace evacapp {

class ScriptedRun {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  explicit ScriptedRun(AppOptions options) : options_(std::move(options)) {}
  ~ScriptedRun();
  ScriptedRun(const ScriptedRun&) = delete;
  ScriptedRun& operator=(const ScriptedRun&) = delete;

  /// Reads the script, starts the session on the first scene and checks the script's
  /// names; false with one line in error.
  bool Start(SessionBackends backends, std::string& error);
  /// One frame of delta seconds, with the script's events before and its dumps after.
  bool Frame(float delta, std::string& error);
  /// Every frame the options ask for, at the fixed step; fewer when the game quits.
  bool RunFrames(std::string& error);
  /// One warning when the script has events past the run's last frame, which never play.
  void WarnOfEventsAfter(int lastFrame);
  /// Writes the final dump if asked and prints the run's one-line summary.
  bool Finish(std::string& error);

  GameSession& session() { return *session_; }
  int framesRun() const { return frame_; }
  const AppOptions& options() const { return options_; }
  /// The simulated host of --host sim, or nullptr.
  SimHost* host() { return host_.get(); }

 private:
  AppOptions options_;
  engine::LogCapture log_;
  std::optional<InputScript> script_;
  /// Before the session, so it outlives the scene that may still talk to it as it closes.
  std::unique_ptr<SimHost> host_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<ScriptPlayer> player_;
  int frame_ = 0;
  bool quitAsked_ = false;

  /// Installs the simulated host and has the facade build the Android implementation.
  bool StartHost(std::string& error);
};

}  // namespace evacapp
