/*
 * Answers whether a target lies in a shape on the asked side. CheckTarget picks the query by
 * checkTargetType, while CheckTargetManual goes straight to the fan; both share LookAhead and fall
 * back to the object's own transform. ShapeProblem runs no query and only judges the settings, so
 * a caller can reject a detector beforehand.
 */
#include "enemies/check_target_helper.h"

#include <cmath>
#include <cstdlib>

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/physics/physics_2d.h"

namespace evacgame {

namespace {
// Trims the padding of to_string for messages: 2.500000 becomes 2.5 and 3.000000 becomes 3. The
// decimal point stops the loop, so 10.000000 keeps the zero of its 10.
std::string Number(float value) {
  std::string text = std::to_string(value);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

bool CheckTargetHelper::CheckTarget(int direction) {
  if (!checkPoint) checkPoint = transform();
  dir = direction;
  const engine::Vec2 origin = checkPoint->position().xy();
  const float side = static_cast<float>(direction);
  switch (checkTargetType) {
    case CheckTargetType::Box:
      // The absolute value comes first because the result is stored back: an offset of 2 becomes
      // -2 for direction -1 and 2 again for +1, however often the side changes.
      boxOffset.x = std::fabs(boxOffset.x) * side;
      return engine::Physics2D::OverlapBox(origin + boxOffset, size, 0.0f, targetLayer) != nullptr;
    case CheckTargetType::Circle:
      circleOffset.x = std::fabs(circleOffset.x) * side;
      return engine::Physics2D::OverlapCircle(origin + circleOffset, radius, targetLayer) != nullptr;
    case CheckTargetType::LookAHead:
      return LookAhead(direction, detectDistance, false);
  }
  return false;
}

bool CheckTargetHelper::CheckTargetManual(int direction, float customDistance) {
  if (!checkPoint) checkPoint = transform();
  return LookAhead(direction, customDistance, true);
}

bool CheckTargetHelper::LookAhead(int direction, float distance, bool firstHitOnly) {
  // The line spacing divides by the count; a fan of fewer than one gap would divide by zero.
  int gaps = numberLineCheck;
  if (gaps < 1) {
    if (!reportedGaps) {
      reportedGaps = true;
      engine::Log::Error("CheckTargetHelper \"" + name() + "\": numberLineCheck " + std::to_string(numberLineCheck) +
                         " is below 1; the fan is drawn with one gap");
    }
    gaps = 1;
  }
  const engine::Vec3 origin = checkPoint->position();
  const engine::Vec3 up = checkPoint->up();
  const engine::Vec3 ahead{direction == 1 ? distance : -distance, 0.0f, 0.0f};
  // The far edge is centred on the line ahead. With width 5, 5 gaps and an upright checkPoint, the
  // six lines end at heights 2.5, 1.5, 0.5, -0.5, -1.5 and -2.5 from the origin.
  limitUp = origin + ahead + up * (width * 0.5f);
  bool found = false;
  for (int i = 0; i <= gaps; ++i) {
    const float step = static_cast<float>(i) / static_cast<float>(gaps);
    const engine::Vec3 end = limitUp - up * (width * step);
    if (engine::Physics2D::Linecast(origin.xy(), end.xy(), targetLayer)) {
      found = true;
      if (firstHitOnly) return true;
    }
  }
  return found;
}

std::string CheckTargetHelper::ShapeProblem() const {
  switch (checkTargetType) {
    case CheckTargetType::LookAHead:
      if (numberLineCheck < 1) return "numberLineCheck " + std::to_string(numberLineCheck) + " is below 1";
      return "";
    case CheckTargetType::Circle:
      // Written as a negated comparison so that a NaN radius is reported too; the box test below
      // does the same.
      if (!(radius > 0.0f)) return "radius " + Number(radius) + " is not positive";
      return "";
    case CheckTargetType::Box:
      if (!(size.x > 0.0f && size.y > 0.0f))
        return "size [" + Number(size.x) + ", " + Number(size.y) + "] is not positive";
      return "";
  }
  return "checkTargetType " + std::to_string(static_cast<int>(checkTargetType)) + " is no shape";
}

void CheckTargetHelper::Fields(engine::FieldVisitor& v) {
  v("checkTargetType", checkTargetType);
  v("targetLayer", targetLayer);
  v("checkPoint", checkPoint);
  v("detectDistance", detectDistance);
  v("width", width);
  v("numberLineCheck", numberLineCheck);
  v("radius", radius);
  v("circleOffset", circleOffset);
  v("size", size);
  v("boxOffset", boxOffset);
  v("dir", dir);
  v("limitUp", limitUp);
}

}  // namespace evacgame
