#pragma once
// OnScreenStick: the on-screen joystick. A press on it takes that pointer until it lifts;
// the pointer's offset from the stick's centre, up to movementRange canvas units, moves the
// knob and drives two virtual axes of the InputSystem in [-1, 1] (right and up positive).
// Offsets inside deadZone (a fraction of the range) read as 0; beyond it the axes rise
// from 0 to 1 at the rim. Lifting the pointer, or switching the stick off, centres the
// knob and sets both axes to 0.
#include <string>

#include "platform/object/ref.h"
#include "platform/ui/ui_element.h"

namespace engine {

class UiRect;

class OnScreenStick final : public UiElement {
 public:
  float movementRange = 100.0f;
  float deadZone = 0.1f;
  Ref<UiRect> knob;
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";

  bool TakesPointer() const override { return true; }
  void OnPointerDown(const UiPointer& pointer) override;
  void OnPointerDrag(const UiPointer& pointer) override;
  void OnPointerUp(const UiPointer& pointer, bool over) override;
  void OnDisable() override;
  void Fields(FieldVisitor& v) override;

 private:
  void Follow(const UiPointer& pointer);
  void Release();

  bool held_ = false;
};

}  // namespace engine
