#pragma once
// PolygonCollider2D: a convex polygon of 3 to 8 points in its object's frame, relative to
// the offset. The points may come in any order; their convex hull is the shape.
#include "platform/physics/point_list_collider_2d.h"

namespace engine {

class PolygonCollider2D final : public PointListCollider2D {
 public:
  PolygonCollider2D()
      : PointListCollider2D(ShapeKind::Polygon, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {}
};

}  // namespace engine
