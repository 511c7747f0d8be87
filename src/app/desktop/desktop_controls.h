#pragma once
// DesktopControls: the keyboard, mouse, touch screen and gamepad of a computer, fed to the
// engine's input. Keys go in as themselves; some also hold a named button:
//
//   arrows / WASD  move (the input system's own axes)   J or Space  "Shoot"
//   K              "Melee"                               G grenade, H rocket, Q next gun
//   Escape         back / pause                          F11 fullscreen (the window's)
//
// Keys reach on-screen buttons through their shortcut keys (content), so R stays free
// for the developer's reload. A gamepad's left stick moves; its buttons stand in for keys:
// A shoots (J), X melees (K), Y next gun (Q), LB grenade (G), RB rocket (H), Start pause
// (Escape), the D-pad is the arrows. In the menus the stick and D-pad move the focus, A
// presses ("Submit") and B goes back ("Cancel").
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>
#include <span>
#include <string>

#include "app/session/held_keys.h"
#include "platform/input/key_code.h"

namespace engine {
class InputSystem;
}

namespace evacapp {

struct PadBinding {
  SDL_GameControllerButton button;
  engine::KeyCode key;  ///< the key the pad button stands in for
};

class DesktopControls {
 public:
  static std::span<const PadBinding> PadBindings();

  /// Feeds one SDL event; pixelScale turns window points into screen pixels.
  void Handle(const SDL_Event& event, engine::InputSystem& input, float pixelScale, int screenWidth, int screenHeight);
  /// Lets go of everything held (the window lost focus).
  void ReleaseAll(engine::InputSystem& input);

 private:
  void SetKey(engine::KeyCode key, bool down, engine::InputSystem& input);
  void HandlePad(const SDL_Event& event, engine::InputSystem& input);

  HeldKeys keys_;  // the keyboard and the pads
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace evacapp
