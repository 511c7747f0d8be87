#pragma once
// UiFocusNavigator: plays the menus by keyboard and gamepad. Focus rests on one control
// that a press at its centre would reach (shown, enabled, not covered by a panel above it,
// on the screen, outside an UnfocusableGroup). The arrows, WASD, a pad's D-pad or left
// stick move it to the nearest such control in that direction, again and again while held;
// Return or the "Submit" button (a pad's A) presses it; the "Cancel" button (a pad's B)
// presses the topmost focusable control bound to Escape, the screen's back or close button.
// Escape itself reaches that button as its shortcut.
//
// When a panel opens over the focus (controls appear that paint above it, or the focused
// one is covered or hidden), focus goes to the panel's first choice: the control bound to
// Return, else the largest, else the first painted. A focused control that goes away
// without a new panel hands focus to its nearest neighbour. A pointer press hides the ring
// and forgets the focus; the next navigation key shows it again where the screen starts.
#include <optional>
#include <vector>

#include "platform/math/vec2.h"
#include "platform/object/ref.h"
#include "platform/render/draw_list.h"
#include "platform/ui/ui_element.h"  // a Ref needs its complete type

namespace engine {

class InputSystem;
class UiLayout;

enum class FocusDirection { Left, Right, Up, Down };

class UiFocusNavigator {
 public:
  /// Stick travel that counts as a push.
  static constexpr float kAxisThreshold = 0.5f;
  /// Seconds a held push waits before it repeats, then between repeats (real time, so
  /// a paused game's menus still repeat).
  static constexpr float kRepeatDelay = 0.4f;
  static constexpr float kRepeatInterval = 0.15f;

  /// Index of the rectangle nearest to from in that direction (centres compared, the
  /// sideways offset weighing double), or nullopt when none lies that way.
  static std::optional<size_t> PickNearest(const Rect& from, const std::vector<Rect>& candidates,
                                           FocusDirection direction);

  /// Whether this frame's input asks anything of the navigator.
  bool Wants(const InputSystem& input) const;
  /// Moves and presses by this frame's input at real time now. Returns whether the confirm
  /// key went to a focused control (the Return shortcuts then stay quiet).
  bool Update(const InputSystem& input, const UiLayout& layout, double now);
  /// A pointer pressed: the ring hides and the focus is forgotten.
  void PointerUsed();
  /// Appends the ring around the focused control, when shown.
  void Paint(const UiLayout& layout, DrawList& out, double now);

  bool shown() const { return shown_; }
  UiElement* focused() const { return focused_.Get(); }

 private:
  struct Candidate {
    UiElement* element = nullptr;
    size_t node = 0;  // index in the layout's nodes, so also the painting order
  };

  static std::vector<Candidate> Candidates(const UiLayout& layout);
  /// The control a panel offers first: the one bound to Return, else the largest, else the
  /// first painted.
  static UiElement* FirstChoice(const UiLayout& layout, const std::vector<Candidate>& offered);
  static UiElement* NearestTo(const UiLayout& layout, const std::vector<Candidate>& candidates, Vec2 point);
  /// Keeps the focus on a candidate, following panels as they open and close.
  void Settle(const UiLayout& layout, const std::vector<Candidate>& candidates);
  std::optional<FocusDirection> Pushed(const InputSystem& input, double now);
  void Move(const UiLayout& layout, const std::vector<Candidate>& candidates, FocusDirection direction);
  void Back(const std::vector<Candidate>& candidates);

  Ref<UiElement> focused_;
  Rect lastRect_;                      // where the focus was last seen
  std::vector<Ref<UiElement>> known_;  // the candidates when the focus was last settled
  bool shown_ = false;
  std::optional<FocusDirection> held_;
  double nextRepeat_ = 0.0;
};

}  // namespace engine
