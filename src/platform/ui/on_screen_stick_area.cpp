/*
 * Passes pointer events on its own area to the linked stick. Presses go to Land, which moves the
 * stick; drags and lifts go to the stick's own handlers, which ignore a pointer that does not hold
 * it.
 */
#include "platform/ui/on_screen_stick_area.h"

#include "platform/content/field_visitor.h"

namespace engine {

bool OnScreenStickArea::AcceptsPointer(const UiNode& node) const {
  const OnScreenStick* target = stick.Get();
  // A stick already held is not tested for here; Land ignores such a press.
  return node.interactable && target && target->floating && target->isActiveAndEnabled();
}

void OnScreenStickArea::OnPointerDown(const UiPointer& pointer) {
  if (OnScreenStick* target = stick.Get()) target->Land(pointer);
}

void OnScreenStickArea::OnPointerDrag(const UiPointer& pointer) {
  if (OnScreenStick* target = stick.Get()) target->OnPointerDrag(pointer);
}

void OnScreenStickArea::OnPointerUp(const UiPointer& pointer, bool over) {
  if (OnScreenStick* target = stick.Get()) target->OnPointerUp(pointer, over);
}

void OnScreenStickArea::Fields(FieldVisitor& v) { v("stick", stick); }

}  // namespace engine
