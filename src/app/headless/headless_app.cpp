#include "app/headless/headless_app.h"

#include <cstdio>
#include <memory>

#include "app/automation/scripted_run.h"
#include "app/headless/headless_screen.h"
#include "app/session/prefs_opener.h"

namespace evacapp {

int RunHeadless(const AppOptions& options, engine::ImageSource images) {
  ScriptedRun run(options);
  std::string error;
  bool ok = run.Start({OpenPrefs(options.prefsPath), nullptr, std::move(images), std::make_unique<HeadlessScreen>()},
                      error) &&
            run.RunFrames(error) && run.Finish(error);
  if (!ok) std::fprintf(stderr, "evac: %s\n", error.c_str());
  return ok ? 0 : 1;
}

}  // namespace evacapp
