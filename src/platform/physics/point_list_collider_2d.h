#pragma once
// PointListCollider2D: the part polygons and edge chains share — a list of points in the
// object's frame, relative to the offset, read from content as "points".
#include <vector>

#include "platform/physics/collider_2d.h"

namespace engine {

class PointListCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

  void Fields(FieldVisitor& visitor) override;

 protected:
  PointListCollider2D(ShapeKind kind, std::vector<Vec2> points) : kind_(kind), points_(std::move(points)) {}
  ShapeGeometry Geometry() const override;

 private:
  ShapeKind kind_;
  std::vector<Vec2> points_;
};

}  // namespace engine
