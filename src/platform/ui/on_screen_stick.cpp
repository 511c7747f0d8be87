/*
 * Turns a held pointer into two virtual axes. A press goes through OnPointerDown or Land to Take,
 * which records the holder and the origin; drags by that pointer run Follow, and its lift or a
 * disable runs Release. While holder_ is set, presses by other pointers are ignored.
 */
#include "platform/ui/on_screen_stick.h"

#include <algorithm>

#include "platform/content/field_visitor.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "platform/ui/ui_rect.h"

namespace engine {
namespace {

Vec2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

}  // namespace

void OnScreenStick::OnPointerDown(const UiPointer& pointer) {
  if (floating) {
    Land(pointer);
  } else if (!holder_) {
    Take(Centre(pointer.rect), pointer);
  }
}

void OnScreenStick::Land(const UiPointer& pointer) {
  UiRect* ui = GetComponent<UiRect>();
  if (!floating || holder_ || !ui || !isActiveAndEnabled()) return;
  // Saved before the move, since Release needs it to put the stick back; a fixed stick leaves it
  // empty.
  restingAt_ = ui->anchoredPosition;
  // Dividing by the scale turns screen pixels into canvas units: landing 60 pixels right of the
  // centre at scale 2 moves the stick 30 units.
  ui->anchoredPosition += (pointer.position - Centre(ui->rect())) / std::max(pointer.scale, 1e-6f);
  // The origin is the landing point itself, so the first offset is zero and the axes start at
  // rest.
  Take(pointer.position, pointer);
}

void OnScreenStick::Take(Vec2 origin, const UiPointer& pointer) {
  holder_ = pointer.id;
  origin_ = origin;
  Follow(pointer);
}

void OnScreenStick::OnPointerDrag(const UiPointer& pointer) {
  if (HeldBy(pointer)) Follow(pointer);
}

void OnScreenStick::OnPointerUp(const UiPointer& pointer, bool /*over*/) {
  if (HeldBy(pointer)) Release();
}

void OnScreenStick::OnDisable() {
  if (holder_) Release();
}

void OnScreenStick::Follow(const UiPointer& pointer) {
  float range = std::max(movementRange, 1e-3f);
  Vec2 offset = (pointer.position - origin_) / std::max(pointer.scale, 1e-6f);
  if (offset.Length() > range) offset = offset.Normalized() * range;
  if (UiRect* k = knob.Get()) k->anchoredPosition = offset;
  Vec2 v = offset / range;
  float reach = v.Length();
  float dead = std::max(deadZone, 0.0f);
  // Stretches the span beyond the dead zone to start from 0, without a jump: deadZone 0.1 and
  // reach 0.55 give a length of 0.45 / 0.9 = 0.5. The comparison also keeps a reach of 0 out of
  // the division.
  Vec2 axes = reach <= dead ? Vec2{} : v * ((reach - dead) / (1.0f - dead) / reach);
  InputSystem& input = InputSystem::Current();
  input.SetVirtualAxis(horizontalAxis, axes.x);
  input.SetVirtualAxis(verticalAxis, -axes.y);  // the screen's y grows downwards
}

void OnScreenStick::Release() {
  holder_.reset();
  if (UiRect* k = knob.Get()) k->anchoredPosition = {};
  if (UiRect* ui = GetComponent<UiRect>(); ui && restingAt_) ui->anchoredPosition = *restingAt_;
  restingAt_.reset();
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
  v("floating", floating);
}

}  // namespace engine
