#include "app/headless/headless_app.h"

#include <cstdio>
#include <optional>

#include "app/automation/input_script.h"
#include "app/automation/script_player.h"
#include "app/automation/state_dump.h"
#include "app/session/game_session.h"
#include "app/session/prefs_opener.h"
#include "platform/log/log.h"

namespace evacapp {
namespace {

constexpr float kStep = 1.0f / 60.0f;

int Fail(const std::string& reason) {
  std::fprintf(stderr, "evac: %s\n", reason.c_str());
  return 1;
}

}  // namespace

int RunHeadless(const AppOptions& options) {
  engine::LogCapture log;
  std::string error;
  std::optional<InputScript> script = InputScript{};
  if (!options.inputScript.empty()) script = InputScript::Load(options.inputScript, error);
  if (!script) return Fail(error);

  GameSession session({options.contentDir, options.seed, options.level}, {OpenPrefs(options.prefsPath), nullptr});
  if (!session.Start(options.scene, error)) return Fail(error);
  ScriptPlayer player(*script, session, log);
  if (!player.Check(error)) return Fail(options.inputScript + ": " + error);

  for (int frame = 1; frame <= options.frames; ++frame) {
    if (!player.BeforeFrame(frame, error)) return Fail(options.inputScript + ": " + error);
    session.engine().Step(kStep);
    if (!player.AfterFrame(frame, error)) return Fail(options.inputScript + ": " + error);
  }
  if (!options.dumpState.empty() && !WriteStateDump(session, log.Lines(), options.dumpState, error)) return Fail(error);
  std::printf("evac: ran %d frames of scene \"%s\" (seed %llu): %zu warnings, %zu errors\n", options.frames,
              session.engine().scenes().activeSceneName().c_str(), static_cast<unsigned long long>(options.seed),
              log.Count(engine::LogLevel::Warning), log.Count(engine::LogLevel::Error));
  return 0;
}

}  // namespace evacapp
