/*
 * Stores an edge's points and copies them in order into a chain geometry, widened to double; each
 * neighbouring pair forms one segment, so three points give two.
 */
#include "platform/physics/edge_collider_2d.h"

#include <utility>

#include "platform/content/field_visitor.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  GeometryChanged();
}

void EdgeCollider2D::Fields(FieldVisitor& visitor) {
  Collider2D::Fields(visitor);
  visitor("points", points_);
}

ShapeGeometry EdgeCollider2D::Geometry() const {
  ShapeGeometry geometry = OffsetGeometry(ShapeKind::Chain);
  for (Vec2 p : points_) geometry.points.emplace_back(p);
  return geometry;
}

}  // namespace engine
