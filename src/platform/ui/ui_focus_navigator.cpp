/*
 * Turns key and pad input into focus moves and presses over a layout that has already been built.
 * Update reads the input, gathers the candidates, lets Settle bring the focus up to date, and only
 * then moves, goes back or submits. Paint gathers and settles again, so the ring fits the layout
 * being drawn even when controls changed after Update. Candidates keep the layout's node order
 * throughout, which is why comparing node indices tells which control paints above another.
 */
#include "platform/ui/ui_focus_navigator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/input/input_system.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_layout.h"

namespace engine {
namespace {

// A control faded this far out is not something a player can see to aim at.
constexpr float kMinAlpha = 0.05f;
// Sideways offset counts double against a candidate: the next button along a row beats a
// nearer one in the row below.
constexpr float kAcrossWeight = 2.0f;

// The ring, in canvas units: a gap round the control, a gold band, an ink edge on both sides.
constexpr float kRingGap = 3.0f;
constexpr float kRingBand = 6.0f;
constexpr float kRingInk = 3.0f;
constexpr Color kRingGold{1.0f, 0.86f, 0.36f, 1.0f};
constexpr Color kRingInkColor{0.114f, 0.102f, 0.133f, 1.0f};  // the art's ink, #1d1a22
constexpr float kGlowAlpha = 0.3f;                            // the gold laid over the control itself
constexpr double kPulsePerSecond = 1.2;

struct KeyDirection {
  KeyCode key;
  FocusDirection direction;
};

// The first match wins in TappedDirection, so when Left and Up go down in the same frame the
// answer is Left.
constexpr std::array<KeyDirection, 8> kKeyDirections = {{
    {KeyCode::LeftArrow, FocusDirection::Left},
    {KeyCode::RightArrow, FocusDirection::Right},
    {KeyCode::UpArrow, FocusDirection::Up},
    {KeyCode::DownArrow, FocusDirection::Down},
    {KeyCode::A, FocusDirection::Left},
    {KeyCode::D, FocusDirection::Right},
    {KeyCode::W, FocusDirection::Up},
    {KeyCode::S, FocusDirection::Down},
}};

Vec2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

Rect Inflate(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2.0f * by, r.height + 2.0f * by}; }

/// The screen's direction as a unit step (y grows downwards).
Vec2 Step(FocusDirection direction) {
  switch (direction) {
    case FocusDirection::Left:
      return {-1.0f, 0.0f};
    case FocusDirection::Right:
      return {1.0f, 0.0f};
    case FocusDirection::Up:
      return {0.0f, -1.0f};
    case FocusDirection::Down:
      return {0.0f, 1.0f};
  }
  return {};
}

// Device axes only: the on-screen stick is a touch control and has no menus to walk.
std::optional<FocusDirection> StickDirection(const InputSystem& input) {
  const float h = input.GetDeviceAxis("Horizontal");
  const float v = input.GetDeviceAxis("Vertical");
  // The larger axis alone is measured against the threshold: 0.4 on both is no push, although the
  // stick has travelled about 0.57.
  if (std::max(std::fabs(h), std::fabs(v)) < UiFocusNavigator::kAxisThreshold) return std::nullopt;
  // An exact diagonal counts as horizontal, so 0.6 on both axes means Right.
  if (std::fabs(h) >= std::fabs(v)) return h > 0.0f ? FocusDirection::Right : FocusDirection::Left;
  // The vertical axis is positive upwards, the reverse of the screen's y.
  return v > 0.0f ? FocusDirection::Up : FocusDirection::Down;
}

// A key pressed and let go inside one frame (a script's tap) never shows on the axis.
std::optional<FocusDirection> TappedDirection(const InputSystem& input) {
  for (const KeyDirection& binding : kKeyDirections) {
    if (input.GetKeyDown(binding.key)) return binding.direction;
  }
  return std::nullopt;
}

void PaintBox(const Rect& r, Color color, DrawList& out) {
  DrawQuad quad;
  quad.center = Centre(r);
  quad.size = {r.width, r.height};
  quad.color = color;
  out.commands.emplace_back(quad);
}

// The top and bottom strips take the full width and the side strips fit between them, so no corner
// is painted twice, which a translucent colour would show.
void PaintFrame(const Rect& r, float thickness, Color color, DrawList& out) {
  const std::array<Rect, 4> sides = {
      {{r.x, r.y, r.width, thickness},
       {r.x, r.y + r.height - thickness, r.width, thickness},
       {r.x, r.y + thickness, thickness, r.height - 2.0f * thickness},
       {r.x + r.width - thickness, r.y + thickness, thickness, r.height - 2.0f * thickness}}};
  for (const Rect& side : sides) PaintBox(side, color, out);
}

}  // namespace

