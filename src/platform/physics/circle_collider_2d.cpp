/*
 * Supplies a disc's radius as geometry at the collider's offset; a new radius is passed on to the
 * physics world only while the collider is registered.
 */
#include "platform/physics/circle_collider_2d.h"

#include "platform/content/field_visitor.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  GeometryChanged();
}

void CircleCollider2D::Fields(FieldVisitor& visitor) {
  Collider2D::Fields(visitor);
  visitor("radius", radius_);
}

ShapeGeometry CircleCollider2D::Geometry() const {
  ShapeGeometry geometry = OffsetGeometry(ShapeKind::Circle);
  geometry.radius = radius_;
  return geometry;
}

}  // namespace engine
