/*
 * Turns JSON Lines text into a list of events sorted by frame. Parse hands each non-blank line to
 * ReadEvent, which finds the one kind key on it, refuses stray fields and lets ReadKind fill in
 * the event. The helpers report a bad line by throwing BadLine, which Parse catches and turns into
 * one numbered error, so the first bad line rejects the whole script. Load wraps Parse with file
 * reading and records the folder that dump names are relative to. EventsAt searches by bisection
 * and so depends on the sort done at the end of Parse.
 */
#include "app/automation/input_script.h"

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/json_reader.h"
#include "platform/log/printable_text.h"

namespace evacapp {
namespace {

using nlohmann::json;

// Each key here needs an entry in ExtraFields, whose at() would otherwise throw something Parse
// doesn't catch, and a branch in ReadKind, which takes any kind it has no branch for as a dump.
constexpr std::array<const char*, 7> kKindKeys = {"axis", "button", "key", "tap", "call", "dump", "host"};

// Throws the reason a line is bad; Parse adds the line number.
struct BadLine {
  std::string reason;
};

using engine::Quoted;

// The fields each kind of event reads besides "frame" and its own key. Anything else is a
// typo ("Arg" for "arg") that would otherwise change the event without a word.
const std::map<std::string, std::vector<std::string>, std::less<>>& ExtraFields() {
  static const std::map<std::string, std::vector<std::string>, std::less<>> fields = {
      {"axis", {"value"}},         {"button", {"state"}}, {"key", {"state"}}, {"tap", {}},
      {"call", {"object", "arg"}}, {"dump", {}},          {"host", {}},
  };
  return fields;
}

// Expects kind to come from kKindKeys. A "tap" line with "state" is refused, for example, because
// tap has no extra fields.
void RefuseUnknownFields(const json& line, const std::string& kind) {
  const std::vector<std::string>& extra = ExtraFields().at(kind);
  for (const auto& [key, value] : line.items()) {
    if (key == "frame" || key == kind || std::find(extra.begin(), extra.end(), key) != extra.end()) continue;
    throw BadLine{"unknown field " + Quoted(key) + " in a \"" + kind + "\" event"};
  }
}

// Takes the type test as a member pointer, so one helper serves strings, numbers and arrays.
// contains runs first because reading a missing key of a const json is undefined. The result
// refers into line and lives only as long as it does.
const json& Need(const json& line, const char* key, bool (json::*is)() const noexcept, const char* what) {
  if (!line.contains(key) || !(line[key].*is)()) throw BadLine{std::string("\"") + key + "\" must be " + what};
  return line[key];
}

bool ReadState(const json& line) {
  std::string state = Need(line, "state", &json::is_string, "\"down\" or \"up\"").get<std::string>();
  if (state != "down" && state != "up") throw BadLine{"\"state\" must be \"down\" or \"up\""};
  return state == "down";
}

std::string ReadName(const json& line, const char* key) {
  std::string name = Need(line, key, &json::is_string, "a name").get<std::string>();
  if (name.empty()) throw BadLine{std::string("\"") + key + "\" must not be empty"};
  return name;
}

// A dump may only land inside the script's folder: a relative path that never climbs out.
std::string ReadDumpName(const json& line) {
  std::string name = ReadName(line, "dump");
  std::filesystem::path path(name);
  bool climbs = false;
  // Normalizing first lets inner steps cancel out: "a/../b.json" becomes "b.json" and passes,
  // while "a/../../b.json" becomes "../b.json" and is refused.
  for (const auto& part : path.lexically_normal()) climbs = climbs || part == "..";
  // The root name is tested as well because a Windows path such as "C:x.json" has a drive yet
  // isn't absolute.
  if (path.is_absolute() || path.has_root_name() || climbs) {
    throw BadLine{"\"dump\" must be a file name inside the script's folder, got " + Quoted(name)};
  }
  return name;
}

// The JSON type picks the argument's type: 2 is passed as an int, 2.0 as a float. A missing "arg"
// gives an empty argument, but an explicit null is an error.
engine::MethodArg ReadArg(const json& line) {
  if (!line.contains("arg")) return {};
  const json& arg = line["arg"];
  if (arg.is_boolean()) return arg.get<bool>();
  if (arg.is_number_integer()) {
    // Compared as a double because a large unsigned value would wrap in a signed integer:
    // 18446744073709551615 would turn into -1 and pass. A double holds each 32-bit integer
    // exactly, so the limits stay sharp.
    double value = arg.get<double>();
    if (value < INT32_MIN || value > INT32_MAX) throw BadLine{"\"arg\" is out of range"};
    return static_cast<int>(arg.get<std::int64_t>());
  }
  if (arg.is_number_float()) return arg.get<float>();
  if (arg.is_string()) return arg.get<std::string>();
  throw BadLine{"\"arg\" must be a bool, number or string"};
}

void ReadKind(const json& line, const std::string& kind, ScriptEvent& event) {
  using Kind = ScriptEvent::Kind;
  if (kind == "axis") {
    event.kind = Kind::Axis;
    event.name = ReadName(line, "axis");
    double value = Need(line, "value", &json::is_number, "a number from -1 to 1").get<double>();
    // Tested before narrowing to float, so a value just above 1 can't round down to 1 and slip
    // through.
    if (value < -1.0 || value > 1.0) throw BadLine{"\"value\" must be a number from -1 to 1"};
    event.value = static_cast<float>(value);
  } else if (kind == "button") {
    event.kind = Kind::Button;
    event.name = ReadName(line, "button");
    event.down = ReadState(line);
  } else if (kind == "key") {
    event.kind = Kind::Key;
    event.name = ReadName(line, "key");
    std::optional<engine::KeyCode> key = engine::KeyFromName(event.name);
    if (!key) throw BadLine{"unknown key " + Quoted(event.name)};
    event.key = *key;
    event.down = ReadState(line);
  } else if (kind == "tap") {
    event.kind = Kind::Tap;
    const json& tap = Need(line, "tap", &json::is_array, "[x, y] in screen pixels");
    // The size test must come first, as the element tests index into the array.
    if (tap.size() != 2 || !tap[0].is_number() || !tap[1].is_number())
      throw BadLine{"\"tap\" must be [x, y] in screen pixels"};
    event.point = {tap[0].get<float>(), tap[1].get<float>()};
  } else if (kind == "call") {
    event.kind = Kind::Call;
    event.name = ReadName(line, "call");
    // The last dot splits the name, so "A.B.Go" means operation "Go" of type "A.B". Refusing ".Go"
    // and "Menu." guarantees two non-empty halves, which the script player relies on when it
    // splits the name again.
    size_t dot = event.name.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == event.name.size()) {
      throw BadLine{"\"call\" must be \"Type.Operation\", got " + Quoted(event.name)};
    }
    if (line.contains("object")) event.object = ReadName(line, "object");
    event.arg = ReadArg(line);
  } else if (kind == "host") {
    // Any text at all: the point is to hand the game what a host might send, bad or good.
    event.kind = Kind::Host;
    event.name = Need(line, "host", &json::is_string, "the text of a host message").get<std::string>();
  } else {
    event.kind = Kind::Dump;
    event.name = ReadDumpName(line);
  }
}

ScriptEvent ReadEvent(const std::string& text) {
  std::string error;
  std::optional<json> parsed = engine::JsonReader::Parse(text, error);
  if (!parsed) throw BadLine{error};
  const json& line = *parsed;
  if (!line.is_object()) throw BadLine{"expected a JSON object"};
  ScriptEvent event;
  const json& frame = Need(line, "frame", &json::is_number_integer, "a frame number from 1");
  // An unsigned value too big for int64 turns negative here and fails the lower bound, so the cast
  // to int below can't overflow.
  if (frame.get<std::int64_t>() < 1 || frame.get<std::int64_t>() > INT32_MAX)
    throw BadLine{"\"frame\" must be a frame number from 1"};
  event.frame = frame.get<int>();
  std::string kind;
  // Goes through all the kinds instead of stopping at the first, so a line with both "axis" and
  // "button" is refused rather than half read.
  for (const char* key : kKindKeys) {
    if (!line.contains(key)) continue;
    if (!kind.empty()) throw BadLine{"one event per line: both \"" + kind + "\" and \"" + key + "\""};
    kind = key;
  }
  if (kind.empty()) throw BadLine{"no event: expected one of axis, button, key, tap, call, dump, host"};
  RefuseUnknownFields(line, kind);
  ReadKind(line, kind, event);
  return event;
}

// equal_range compares in both directions, event to frame and frame to event, so both overloads
// are needed.
struct ByFrame {
  bool operator()(const ScriptEvent& event, int frame) const { return event.frame < frame; }
  bool operator()(int frame, const ScriptEvent& event) const { return frame < event.frame; }
};

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // getline leaves the carriage return of a Windows line ending in place.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped lines still advance number, so errors match what an editor shows.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    try {
      ScriptEvent event = ReadEvent(line);
      event.line = number;
      script.events_.push_back(std::move(event));
    } catch (const BadLine& bad) {
      error = "input line " + std::to_string(number) + ": " + bad.reason;
      return std::nullopt;
    } catch (const json::exception&) {
      error = "input line " + std::to_string(number) + ": a value has the wrong type";
      return std::nullopt;
    }
  }
  // Lines may come in any frame order. The sort must be stable so that events of one frame keep
  // file order, such as a button's "down" before its "up".
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
  std::error_code status;
  // Tested separately because some systems let a folder be opened as a stream. With the error code
  // the call doesn't throw; a missing path gives false and fails at the open below.
  if (std::filesystem::is_directory(path, status)) {
    error = "input script " + path + " is a folder, not a file";
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "input script " + path + " cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file copies nothing and leaves text empty, which parses as a valid script without
  // events.
  text << file.rdbuf();
  std::optional<InputScript> script = Parse(text.str(), error);
  if (!script) {
    error = path + ": " + error;
    return std::nullopt;
  }
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare file name has no parent path, so its folder is the working directory.
  script->folder_ = folder.empty() ? "." : folder.string();
  return script;
}

// The span points into events_, so it is valid only while this script lives unchanged. A frame
// without events gives an empty span.
std::span<const ScriptEvent> InputScript::EventsAt(int frame) const {
  auto [first, last] = std::equal_range(events_.begin(), events_.end(), frame, ByFrame{});
  return {events_.data() + (first - events_.begin()), static_cast<size_t>(last - first)};
}

}  // namespace evacapp
