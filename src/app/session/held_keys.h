#pragma once
// HeldKeys: device keys fed to the engine's input from several sources at once (keyboard,
// gamepad, a touch layer), each key held until its last source lets go. Some keys also hold
// a named button:
//
//   J or Space  "Shoot"        K  "Melee"
#include <map>

#include "platform/input/key_code.h"

namespace engine {
class InputSystem;
}

namespace evacapp {

class HeldKeys {
 public:
  /// One source presses (down) or lets go of key.
  void Set(engine::KeyCode key, bool down, engine::InputSystem& input);
  /// Forgets every source; the input itself is the caller's to release.
  void Clear() { held_.clear(); }

 private:
  std::map<engine::KeyCode, int> held_;  // sources holding each key
};

}  // namespace evacapp
