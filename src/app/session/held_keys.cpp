/*
 * Counts the sources holding each key; a change of count updates the key itself, then any named
 * button bound to it.
 */
#include "app/session/held_keys.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/input/input_system.h"

namespace evacapp {
namespace {

using engine::KeyCode;

struct KeyBinding {
  KeyCode key;
  const char* button;  // the named button the key also holds
};

constexpr std::array<KeyBinding, 3> kKeyBindings = {{
    {KeyCode::J, "Shoot"},
    {KeyCode::Space, "Shoot"},
    {KeyCode::K, "Melee"},
}};

}  // namespace

void HeldKeys::Set(KeyCode key, bool down, engine::InputSystem& input) {
  int& count = held_[key];
  // Floored at zero, so a release arriving after Clear cannot cancel the next press.
  count = std::max(0, count + (down ? 1 : -1));
  input.SetKey(key, count > 0);
  for (const KeyBinding& binding : kKeyBindings) {
    if (binding.key != key) continue;
    bool anyHeld = false;
    for (const KeyBinding& other : kKeyBindings) {
      // With J and Space both down, letting go of J leaves Space at 1, so "Shoot" stays held.
      if (std::string_view(other.button) == binding.button) anyHeld = anyHeld || held_[other.key] > 0;
    }
    input.SetDeviceButton(binding.button, anyHeld);
  }
}

}  // namespace evacapp
