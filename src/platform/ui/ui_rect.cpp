/*
 * Computes a UI box in screen pixels and keeps it in step with the object's Transform. Layout
 * returns the kept rectangle when its inputs are unchanged; otherwise it places the box, folds a
 * move made through the Transform into anchoredPosition, and writes the pivot back. A parent's
 * rectangle is an input here, so it has to be settled before its children are laid out.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>

#include "platform/content/field_visitor.h"
#include "platform/object/transform.h"

namespace engine {

Rect UiRect::Place(const Rect& parent, float scale) const {
  Vec2 origin{parent.x, parent.y};
  Vec2 span{parent.width, parent.height};
  Vec2 a0 = origin + Vec2{anchorMin.x * span.x, anchorMin.y * span.y};
  Vec2 a1 = origin + Vec2{anchorMax.x * span.x, anchorMax.y * span.y};
  Vec2 size = (a1 - a0) + sizeDelta * scale;
  // A negative sizeDelta can outweigh the anchor span: 200 pixels with -300 at scale 1 would give
  // -100, and becomes 0.
  size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
  Vec2 at = a0 + Vec2{(a1.x - a0.x) * pivot.x, (a1.y - a0.y) * pivot.y} + anchoredPosition * scale;
  return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

Vec2 UiRect::PivotPoint(const Rect& placed) const {
  return {placed.x + placed.width * pivot.x, placed.y + placed.height * pivot.y};
}

bool UiRect::SameAsLast(const Rect& parent, float scale) const {
  return laidOut_ && given_ == Given{parent,    scale,
                                     anchorMin, anchorMax,
                                     pivot,     anchoredPosition,
                                     sizeDelta, transform()->worldVersion()};
}

Rect UiRect::Layout(const Rect& parent, float scale) {
  if (SameAsLast(parent, scale)) return rect_;
  Rect placed = Place(parent, scale);
  Transform& t = *transform();
  // Local positions are compared, so a moved parent does not count as a move of this object. The
  // scale test guards the division: 20 pixels at scale 2 add 10 units.
  if (t.localPosition() != mirrored_ && scale > 0.0f) {
    anchoredPosition += (t.position().xy() - PivotPoint(placed)) / scale;
    placed = Place(parent, scale);
  }
  Vec2 at = PivotPoint(placed);
  t.SetPosition({at.x, at.y, t.position().z});
  mirrored_ = t.localPosition();
  rect_ = placed;
  // Taken after SetPosition and the anchoredPosition update, so this layout's own writes do not
  // look like a change next time.
  given_ = {parent, scale, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, t.worldVersion()};
  laidOut_ = true;
  return placed;
}

void UiRect::Fields(FieldVisitor& v) {
  v("anchorMin", anchorMin);
  v("anchorMax", anchorMax);
  v("pivot", pivot);
  v("anchoredPosition", anchoredPosition);
  v("sizeDelta", sizeDelta);
}

}  // namespace engine
