#include "platform/ui/on_screen_stick.h"

#include <algorithm>

#include "platform/content/field_visitor.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "platform/ui/ui_rect.h"

namespace engine {

void OnScreenStick::OnPointerDown(const UiPointer& pointer) {
  held_ = true;
  Follow(pointer);
}

void OnScreenStick::OnPointerDrag(const UiPointer& pointer) { Follow(pointer); }

void OnScreenStick::OnPointerUp(const UiPointer& /*pointer*/, bool /*over*/) { Release(); }

void OnScreenStick::OnDisable() {
  if (held_) Release();
}

void OnScreenStick::Follow(const UiPointer& pointer) {
  const Rect& r = pointer.rect;
  Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  float range = std::max(movementRange, 1e-3f);
  Vec2 offset = (pointer.position - centre) / std::max(pointer.scale, 1e-6f);
  if (offset.Length() > range) offset = offset.Normalized() * range;
  if (UiRect* k = knob.Get()) k->anchoredPosition = offset;
  Vec2 v = offset / range;
  float reach = v.Length();
  float dead = std::max(deadZone, 0.0f);
  Vec2 axes = reach <= dead ? Vec2{} : v * ((reach - dead) / (1.0f - dead) / reach);
  InputSystem& input = InputSystem::Current();
  input.SetVirtualAxis(horizontalAxis, axes.x);
  input.SetVirtualAxis(verticalAxis, -axes.y);  // the screen's y grows downwards
}

void OnScreenStick::Release() {
  held_ = false;
  if (UiRect* k = knob.Get()) k->anchoredPosition = {};
  InputSystem& input = InputSystem::Current();
  input.SetVirtualAxis(horizontalAxis, 0.0f);
  input.SetVirtualAxis(verticalAxis, 0.0f);
}

void OnScreenStick::Fields(FieldVisitor& v) {
  v("movementRange", movementRange);
  v("deadZone", deadZone);
  v("knob", knob);
  v("horizontalAxis", horizontalAxis);
  v("verticalAxis", verticalAxis);
}

}  // namespace engine
