#pragma once
// Exact tests of one placed shape: ray and circle casts, overlaps, closest points. Shapes
// are closed, so touching counts as overlapping, and a cast that starts touching a shape
// hits it at distance 0 with normal = -direction.
#include "platform/math/vec2.h"
#include "platform/physics/world_shape.h"

namespace engine {

struct CastHit {
  bool hit = false;
  float distance = 0.0f;
  Vec2 point;  // on the shape's surface (the ray origin for a ray that starts inside)
  Vec2 normal;
};

/// Rays and discs against the two plain shapes most colliders are, given directly.
CastHit RayCastCircle(Vec2 center, float radius, Vec2 origin, Vec2 direction, float maxDistance);
CastHit RayCastBox(const Aabb& box, Vec2 origin, Vec2 direction, float maxDistance);
bool CircleOverlapsBox(Vec2 center, float radius, const Aabb& box);

/// Ray along a unit direction; maxDistance may be infinite.
CastHit RayCastShape(const WorldShape& shape, Vec2 origin, Vec2 direction, float maxDistance);

/// Sweeps a circle's centre along a unit direction; distance is how far the centre moved.
CastHit CircleCastShape(const WorldShape& shape, Vec2 center, float radius, Vec2 direction,
                        float maxDistance);

/// Whether the shape touches the closed disc (a point when radius is 0).
bool OverlapsCircle(const WorldShape& shape, Vec2 center, float radius);

bool OverlapsShape(const WorldShape& a, const WorldShape& b);

/// How far `body` must move, and along which unit normal, to stop overlapping `obstacle`.
struct Penetration {
  bool overlaps = false;
  Vec2 normal;  // points out of the obstacle
  float depth = 0.0f;
};

/// The deepest penetration of any convex piece of `body` into one of `obstacle`; shapes that
/// only touch do not penetrate.
Penetration FindPenetration(const WorldShape& body, const WorldShape& obstacle);

/// Point of the shape nearest to `point`; the point itself when it lies inside.
Vec2 ClosestPoint(const WorldShape& shape, Vec2 point);

}  // namespace engine
