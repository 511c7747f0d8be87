#pragma once
// UiElement: base of the components that take part in a canvas — graphics, groups,
// controls. Each frame the UI pass visits every active object under a canvas, parents
// before children and siblings in order, and for the enabled elements of an object calls
// Layout, then Tint, then (when drawing) Paint, each in component order. Later objects
// paint over earlier ones, so a press goes to the topmost element that takes it.
#include <optional>

#include "platform/input/key_code.h"
#include "platform/math/color.h"
#include "platform/object/behaviour.h"
#include "platform/ui/ui_node.h"

namespace engine {

struct DrawList;

class UiElement : public Behaviour {
 public:
  bool UsesFrameHooks() const override { return false; }

  /// Changes what the object passes to its own graphics and its subtree (a group's alpha),
  /// or hands state to other elements before they paint (a slider's fill).
  virtual void Layout(UiNode& /*node*/) {}
  /// Colour laid over the graphics of this element's object.
  virtual Color Tint(const UiNode& /*node*/) const { return Color::White(); }
  /// Appends the element's draw commands.
  virtual void Paint(const UiNode& /*node*/, DrawList& /*out*/) const {}

  /// Whether a ray that reaches this element stops there (an image that is a raycast target).
  virtual bool BlocksRays() const { return false; }
  /// Whether presses go to this element (buttons, on-screen controls). A press that stops
  /// on an object goes to the nearest such element on it or above it.
  virtual bool TakesPointer() const { return false; }
  /// Whether it takes presses now, given the groups above it.
  virtual bool AcceptsPointer(const UiNode& node) const { return node.interactable; }
  virtual void OnPointerDown(const UiPointer& /*pointer*/) {}
  /// Called every frame the pressing pointer stays down.
  virtual void OnPointerDrag(const UiPointer& /*pointer*/) {}
  /// over: the pointer was let go over this element (a click, for buttons).
  virtual void OnPointerUp(const UiPointer& /*pointer*/, bool /*over*/) {}
  /// The key that stands in for a press of this control (a desktop's keyboard), if any.
  virtual std::optional<KeyCode> shortcut() const { return std::nullopt; }
  /// The shortcut key went down while the control could be pressed.
  virtual void OnShortcut() {}
  /// Whether keyboard and gamepad focus can rest on this control (buttons).
  virtual bool TakesFocus() const { return false; }
  /// The confirm key (Return, a pad's A) went down while the control had the focus.
  virtual void OnSubmit() {}
};

}  // namespace engine
