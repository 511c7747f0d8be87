/*
 * Follows each pointer from press to lift and tells the control it went down on. Route runs once
 * over the frame's touches, opening presses with Begin, feeding them through Drag and closing them
 * with End. The control is chosen by the ray at the press and kept until the end, wherever the
 * pointer moves; presses_ holds that pairing between frames.
 */
#include "platform/ui/ui_pointer_router.h"

#include <algorithm>

#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_layout.h"

namespace engine {
namespace {

UiPointer PointerOn(const UiElement& target, int pointer, Vec2 position, const UiLayout& layout) {
  const UiNode* node = layout.Find(target.gameObject());
  // A control with no node in this layout still gets its event, with an empty rectangle and a
  // scale of 1.
  return node ? UiPointer{pointer, position, node->rect, node->scale} : UiPointer{pointer, position, {}, 1.0f};
}

}  // namespace

UiPointerRouter::Press* UiPointerRouter::Find(int pointer) {
  auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointer == pointer; });
  return it == presses_.end() ? nullptr : &*it;
}

void UiPointerRouter::Route(const InputSystem& input, const UiLayout& layout) {
  const std::vector<Touch>& touches = input.touches();
  for (const Touch& touch : touches) {
    const int id = touch.fingerId;
    const bool down = input.GetMouseButtonDown(id);
    const bool up = input.GetMouseButtonUp(id);
    const bool held = input.GetMouseButton(id);
    // A lift is handled before a new press, so a finger that lifts and lands again within one
    // frame closes its old press first.
    if (up && Find(id)) End(id, touch.position, layout, true);
    if (down) Begin(id, touch.position, layout);
    // A whole tap inside one frame gets both its down and its up here, after Begin has recorded
    // it.
    if (down && up && !held) End(id, touch.position, layout, true);
    // Looked up after Begin, so a press that is still held gets its first drag in the frame it
    // started.
    if (const Press* press = Find(id); press && held) Drag(*press, touch.position, layout);
  }
  // A pointer that vanished without lifting (input reset) lets go without a click. End
  // takes the press out of the list, so the next one moves into its place.
  for (size_t i = 0; i < presses_.size();) {
    const int id = presses_[i].pointer;
    if (std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; })) {
      ++i;
    } else {
      End(id, input.mousePosition(), layout, false);
    }
  }
}

void UiPointerRouter::Begin(int pointer, Vec2 position, const UiLayout& layout) {
  UiElement* target = layout.Raycast(position);
  if (!target) return;
  // A control belongs to one pointer at a time; a second finger on it is ignored until the first
  // press ends.
  bool taken = std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return p.target == target; });
  if (taken) return;
  presses_.push_back({pointer, target});
  target->OnPointerDown(PointerOn(*target, pointer, position, layout));
}

void UiPointerRouter::Drag(const Press& press, Vec2 position, const UiLayout& layout) {
  UiElement* target = press.target.Get();
  // A control switched off or moved out of the canvases hears nothing until the lift.
  if (target && target->isActiveAndEnabled() && layout.Find(target->gameObject())) {
    target->OnPointerDrag(PointerOn(*target, press.pointer, position, layout));
  }
}

void UiPointerRouter::End(int pointer, Vec2 position, const UiLayout& layout, bool lifted) {
  Press* press = Find(pointer);
  if (!press) return;
  UiElement* target = press->target.Get();
  // The target is read out beforehand because erasing invalidates press. The entry goes before the
  // callback, and goes even when the target no longer exists.
  std::erase_if(presses_, [&](const Press& p) { return p.pointer == pointer; });
  if (!target) return;
  // A click needs the ray at the lift to reach the same control, so sliding off or being covered
  // cancels it. OnPointerUp is called regardless, letting the control drop its pressed state.
  bool over = lifted && target->isActiveAndEnabled() && layout.Raycast(position) == target;
  target->OnPointerUp(PointerOn(*target, pointer, position, layout), over);
}

}  // namespace engine
