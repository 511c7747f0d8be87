#pragma once
// InputScript: the scripted input of the automation interface, JSON Lines, one event per
// line, each applied at the start of its frame (frames count from 1).
//
//   {"frame": 30, "axis": "Horizontal", "value": 1}
//   {"frame": 30, "button": "Shoot", "state": "down"}
//   {"frame": 30, "key": "Escape", "state": "down"}
//   {"frame": 30, "tap": [640, 360]}
//   {"frame": 30, "call": "MenuManager.BeginGame", "object": "Menu", "arg": 2}
//   {"frame": 90, "dump": "state-90.json"}
//   {"frame": 40, "host": "{\"type\":7,\"msg\":\"1\"}"}
//
// A host line hands its text to the game as a message from the Android host. Blank lines
// are skipped. The file is untrusted: every problem is one error naming the
// line, and a dump may only name a file inside the script's own folder.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/math/vec2.h"
#include "platform/object/method_registry.h"

namespace evacapp {

struct ScriptEvent {
  enum class Kind { Axis, Button, Key, Tap, Call, Dump, Host };

  int line = 0;
  int frame = 0;
  Kind kind = Kind::Axis;
  std::string name;    ///< axis, button or "Type.Operation"; dump file name; host text
  float value = 0.0f;  ///< axis value
  bool down = false;   ///< button and key state
  engine::KeyCode key = engine::KeyCode::None;
  engine::Vec2 point;     ///< tap, screen pixels
  std::string object;     ///< call target's object name, empty for the first of its type
  engine::MethodArg arg;  ///< call argument, none when absent
};

class InputScript {
 public:
  /// Parses the script text; on failure error names the line, as "input line N: ...".
  static std::optional<InputScript> Parse(const std::string& text, std::string& error);
  /// Reads and parses a file; error also covers a file that cannot be read.
  static std::optional<InputScript> Load(const std::string& path, std::string& error);

  /// Events of a frame in file order.
  std::span<const ScriptEvent> EventsAt(int frame) const;
  const std::vector<ScriptEvent>& events() const { return events_; }
  /// Folder that dump names are relative to.
  const std::string& folder() const { return folder_; }

 private:
  std::vector<ScriptEvent> events_;
  std::string folder_ = ".";
};

}  // namespace evacapp
