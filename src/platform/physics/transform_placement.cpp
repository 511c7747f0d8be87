/*
 * Flattens a 3D transform into a 2D position, unit rotation vector and signed scale; the double
 * version starts from the float result and normalizes the rotation again.
 */
#include "platform/physics/transform_placement.h"

#include "platform/object/transform.h"

namespace engine {

Placement PlacementOf(const Transform& transform) {
  Quaternion rotation = transform.rotation();
  Vec2 right = (rotation * Vec3{1.0f, 0.0f, 0.0f}).xy();
  Vec2 up = (rotation * Vec3{0.0f, 1.0f, 0.0f}).xy();
  Vec3 scale = transform.lossyScale();
  Placement placement{transform.position().xy(), right.Normalized(), {scale.x, scale.y}};
  // An x axis pointing straight along z leaves nothing in the plane, so no turn is assumed.
  if (placement.rotation == Vec2{}) placement.rotation = {1.0f, 0.0f};
  // A left-facing object's x axis points back: keep the rotation and mirror the shape.
  if (Cross(right, up) < 0.0f) {
    // At yaw 180, right (-1, 0) and up (0, 1) cross to -1: rotation becomes (1, 0) and scale x
    // changes sign.
    placement.rotation = -placement.rotation;
    placement.scale.x = -placement.scale.x;
  }
  return placement;
}

Placementd SpacePlacementOf(const Transform& transform) {
  Placement placement = PlacementOf(transform);
  return {Vec2d(placement.position), Vec2d(placement.rotation).Normalized(), Vec2d(placement.scale)};
}

}  // namespace engine
