/*
 * Runs the game without a window, handing autoplay and soak runs to their own functions and
 * driving the rest through one ScriptedRun.
 */
#include "app/headless/headless_app.h"

#include <memory>

#include "app/automation/app_output.h"
#include "app/automation/scripted_run.h"
#include "app/autoplay/autoplay_app.h"
#include "app/headless/headless_screen.h"
#include "app/session/prefs_opener.h"

namespace evacapp {

int RunHeadless(const AppOptions& options, engine::ImageSource images) {
  if (options.autoplay) return RunAutoplay(options, std::move(images));
  if (options.soak) return RunSoak(options, std::move(images));
  ScriptedRun run(options);
  std::string error;
  // The chain stops at the first failing step, so error holds that step's reason.
  bool ok = run.Start({OpenPrefs(options.prefsPath), nullptr, std::move(images), std::make_unique<HeadlessScreen>()},
                      error) &&
            run.RunFrames(error) && run.Finish(error);
  if (!ok) PrintFailure(error);
  return ok ? 0 : 1;
}

}  // namespace evacapp
