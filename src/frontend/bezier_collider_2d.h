#pragma once
// BezierCollider2D: the points of a cubic Bezier curve from firstPoint to secondPoint, bent
// by the two handles. An edge collider on the same object takes the curve as its shape when
// the object wakes, so level content can lay a curved ramp or edge from four points.
#include <vector>

#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"

namespace evacgame {

class BezierCollider2D : public engine::Behaviour {
 public:
  engine::Vec2 firstPoint;
  engine::Vec2 secondPoint;
  engine::Vec2 handlerFirstPoint;
  engine::Vec2 handlerSecondPoint;
  int pointsQuantity = 0;  ///< segments of the curve; below 2 it is the straight line

  /// firstPoint, the pointsQuantity - 1 inner points at t = i / pointsQuantity, secondPoint.
  std::vector<engine::Vec2> calculate2DPoints() const;

  void Awake() override;
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace evacgame
