#pragma once
// OnScreenButton: holds the InputSystem's virtual button buttonName ("Shoot", "Melee")
// down while a pointer presses it, until that pointer lifts or the control is switched
// off. The UI settles it between the input sampling and the frame's hooks, so the button
// reads as held and pressed (GetButtonDown) in the frame the touch began, as a key does.
#include <string>

#include "platform/ui/ui_element.h"

namespace engine {

class OnScreenButton final : public UiElement {
 public:
  std::string buttonName = "Shoot";

  bool TakesPointer() const override { return true; }
  void OnPointerDown(const UiPointer& pointer) override;
  void OnPointerUp(const UiPointer& pointer, bool over) override;
  void OnDisable() override;
  void Fields(FieldVisitor& v) override;

 private:
  void Hold(bool down);

  bool held_ = false;
};

}  // namespace engine
