#pragma once
// OnScreenStick: the on-screen joystick. A press on it takes that pointer until it lifts;
// the pointer's offset from the stick's centre, up to movementRange canvas units, moves the
// knob and drives two virtual axes of the InputSystem in [-1, 1] (right and up positive).
// Offsets inside deadZone (a fraction of the range) read as 0; beyond it the axes rise
// from 0 to 1 at the rim. Lifting the pointer, or switching the stick off, centres the
// knob and sets both axes to 0.
//
// A floating stick is also taken by presses on its touch area (an OnScreenStickArea): on
// any press the whole stick moves so that its centre is where the thumb landed, and goes
// back to its own place on the lift. Fixed, the area takes nothing.
#include <optional>
#include <string>

#include "platform/math/vec2.h"
#include "platform/object/ref.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_rect.h"  // a Ref needs its complete type

namespace engine {

class OnScreenStick final : public UiElement {
 public:
  float movementRange = 100.0f;
  float deadZone = 0.1f;
  Ref<UiRect> knob;
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  bool floating = false;

  bool TakesPointer() const override { return true; }
  void OnPointerDown(const UiPointer& pointer) override;
  void OnPointerDrag(const UiPointer& pointer) override;
  void OnPointerUp(const UiPointer& pointer, bool over) override;
  void OnDisable() override;
  /// A press on the touch area of a floating stick: the stick comes to the pointer.
  void Land(const UiPointer& pointer);
  void Fields(FieldVisitor& v) override;

 private:
  void Take(Vec2 origin, const UiPointer& pointer);
  bool HeldBy(const UiPointer& pointer) const { return holder_ == pointer.id; }
  void Follow(const UiPointer& pointer);
  void Release();

  std::optional<int> holder_;      // the pointer that holds the stick
  Vec2 origin_;                    // the stick's centre during the press, screen pixels
  std::optional<Vec2> restingAt_;  // the stick's own anchoredPosition while it floats away
};

}  // namespace engine
