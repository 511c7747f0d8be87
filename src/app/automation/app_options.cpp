/*
 * Turns the argument list into an AppOptions or one error line. ParseAppOptions walks the
 * arguments once: flags are set in the loop, and other options go through the ValueOptions()
 * table, whose setters check the value and write the field. The first bad argument ends the walk.
 * Rules between options wait for Conflicts, which runs after the whole line has been read and
 * hands the autopilot's rules to AutoplayConflicts.
 */
#include "app/automation/app_options.h"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>

#include "platform/log/printable_text.h"

namespace evacapp {
namespace {

// Accepts the text only if the number uses all of it: "12x" stops at the x and is refused, as are
// "+5", " 5" and a value too large for T. A refused "12x" has already stored 12 in out, which is
// why the int setters parse into a local first.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Shared by --level and --play. Returns the problem text, or an empty string once the field is
// set.
std::string SetLevel(std::optional<int>& field, const std::string& value) {
  int level = 0;
  if (!ParseNumber(value, level) || level < 1) return "expects a level number from 1";
  field = level;
  return {};
}

// The autopilot is the input and chooses the scenes itself.
std::string AutoplayConflicts(const AppOptions& options) {
  const bool autopilot = options.autoplay || options.soak;
  // Tested before the early return below, since it is the one rule here for runs without the
  // autopilot.
  if (!options.loadout.empty() && !autopilot) return "option --loadout arms the autopilot; add --autoplay or --soak";
  if (!autopilot) return {};
  if (!options.headless) return "the autopilot plays in the headless app; add --headless";
  if (options.autoplay && options.soak) return "options --autoplay and --soak are two kinds of run; choose one";
  if (!options.inputScript.empty()) return "the autopilot plays by itself; leave out --input";
  if (!options.scene.empty()) return "the autopilot opens the level scene itself; leave out --scene";
  if (options.soak && (options.level || options.play))
    return "option --soak chooses the levels itself; leave out --level";
  // With the next line this asks for exactly one of --level and --play: "--autoplay --play 3"
  // passes, while giving neither or both is refused.
  if (options.autoplay && !options.level && !options.play) return "option --autoplay needs --level N";
  if (options.autoplay && options.level && options.play) return "option --autoplay takes one level; leave out --play";
  return {};
}

// Pairs that cannot both be honoured. --play chooses both the first scene and the level, so
// neither may be given beside it.
std::string Conflicts(const AppOptions& options) {
  if (options.headless && !options.screenshot.empty()) {
    return "option --screenshot draws with the desktop app; leave out --headless";
  }
  // True when either host file option is given without --host.
  if (options.host.empty() && !(options.hostConfig.empty() && options.hostLog.empty())) {
    return "options --host-config and --host-log set up the simulated host; add --host sim";
  }
  if (std::string autoplay = AutoplayConflicts(options); !autoplay.empty()) return autoplay;
  if (!options.play) return {};
  if (!options.scene.empty()) return "option --play opens the level scene itself; leave out --scene";
  if (options.level) return "option --play sets the level itself; leave out --level";
  return {};
}

using ValueSetter = std::function<std::string(AppOptions&, const std::string&)>;

// Empty text is refused because an empty field means "not given" to the conflict checks and to the
// defaults.
std::string SetText(std::string AppOptions::*field, AppOptions& options, const std::string& value) {
  if (value.empty()) return "needs a non-empty value";
  options.*field = value;
  return {};
}

// Each setter returns an empty string on success, or the end of a sentence that begins "option
// --name". The transparent std::less<> lets find() take a string_view without building a string.
const std::map<std::string, ValueSetter, std::less<>>& ValueOptions() {
  static const std::map<std::string, ValueSetter, std::less<>> table = {
      {"--scene", [](AppOptions& o, const std::string& v) { return SetText(&AppOptions::scene, o, v); }},
      {"--prefs", [](AppOptions& o, const std::string& v) { return SetText(&AppOptions::prefsPath, o, v); }},
      {"--content", [](AppOptions& o, const std::string& v) { return SetText(&AppOptions::contentDir, o, v); }},
      {"--input", [](AppOptions& o, const std::string& v) { return SetText(&AppOptions::inputScript, o, v); }},
      {"--dump-state", [](AppOptions& o, const std::string& v) { return SetText(&AppOptions::dumpState, o, v); }},
      {"--screenshot", [](AppOptions& o, const std::string& v) { return SetText(&AppOptions::screenshot, o, v); }},
      {"--host",
       [](AppOptions& o, const std::string& v) -> std::string {
         if (v != "sim") return "expects sim (the simulated Android host)";
         o.host = v;
         return {};
       }},
      {"--host-config", [](AppOptions& o, const std::string& v) { return SetText(&AppOptions::hostConfig, o, v); }},
      {"--host-log", [](AppOptions& o, const std::string& v) { return SetText(&AppOptions::hostLog, o, v); }},
      {"--level", [](AppOptions& o, const std::string& v) { return SetLevel(o.level, v); }},
      {"--loadout", [](AppOptions& o, const std::string& v) { return SetText(&AppOptions::loadout, o, v); }},
      {"--soak",
       [](AppOptions& o, const std::string& v) -> std::string {
         int levels = 0;
         if (!ParseNumber(v, levels) || levels < 1) return "expects a level count from 1";
         o.soak = levels;
         return {};
       }},
      {"--play", [](AppOptions& o, const std::string& v) { return SetLevel(o.play, v); }},
      {"--frames",
       [](AppOptions& o, const std::string& v) -> std::string {
         int frames = 0;
         if (!ParseNumber(v, frames) || frames < 1) return "expects a frame count from 1";
         o.frames = frames;
         return {};
       }},
      {"--seed",
       [](AppOptions& o, const std::string& v) -> std::string {
         // The seed is unsigned, so from_chars refuses a minus sign, and 0 is a valid seed.
         if (!ParseNumber(v, o.seed)) return "expects a whole number from 0";
         return {};
       }},
  };
  return table;
}

}  // namespace

// A repeated option keeps its last value: "--level 2 --level 5" gives 5. --help does not stop the
// walk, so help can be true while error is also set.
ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg == "--headless") {
      parsed.options.headless = true;
      continue;
    }
    if (arg == "--autoplay") {
      parsed.options.autoplay = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      parsed.options.help = true;
      continue;
    }
    auto option = ValueOptions().find(arg);
    if (option == ValueOptions().end()) {
      parsed.error = "unknown option " + engine::PrintableLine(arg, engine::kMaxExcerptBytes) + " (see --help)";
      return parsed;
    }
    // Catches an option that comes last, before the setter call reads the next argument.
    if (i + 1 >= args.size()) {
      parsed.error = "option " + std::string(arg) + " needs a value";
      return parsed;
    }
    // Whatever follows is taken as the value, even if it looks like an option: "--scene
    // --headless" names a scene "--headless". The increment also leaves i on the value, which the
    // error line then quotes.
    std::string problem = option->second(parsed.options, args[++i]);
    if (!problem.empty()) {
      parsed.error = "option " + std::string(arg) + " " + problem + ", got " + engine::Quoted(args[i]);
      return parsed;
    }
  }
  // Checked only after the last argument, so the order of options on the command line does not
  // matter.
  parsed.error = Conflicts(parsed.options);
  return parsed;
}

// This text is not generated from ValueOptions(), so a new option has to be added here as well.
const char* AppUsage() {
  return "usage: evac [--headless] [--scene NAME] [--level N] [--play N] [--frames N] [--seed S]\n"
         "            [--prefs PATH|:memory:] [--content DIR] [--input FILE.jsonl]\n"
         "            [--dump-state FILE.json] [--screenshot FILE.png]\n"
         "            [--host sim [--host-config FILE.json] [--host-log FILE.jsonl]]\n"
         "       evac --headless --autoplay --level N [--seed S] [--loadout GUN_A,GUN_B] [--frames N]\n"
         "       evac --headless --soak N [--seed S] [--prefs PATH|:memory:]\n";
}

}  // namespace evacapp
