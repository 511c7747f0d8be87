/*
 * Turns a full width and height into the half extents of a shape at the offset, and reports each
 * size change to the base class.
 */
#include "platform/physics/box_collider_2d.h"

#include "platform/content/field_visitor.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  GeometryChanged();
}

void BoxCollider2D::Fields(FieldVisitor& visitor) {
  Collider2D::Fields(visitor);
  visitor("size", size_);
}

ShapeGeometry BoxCollider2D::Geometry() const {
  ShapeGeometry geometry = OffsetGeometry(ShapeKind::Box);
  // A 3 by 1 box gives half extents 1.5 and 0.5.
  geometry.halfExtents = Vec2d(size_) * 0.5;
  return geometry;
}

}  // namespace engine
