#pragma once
// UiPointerRouter: hands the frame's pointers (mouse buttons and touches, each by its id)
// to UI controls. A press goes to the control the ray finds at its point and stays with it
// until that pointer lifts: the control hears the drag every frame between, and on the lift
// whether it was let go over the same control (a click). A press and a release inside one
// frame (a tap from a script) is a full click. Each pointer presses one control, and a
// control held by one pointer ignores others, so a stick and a button work side by side.
#include <vector>

#include "platform/math/vec2.h"
#include "platform/object/ref.h"
#include "platform/ui/ui_element.h"  // a Ref needs its complete type

namespace engine {

class InputSystem;
class UiLayout;

class UiPointerRouter {
 public:
  /// Delivers this frame's presses, drags and releases over the laid-out canvases.
  void Route(const InputSystem& input, const UiLayout& layout);
  /// Whether no pointer holds a control.
  bool idle() const { return presses_.empty(); }

 private:
  struct Press {
    int pointer = 0;
    Ref<UiElement> target;
  };

  Press* Find(int pointer);
  void Begin(int pointer, Vec2 position, const UiLayout& layout);
  void Drag(const Press& press, Vec2 position, const UiLayout& layout);
  void End(int pointer, Vec2 position, const UiLayout& layout, bool lifted);

  std::vector<Press> presses_;
};

}  // namespace engine
