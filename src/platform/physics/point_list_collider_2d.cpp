/*
 * Stores a collider's points and copies them, in order, into the base geometry for its shape kind.
 * Setting them calls GeometryChanged once the new list is in place.
 */
#include "platform/physics/point_list_collider_2d.h"

#include <utility>

#include "platform/content/field_visitor.h"

namespace engine {

void PointListCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  GeometryChanged();
}

void PointListCollider2D::Fields(FieldVisitor& visitor) {
  Collider2D::Fields(visitor);
  visitor("points", points_);
}

ShapeGeometry PointListCollider2D::Geometry() const {
  ShapeGeometry geometry = OffsetGeometry(kind_);
  for (Vec2 p : points_) geometry.points.emplace_back(p);
  return geometry;
}

}  // namespace engine
