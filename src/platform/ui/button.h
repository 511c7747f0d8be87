#pragma once
// Button: a control that calls its handlers when a pointer presses it and is let go over
// it again. onClick lists the operations bound in content (ButtonHandler), called in
// order; listeners added by code follow them. The button tints the graphics of its own
// object: normalColor, pressedColor while held, disabledColor while it (or a group above
// it) is not interactable, which also makes it refuse presses. shortcutKey names a key
// ("Escape", "Q") that clicks the button while it is shown and could be pressed. Keys and
// a gamepad can also focus the button and press it (UiFocusNavigator).
#include <functional>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/ui/button_handler.h"
#include "platform/ui/ui_element.h"

namespace engine {

class Button final : public UiElement {
 public:
  bool interactable = true;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::vector<ButtonHandler> onClick;
  std::string shortcutKey;

  /// Calls the bound handlers, then the listeners (a click, whatever the button's state).
  void Click();
  /// Adds a listener called on each click; returns its id for RemoveListener.
  int AddListener(std::function<void()> listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  bool isPressed() const { return pressed_; }

  Color Tint(const UiNode& node) const override;
  bool TakesPointer() const override { return true; }
  bool AcceptsPointer(const UiNode& node) const override { return interactable && node.interactable; }
  void OnPointerDown(const UiPointer& pointer) override;
  void OnPointerUp(const UiPointer& pointer, bool over) override;
  std::optional<KeyCode> shortcut() const override;
  void OnShortcut() override { Click(); }
  bool TakesFocus() const override { return true; }
  void OnSubmit() override { Click(); }
  void Awake() override;
  void OnDisable() override { pressed_ = false; }
  void Fields(FieldVisitor& v) override;

 private:
  struct Listener {
    int id = 0;
    std::function<void()> call;
  };

  std::vector<Listener> listeners_;
  int nextListener_ = 1;
  bool pressed_ = false;
};

}  // namespace engine
