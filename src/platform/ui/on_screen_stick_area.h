#pragma once
// OnScreenStickArea: the stretch of screen where a floating stick can be picked up (for a
// thumb, most of its half of the screen). It takes no presses while its stick is fixed, so
// they fall through to whatever lies under it; controls laid over it keep theirs.
#include "platform/object/ref.h"
#include "platform/ui/on_screen_stick.h"  // a Ref needs its complete type
#include "platform/ui/ui_element.h"

namespace engine {

class OnScreenStickArea final : public UiElement {
 public:
  Ref<OnScreenStick> stick;

  bool TakesPointer() const override { return true; }
  bool AcceptsPointer(const UiNode& node) const override;
  void OnPointerDown(const UiPointer& pointer) override;
  void OnPointerDrag(const UiPointer& pointer) override;
  void OnPointerUp(const UiPointer& pointer, bool over) override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace engine
