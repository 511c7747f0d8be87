#pragma once
// Where a transform puts its colliders in the 2D world: its position, its roll, a yaw of 180
// as a mirror in x, and its scale. Depth and tilts out of the plane are dropped.
#include "platform/math/vec2.h"
#include "platform/physics/world_shape.h"

namespace engine {

class Transform;

/// A transform's placement in the game's floats: world = position + R * (scale * local), R
/// the rotation by the unit vector `rotation` (cos, sin). A negative scale mirrors.
struct Placement {
  Vec2 position;
  Vec2 rotation = {1.0f, 0.0f};
  Vec2 scale = Vec2::One();

  constexpr bool operator==(const Placement&) const = default;
};

Placement PlacementOf(const Transform& transform);

/// The same placement as the physics space takes it: the floats exactly, the turn made unit
/// length in double precision.
Placementd SpacePlacementOf(const Transform& transform);

}  // namespace engine
