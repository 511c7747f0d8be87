/*
 * Mirrors a pointer's press and release into a named virtual button of the input system. held_
 * remembers the state, so that OnDisable lets go only of a button still held down.
 */
#include "platform/ui/on_screen_button.h"

#include "platform/content/field_visitor.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"

namespace engine {

void OnScreenButton::OnPointerDown(const UiPointer& /*pointer*/) { Hold(true); }

void OnScreenButton::OnPointerUp(const UiPointer& /*pointer*/, bool /*over*/) { Hold(false); }

void OnScreenButton::OnDisable() {
  if (held_) Hold(false);
}

void OnScreenButton::Hold(bool down) {
  InputSystem& input = InputSystem::Current();
  // An unknown name is logged but does not stop the press from being recorded and passed on.
  if (down && !input.HasButton(buttonName)) {
    Log::Error("OnScreenButton '" + name() + "': no input button named '" + buttonName + "'");
  }
  held_ = down;
  input.SetVirtualButton(buttonName, down);
}

void OnScreenButton::Fields(FieldVisitor& v) { v("buttonName", buttonName); }

}  // namespace engine
