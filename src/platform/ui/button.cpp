/*
 * Turns a press and release into a click and runs what is bound to it. A press sets pressed_,
 * which Tint reads; the release clears it and calls Click if the pointer is still over the button.
 * Shortcuts and submits go straight to Click and leave pressed_ alone.
 */
#include "platform/ui/button.h"

#include <algorithm>

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"

namespace engine {

void Button::Click() {
  // Handlers may change the lists (a panel closing removes its listeners): walk copies.
  std::vector<ButtonHandler> handlers = onClick;
  for (size_t i = 0; i < handlers.size(); ++i) {
    handlers[i].Invoke("Button '" + name() + "': onClick[" + std::to_string(i) + "]");
  }
  // Copied after the handlers have run, so a listener that a handler removed is not called, while
  // one removed by an earlier listener still is, this once.
  std::vector<Listener> listeners = listeners_;
  for (const Listener& listener : listeners) listener.call();
}

int Button::AddListener(std::function<void()> listener) {
  listeners_.push_back({nextListener_, std::move(listener)});
  // Ids count up and are not reused, even after RemoveAllListeners, so a stale id cannot remove a
  // newer listener.
  return nextListener_++;
}

void Button::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

std::optional<KeyCode> Button::shortcut() const {
  if (shortcutKey.empty()) return std::nullopt;
  return KeyFromName(shortcutKey);
}

void Button::Awake() {
  if (!shortcutKey.empty() && !KeyFromName(shortcutKey)) {
    Log::Error("Button '" + name() + "': unknown shortcutKey '" + shortcutKey + "'");
  }
}

Color Button::Tint(const UiNode& node) const {
  if (!AcceptsPointer(node)) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Button::OnPointerDown(const UiPointer& /*pointer*/) { pressed_ = true; }

void Button::OnPointerUp(const UiPointer& /*pointer*/, bool over) {
  // Cleared before Click, so handlers already see the button as released.
  pressed_ = false;
  if (over) Click();
}

void Button::Fields(FieldVisitor& v) {
  v("interactable", interactable);
  v("normalColor", normalColor);
  v("pressedColor", pressedColor);
  v("disabledColor", disabledColor);
  v("onClick", onClick);
  v("shortcutKey", shortcutKey);
}

}  // namespace engine
