#include <cstdio>
#include <string>
#include <vector>

#include "app/automation/app_options.h"
#include "app/headless/headless_app.h"
#ifdef EVAC_DESKTOP
#include "app/desktop/desktop_app.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  evacapp::ParsedOptions parsed = evacapp::ParseAppOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "evac: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(evacapp::AppUsage(), stdout);
    return 0;
  }
#ifdef EVAC_DESKTOP
  if (!parsed.options.headless) return evacapp::RunDesktop(parsed.options);
  return evacapp::RunHeadless(parsed.options, evacapp::BakedArt());
#else
  return evacapp::RunHeadless(parsed.options, {});
#endif
}
