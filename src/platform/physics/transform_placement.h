#pragma once
// Where a transform puts its colliders in the 2D world: its position, its roll, a yaw of 180
// as a mirror in x, and its scale. Depth and tilts out of the plane are dropped.
#include "platform/physics/world_shape.h"

namespace engine {

class Transform;

Placement PlacementOf(const Transform& transform);

}  // namespace engine
