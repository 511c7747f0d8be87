/*
 * Ties a run together: Start loads the script, sets up the simulated host if asked, starts the
 * session and checks the script's names, in that order. Each Frame then pumps the host, applies
 * the script's events, steps the engine and writes the dumps. RunFrames repeats this at a fixed
 * step until the frame count or the game's quit, and Finish reports the outcome.
 */
#include "app/automation/scripted_run.h"

#include <algorithm>
#include <cstdio>

#include "app/automation/state_dump.h"
#include "platform/engine/application.h"
#include "platform/host/host_activity.h"
#include "platform/log/printable_text.h"
#include "sdk/tarn_sdk.h"

namespace evacapp {

// The body runs before any member is destroyed, so the quit handler, which captures this, and the
// host pointer are withdrawn while their targets still exist. Without a host the platform was
// never changed and is left alone.
ScriptedRun::~ScriptedRun() {
  engine::Application::SetQuitHandler({});
  if (!host_) return;
  engine::HostActivity::Install(nullptr);
  Tarn::TarnSdk::platform = Tarn::BuildPlatform();
}

bool ScriptedRun::StartHost(std::string& error) {
  std::optional<SimHostSettings> settings = SimHostSettings{};
  if (!options_.hostConfig.empty()) settings = SimHostSettings::Load(options_.hostConfig, error);
  if (!settings) return false;
  host_ = std::make_unique<SimHost>(std::move(*settings), options_.hostLog);
  if (!host_->LogOpen()) {
    error = "host log " + options_.hostLog + " cannot be written";
    return false;
  }
  // Must come before the session is created, as the game may choose its platform implementation
  // while starting.
  engine::HostActivity::Install(host_.get());
  Tarn::TarnSdk::platform = Tarn::RuntimePlatform::Android;
  return true;
}

bool ScriptedRun::Start(SessionBackends backends, std::string& error) {
  script_ = InputScript{};
  if (!options_.inputScript.empty()) script_ = InputScript::Load(options_.inputScript, error);
  if (!script_) return false;
  if (!options_.host.empty() && !StartHost(error)) return false;
  session_ = std::make_unique<GameSession>(SessionSettings{options_.contentDir, options_.seed, options_.level},
                                           std::move(backends));
  const bool started =
      options_.play ? session_->StartLevel(*options_.play, error) : session_->Start(options_.scene, error);
  if (!started) return false;
  player_ = std::make_unique<ScriptPlayer>(*script_, *session_, log_);
  if (host_) player_->SetHostSender([this](const std::string& text) { return host_->SendToGame(text); });
  // Only sets a flag, so the frame in progress runs to its end, dumps included.
  engine::Application::SetQuitHandler([this](int) { quitAsked_ = true; });
  if (!player_->Check(error)) {
    error = options_.inputScript + ": " + error;
    return false;
  }
  return true;
}

// The counter goes up first, so the first frame is 1, as in scripts. Host replies arrive before
// the script's events. If an event fails, neither the step nor the dumps run.
bool ScriptedRun::Frame(float delta, std::string& error) {
  ++frame_;
  if (host_) host_->Pump(delta);
  bool ok = player_->BeforeFrame(frame_, error);
  if (ok) session_->engine().Step(delta);
  ok = ok && player_->AfterFrame(frame_, error);
  if (!ok) error = options_.inputScript + ": " + error;
  return ok;
}

bool ScriptedRun::RunFrames(std::string& error) {
  const int last = options_.frames.value_or(AppOptions::kDefaultFrames);
  WarnOfEventsAfter(last);
  // The game's own quit ends the run after its frame, as the program would end.
  while (frame_ < last && !quitAsked_) {
    if (!Frame(kFixedStep, error)) return false;
  }
  return true;
}

void ScriptedRun::WarnOfEventsAfter(int lastFrame) {
  const std::vector<ScriptEvent>& events = script_->events();
  // Events are sorted by frame, so everything from the first late one on is late: with frames 10,
  // 50, 70 and 90 and a last frame of 60, two are reported.
  auto late =
      std::find_if(events.begin(), events.end(), [lastFrame](const ScriptEvent& e) { return e.frame > lastFrame; });
  if (late == events.end()) return;
  engine::Log::Warning(options_.inputScript + ": " + std::to_string(events.end() - late) +
                       " events come after the last frame (" + std::to_string(lastFrame) +
                       ") and are not played; the first is on line " + std::to_string(late->line));
}

// A failed dump returns before the summary is printed. The summary counts frames really run, which
// may be fewer than asked for.
bool ScriptedRun::Finish(std::string& error) {
  if (!options_.dumpState.empty() && !WriteStateDump(*session_, log_.Lines(), options_.dumpState, error)) return false;
  std::printf("evac: ran %d frames of scene \"%s\" (seed %llu): %zu warnings, %zu errors\n", frame_,
              engine::PrintableLine(session_->engine().scenes().activeSceneName()).c_str(),
              static_cast<unsigned long long>(options_.seed), log_.Count(engine::LogLevel::Warning),
              log_.Count(engine::LogLevel::Error));
  return true;
}

}  // namespace evacapp
