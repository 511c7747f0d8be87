/*
 * Parses the command line and picks the app to run, with the choice narrowed at build time by
 * EVAC_DESKTOP and EVAC_WEB. Bad options end with exit code 2 before an app starts.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/automation/app_options.h"
#include "app/automation/app_output.h"
#include "app/headless/headless_app.h"
#ifdef EVAC_DESKTOP
#include "app/desktop/desktop_app.h"
#endif
#ifdef EVAC_WEB
#include "app/web/browser/web_app.h"
#endif

int main(int argc, char** argv) {
  // Skips the program name in argv[0].
  std::vector<std::string> args(argv + 1, argv + argc);
  evacapp::ParsedOptions parsed = evacapp::ParseAppOptions(args);
  if (!parsed.error.empty()) {
    evacapp::PrintFailure(parsed.error);
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(evacapp::AppUsage(), stdout);
    return 0;
  }
#ifdef EVAC_DESKTOP
  if (!parsed.options.headless) return evacapp::RunDesktop(parsed.options);
  // Nothing is painted here, so the image sizes are enough.
  return evacapp::RunHeadless(parsed.options, evacapp::BakedArtSizes());
#else
  if (!parsed.options.screenshot.empty()) {
    evacapp::PrintFailure("option --screenshot draws with the desktop app, which this build does not have");
    return 2;
  }
#ifdef EVAC_WEB
  if (!parsed.options.headless) return evacapp::RunWeb(parsed.options);
#endif
  return evacapp::RunHeadless(parsed.options, {});
#endif
}
