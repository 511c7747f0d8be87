#pragma once
// EdgeCollider2D: an open chain of segments (2 or more points, relative to the offset) that
// collides on both sides; ground and walls are drawn with it.
#include <vector>

#include "platform/physics/collider_2d.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

  void Fields(FieldVisitor& visitor) override;

 protected:
  ShapeGeometry Geometry() const override;

 private:
  std::vector<Vec2> points_ = {{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