// Going Right, a candidate 200 straight ahead scores 200, while one 100 ahead and 80 down scores
// 100 + 2 * 80 = 260 and loses, although it is nearer in a straight line. On equal scores the
// earlier candidate stays.
std::optional<size_t> UiFocusNavigator::PickNearest(const Rect& from, const std::vector<Rect>& candidates,
                                                    FocusDirection direction) {
  const Vec2 origin = Centre(from);
  const Vec2 step = Step(direction);
  std::optional<size_t> best;
  float bestScore = 0.0f;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const Vec2 to = Centre(candidates[i]) - origin;
    const float along = to.x * step.x + to.y * step.y;
    if (along < 1.0f) continue;  // beside or behind
    // The cross product with a unit step is the distance from the line running through the origin
    // in that direction.
    const float across = std::fabs(to.x * step.y - to.y * step.x);
    const float score = along + kAcrossWeight * across;
    if (!best || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

std::vector<UiFocusNavigator::Candidate> UiFocusNavigator::Candidates(const UiLayout& layout) {
  const Rect screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  std::vector<Candidate> out;
  const std::vector<UiNode>& nodes = layout.nodes();
  for (size_t i = 0; i < nodes.size(); ++i) {
    const UiNode& node = nodes[i];
    // These tests need only the node and go first, because Reachable casts a ray through the whole
    // layout. The centre decides: a control that is partly visible but centred off the screen is
    // left out.
    if (!node.focusable || node.alpha < kMinAlpha || !screen.Contains(Centre(node.rect))) continue;
    for (UiElement* element : layout.ElementsOf(node)) {
      if (element->TakesFocus() && layout.Reachable(node, element)) out.push_back({element, i});
    }
  }
  return out;
}

UiElement* UiFocusNavigator::FirstChoice(const UiLayout& layout, const std::vector<Candidate>& offered) {
  UiElement* largest = nullptr;
  // Starting below zero lets a control with no area be chosen, so a list with entries always gives
  // a result. The strict comparison keeps the first painted among equals.
  float largestArea = -1.0f;
  for (const Candidate& c : offered) {
    if (c.element->shortcut() == KeyCode::Return) return c.element;
    const Rect& r = layout.nodes()[c.node].rect;
    if (r.width * r.height > largestArea) {
      largest = c.element;
      largestArea = r.width * r.height;
    }
  }
  return largest;
}

// Squared distances order the same way as real ones, so no root is taken. An empty list gives
// nullptr.
UiElement* UiFocusNavigator::NearestTo(const UiLayout& layout, const std::vector<Candidate>& candidates, Vec2 point) {
  auto distance = [&](const Candidate& c) {
    const Vec2 d = Centre(layout.nodes()[c.node].rect) - point;
    return d.x * d.x + d.y * d.y;
  };
  const auto nearest =
      std::min_element(candidates.begin(), candidates.end(),
                       [&](const Candidate& a, const Candidate& b) { return distance(a) < distance(b); });
  return nearest == candidates.end() ? nullptr : nearest->element;
}

// With the focus on node 3, a new control at node 9 paints above it and counts as a panel, so
// FirstChoice picks among the new ones; a new control at node 1 leaves the focus alone. When a
// panel closes, the controls it had covered are new again by this test, so FirstChoice applies to
// them as well.
void UiFocusNavigator::Settle(const UiLayout& layout, const std::vector<Candidate>& candidates) {
  const auto current =
      std::find_if(candidates.begin(), candidates.end(), [this](const Candidate& c) { return focused_ == c.element; });
  std::vector<Candidate> fresh;
  for (const Candidate& c : candidates) {
    if (std::find(known_.begin(), known_.end(), c.element) == known_.end()) fresh.push_back(c);
  }
  const bool lost = current == candidates.end();
  // lost has to be tested before the any_of, because current is then the end iterator and must not
  // be dereferenced.
  const bool panelOpened =
      !fresh.empty() &&
      (lost || std::any_of(fresh.begin(), fresh.end(), [&](const Candidate& c) { return c.node > current->node; }));
  if (panelOpened) {
    focused_ = FirstChoice(layout, fresh);
  } else if (lost) {
    focused_ = NearestTo(layout, candidates, Centre(lastRect_));
  }
  // Replaced only after the choice, since fresh is measured against the previous set.
  known_.clear();
  for (const Candidate& c : candidates) known_.emplace_back(c.element);
  // When the focused control has no node the old rectangle stays, giving NearestTo a place to
  // measure from once the control is gone.
  if (const UiNode* node = focused_ ? layout.Find(focused_->gameObject()) : nullptr) lastRect_ = node->rect;
}

bool UiFocusNavigator::Wants(const InputSystem& input) const {
  // held_ keeps this true until Pushed has seen the release and cleared it. Without that, a quick
  // second push the same way would pass for the first one still held.
  return held_ || StickDirection(input) || input.GetButtonDown("Submit") || input.GetButtonDown("Cancel");
}

// A push first seen at 10.0 s answers at once, again from 10.4 s, and then about every 0.15 s. A
// change of direction answers immediately and starts the long delay afresh.
std::optional<FocusDirection> UiFocusNavigator::Pushed(const InputSystem& input, double now) {
  const std::optional<FocusDirection> held = StickDirection(input);
  if (const std::optional<FocusDirection> tapped = TappedDirection(input)) {
    // Stores the axis reading, not the tap, so a key that already shows on the axis this frame is
    // not taken for a new push in the next.
    held_ = held;
    nextRepeat_ = now + kRepeatDelay;
    return tapped;
  }
  if (!held) {
    held_.reset();
    return std::nullopt;
  }
  if (held != held_) {
    held_ = held;
    nextRepeat_ = now + kRepeatDelay;
    return held;
  }
  if (now < nextRepeat_) return std::nullopt;
  // Counted from now, not from the time it was due, so a slow frame gives one repeat and no burst
  // to catch up.
  nextRepeat_ = now + kRepeatInterval;
  return held;
}

bool UiFocusNavigator::Update(const InputSystem& input, const UiLayout& layout, double now) {
  // Runs before any early return, so the hold and its timer stay current even when there is
  // nothing to focus.
  const std::optional<FocusDirection> direction = Pushed(input, now);
  const bool confirm = input.GetKeyDown(KeyCode::Return) || input.GetButtonDown("Submit");
  const bool cancel = input.GetButtonDown("Cancel");
  if (!direction && !confirm && !cancel) return false;
  const std::vector<Candidate> candidates = Candidates(layout);
  if (candidates.empty()) return false;
  // The first push only shows where the focus is.
  const bool wasShown = std::exchange(shown_, true);
  Settle(layout, candidates);
  // Only the direction is held back on that first input; a confirm still presses the control
  // Settle has just chosen.
  if (direction && wasShown) Move(layout, candidates, *direction);
  // Cancel comes before confirm: with both in one frame only Back runs.
  if (cancel) {
    Back(candidates);
    return true;
  }
  if (!confirm || !focused_) return false;
  focused_->OnSubmit();
  return true;
}

// Measures from lastRect_, which Settle has just refreshed. With no control that way, the focus
// stays where it is.
void UiFocusNavigator::Move(const UiLayout& layout, const std::vector<Candidate>& candidates,
                            FocusDirection direction) {
  std::vector<Rect> rects;
  std::vector<UiElement*> others;
  for (const Candidate& c : candidates) {
    if (focused_ == c.element) continue;
    rects.push_back(layout.nodes()[c.node].rect);
    others.push_back(c.element);
  }
  // rects and others are filled in step, so the index PickNearest returns serves both.
  if (const std::optional<size_t> next = PickNearest(lastRect_, rects, direction)) {
    focused_ = others[*next];
    lastRect_ = rects[*next];
  }
}

void UiFocusNavigator::Back(const std::vector<Candidate>& candidates) {
  // Walks from the last painted to the first, so with several controls bound to Escape only the
  // topmost is pressed.
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    if (it->element->shortcut() == KeyCode::Escape) {
      it->element->OnShortcut();
      return;
    }
  }
}

void UiFocusNavigator::PointerUsed() {
  shown_ = false;
  focused_ = nullptr;
  // With known_ empty and no focus, every candidate is new to the next Settle, which therefore
  // uses FirstChoice and not the neighbour of lastRect_.
  known_.clear();
}

void UiFocusNavigator::Paint(const UiLayout& layout, DrawList& out, double now) {
  if (!shown_) return;
  const std::vector<Candidate> candidates = Candidates(layout);
  if (candidates.empty()) return;
  Settle(layout, candidates);
  const UiNode* node = focused_ ? layout.Find(focused_->gameObject()) : nullptr;
  if (!node) return;
  const float s = node->scale;
  const double phase = std::sin(now * kPulsePerSecond * 2.0 * std::numbers::pi);
  // The glow breathes so the eye finds the focus; the ring itself stays solid.
  const float glow = kGlowAlpha * static_cast<float>(0.75 + 0.25 * phase);
  PaintBox(node->rect, {kRingGold.r, kRingGold.g, kRingGold.b, glow}, out);
  // At scale 1 the outer edge lies 3 + 6 + 2 * 3 = 15 out. The ink frame is 12 thick and ends 3
  // from the control; the gold, painted over it, covers 12 to 6, leaving 3 of ink on either side.
  const Rect outer = Inflate(node->rect, (kRingGap + kRingBand + 2.0f * kRingInk) * s);
  PaintFrame(outer, (kRingBand + 2.0f * kRingInk) * s, kRingInkColor, out);
  PaintFrame(Inflate(outer, -kRingInk * s), kRingBand * s, kRingGold, out);
}

}  // namespace engine
