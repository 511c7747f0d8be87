/*
 * Turns a key position into the engine's key with no state: contiguous runs of keys are shifted by
 * their distance from the run's first key, and the rest go through a switch.
 */
#include "backend/sdl/sdl_key_map.h"

namespace engine {
namespace {

constexpr int kLetters = 26;
constexpr int kFunctionKeys = 12;

// Does no range check, so callers test the bounds first. It relies on KeyCode listing each run in
// SDL's order without gaps: scancode D is 3 past A, giving KeyCode::A + 3.
KeyCode Offset(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

}  // namespace

KeyCode KeyFromScancode(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode < SDL_SCANCODE_A + kLetters) {
    return Offset(KeyCode::A, scancode - SDL_SCANCODE_A);
  }
  // SDL orders the digit row 1..9 then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return Offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode < SDL_SCANCODE_F1 + kFunctionKeys) {
    return Offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
  }
  switch (scancode) {
    // Handled apart from 1 to 9, since an offset of 9 from Alpha1 would run past Alpha9.
    case SDL_SCANCODE_0:
      return KeyCode::Alpha0;
    case SDL_SCANCODE_ESCAPE:
      return KeyCode::Escape;
    case SDL_SCANCODE_SPACE:
      return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
      return KeyCode::Return;
    // Shares Return with the main Enter key, so callers cannot tell the two apart.
    case SDL_SCANCODE_KP_ENTER:
      return KeyCode::Return;
    case SDL_SCANCODE_BACKSPACE:
      return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
      return KeyCode::Tab;
    case SDL_SCANCODE_LCTRL:
      return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return KeyCode::RightControl;
    case SDL_SCANCODE_LSHIFT:
      return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return KeyCode::RightShift;
    case SDL_SCANCODE_LALT:
      return KeyCode::LeftAlt;
    case SDL_SCANCODE_UP:
      return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
      return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
      return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::RightArrow;
    // Right Alt and the keypad digits also end here.
    default:
      return KeyCode::None;
  }
}

}  // namespace engine
