#pragma once
// EdgeCollider2D: an open chain of segments (2 or more points, relative to the offset) that
// collides on both sides; ground and walls are drawn with it.
#include "platform/physics/point_list_collider_2d.h"

namespace engine {

class EdgeCollider2D final : public PointListCollider2D {
 public:
  EdgeCollider2D() : PointListCollider2D(ShapeKind::Chain, {{-0.5f, 0.0f}, {0.5f, 0.0f}}) {}
};

}  // namespace engine
