/*
 * Runs the autopilot from the command line and turns the result into an exit code. A single run
 * checks the level, starts the session, plays, writes the optional state dump and only then prints
 * its result line, so a failed dump leaves no result line.
 */
#include "app/autoplay/autoplay_app.h"

#include <cstdio>
#include <memory>

#include "app/automation/app_output.h"
#include "app/automation/state_dump.h"
#include "app/autoplay/autoplay_run.h"
#include "app/autoplay/soak_run.h"
#include "app/headless/headless_screen.h"
#include "app/session/prefs_opener.h"

namespace evacapp {

int RunAutoplay(const AppOptions& options, engine::ImageSource images) {
  // One of the two options must be set: play is dereferenced without a test when level is absent.
  const int level = options.level ? *options.level : *options.play;
  AutoplayRun run(options);
  if (!run.HasLevel(level)) {
    PrintFailure("option --level: there is no level " + std::to_string(level) + " in the content");
    return 2;
  }
  std::string error;
  SessionBackends backends{OpenPrefs(options.prefsPath), nullptr, std::move(images),
                           std::make_unique<HeadlessScreen>()};
  if (!run.Start(std::move(backends), level, error)) {
    PrintFailure(error);
    return run.badCommand() ? 2 : 1;
  }
  // Without a frame count the limit is the time limit in seconds at 60 frames each.
  const int frames = options.frames.value_or(AutoplayRun::kTimeLimitSeconds * 60);
  const AutoplayRun::Outcome outcome = run.PlayLevel(level, frames);
  if (!options.dumpState.empty() && !WriteStateDump(run.session(), run.log().Lines(), options.dumpState, error)) {
    PrintFailure(error);
    return 1;
  }
  std::printf("%s\n", AutoplayRun::Line(outcome, options.seed).c_str());
  return 0;
}

int RunSoak(const AppOptions& options, engine::ImageSource images) {
  SoakRun run(options);
  return run.Run(std::move(images));
}

}  // namespace evacapp
