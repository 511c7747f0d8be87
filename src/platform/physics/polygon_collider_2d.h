#pragma once
// PolygonCollider2D: a convex polygon of 3 to 8 points in its object's frame, relative to
// the offset. The points may come in any order; their convex hull is the shape.
#include <vector>

#include "platform/physics/collider_2d.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

  void Fields(FieldVisitor& visitor) override;

 protected:
  ShapeGeometry Geometry() const override;

 private:
  std::vector<Vec2> points_ = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
