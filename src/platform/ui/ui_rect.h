#pragma once
// UiRect: the rectangle of a UI object, placed inside its parent's rectangle (or the
// canvas, which covers the screen). All of it is in the screen's orientation: (0, 0) is
// the top-left corner, y grows downwards.
//
// Per axis, with the parent's rectangle P and the canvas scale s (pixels per canvas unit):
//   anchor edges  a0 = P.min + anchorMin * P.size,  a1 = P.min + anchorMax * P.size
//   size          = (a1 - a0) + sizeDelta * s
//   pivot point   = a0 + (a1 - a0) * pivot + anchoredPosition * s
//   rectangle     = [pivot point - size * pivot, + size]
// Equal anchors pin a fixed-size box to a point of the parent; anchors apart stretch it,
// sizeDelta then growing (or, negative, shrinking) it. anchoredPosition and sizeDelta are
// canvas units, so a layout made for 1280x720 keeps its look on other screens.
//
// The object's Transform mirrors the pivot point in screen pixels after each layout, for
// code that reads positions. Code may also move a UI object through its Transform: a local
// position other than the one last mirrored moves the pivot to the Transform's position
// (through anchoredPosition) at the next layout.
//
// A layout given what the last one was given — the same parent rectangle and scale, the same
// fields, its Transform and those above it unchanged since — keeps the last rectangle and
// leaves the Transform alone: reading and setting world positions walks the parent chain,
// and most of an interface stands still from one frame to the next.
#include <cstdint>

#include "platform/math/vec2.h"
#include "platform/math/vec3.h"
#include "platform/object/component.h"
#include "platform/render/draw_list.h"

namespace engine {

class UiRect final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100.0f, 100.0f};

  /// The rectangle inside parent (screen pixels) at scale pixels per canvas unit.
  Rect Place(const Rect& parent, float scale) const;
  /// Place, after taking a move of the Transform by code; mirrors the pivot into the
  /// Transform and keeps the result as rect().
  Rect Layout(const Rect& parent, float scale);
  /// Screen rectangle of the last layout.
  const Rect& rect() const { return rect_; }

  void Fields(FieldVisitor& v) override;

 private:
  Vec2 PivotPoint(const Rect& placed) const;
  /// Whether a layout in parent at scale would be given what the last one was.
  bool SameAsLast(const Rect& parent, float scale) const;

  /// What the last layout was given.
  struct Given {
    Rect parent;
    float scale = 0.0f;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    std::uint64_t placement = 0;  ///< the Transform's world version after it
    bool operator==(const Given&) const = default;
  };

  Vec3 mirrored_;  // the Transform's local position as the last layout left it
  Rect rect_;
  Given given_;
  bool laidOut_ = false;
};

}  // namespace engine
