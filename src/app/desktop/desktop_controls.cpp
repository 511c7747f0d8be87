/*
 * Translates SDL events into the engine's input: keys, pointers, axes and named buttons. Handle
 * takes one event at a time and passes whatever is not keyboard, mouse or touch on to HandlePad.
 * Keyboard and pad keys both go through SetKey into the one keys_, so a pad button reaches the
 * input as the key it stands for. pads_ holds the opened controllers from their added event to
 * their removed event.
 */
#include "app/desktop/desktop_controls.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "backend/sdl/sdl_key_map.h"
#include "platform/input/input_system.h"

namespace evacapp {
namespace {

using engine::KeyCode;

constexpr std::array<PadBinding, 10> kPadBindings = {{
    {SDL_CONTROLLER_BUTTON_A, KeyCode::J},
    {SDL_CONTROLLER_BUTTON_X, KeyCode::K},
    {SDL_CONTROLLER_BUTTON_Y, KeyCode::Q},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::G},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::H},
    {SDL_CONTROLLER_BUTTON_START, KeyCode::Escape},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LeftArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::RightArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::UpArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::DownArrow},
}};

// The menus' confirm and back; A also shoots through its key.
struct PadButton {
  SDL_GameControllerButton button;
  const char* name;
};

constexpr std::array<PadButton, 2> kPadButtons = {{
    {SDL_CONTROLLER_BUTTON_A, "Submit"},
    {SDL_CONTROLLER_BUTTON_B, "Cancel"},
}};

constexpr float kStickDeadZone = 0.2f;

// Scales a raw axis to -1..1 and drops small drift. 6000 gives 0.18 and so 0, 16384 gives about
// 0.5, and -32768 gives slightly less than -1, which the clamp corrects. Values past the dead zone
// are not rescaled, so the output jumps from 0 to about 0.2.
float StickValue(Sint16 raw) {
  float value = static_cast<float>(raw) / 32767.0f;
  if (std::fabs(value) < kStickDeadZone) return 0.0f;
  return std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

std::span<const PadBinding> DesktopControls::PadBindings() { return kPadBindings; }

void DesktopControls::SetKey(KeyCode key, bool down, engine::InputSystem& input) { keys_.Set(key, down, input); }

void DesktopControls::Handle(const SDL_Event& event, engine::InputSystem& input, float pixelScale, int screenWidth,
                             int screenHeight) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return;
      KeyCode key = engine::KeyFromScancode(event.key.keysym.scancode);
      if (key != KeyCode::None) SetKey(key, event.type == SDL_KEYDOWN, input);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;  // the touch itself arrives as a finger
      // Window points to screen pixels: at a pixelScale of 2, x 300 becomes 600.
      engine::Vec2 at{static_cast<float>(event.button.x) * pixelScale, static_cast<float>(event.button.y) * pixelScale};
      if (event.type == SDL_MOUSEMOTION) {
        at = {static_cast<float>(event.motion.x) * pixelScale, static_cast<float>(event.motion.y) * pixelScale};
        input.PointerMove(at);
      } else if (event.button.button == SDL_BUTTON_LEFT) {
        event.type == SDL_MOUSEBUTTONDOWN ? input.PointerDown(at) : input.PointerUp(at);
      }
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // SDL gives finger positions as fractions, so 0.5 on a 1280 wide screen is 640.
      engine::Vec2 at{event.tfinger.x * static_cast<float>(screenWidth),
                      event.tfinger.y * static_cast<float>(screenHeight)};
      // Finger ids start at 1 so that they never meet the mouse's pointer 0.
      int id = static_cast<int>(event.tfinger.fingerId % 1000) + 1;
      if (event.type == SDL_FINGERDOWN)
        input.PointerDown(at, id);
      else if (event.type == SDL_FINGERUP)
        input.PointerUp(at, id);
      else
        input.PointerMove(at, id);
      return;
    }
    default:
      HandlePad(event, input);
  }
}

void DesktopControls::HandlePad(const SDL_Event& event, engine::InputSystem& input) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
      // The added event carries a device index but the removed event an instance id, so the map is
      // keyed by the instance id for the later lookup.
      pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
    }
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto it = pads_.find(event.cdevice.which);
    if (it != pads_.end()) {
      SDL_GameControllerClose(it->second);
      pads_.erase(it);
    }
    // A stick that was tilted when unplugged may send nothing more, and its last value would then
    // stay in force.
    input.SetDeviceAxis("Horizontal", 0.0f);
    input.SetDeviceAxis("Vertical", 0.0f);
  } else if (event.type == SDL_CONTROLLERAXISMOTION) {
    // The stick's y grows downwards; the game's up is positive.
    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) input.SetDeviceAxis("Horizontal", StickValue(event.caxis.value));
    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) input.SetDeviceAxis("Vertical", -StickValue(event.caxis.value));
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
    for (const PadBinding& binding : kPadBindings) {
      if (binding.button == event.cbutton.button) SetKey(binding.key, event.type == SDL_CONTROLLERBUTTONDOWN, input);
    }
    // A is in both tables, so one press sets J and "Submit"; B is only in this one.
    for (const PadButton& binding : kPadButtons) {
      if (binding.button == event.cbutton.button) {
        input.SetDeviceButton(binding.name, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
    }
  }
}

void DesktopControls::ReleaseAll(engine::InputSystem& input) {
  // Both sides must forget: keys_ its record of held keys, input the state that was passed on to
  // it. The pads stay open.
  keys_.Clear();
  input.ReleaseAll();
}

}  // namespace evacapp
