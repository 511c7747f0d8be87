#pragma once
// UnfocusableGroup: keyboard and gamepad focus passes over every control on its object and
// below it. A fight's HUD carries one: its buttons answer their own keys, and the arrows
// that move the hero must not walk a focus ring across them.
#include "platform/ui/ui_element.h"

namespace engine {

class UnfocusableGroup final : public UiElement {
 public:
  void Layout(UiNode& node) override { node.focusable = false; }
};

}  // namespace engine
