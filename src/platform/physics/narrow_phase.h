#pragma once
// Exact tests of one placed shape: ray and circle casts, overlaps, closest points. Shapes
// are closed, so touching counts as overlapping, and a cast that starts touching a shape
// hits it at distance 0 with normal = -direction.
#include "platform/physics/vec2d.h"
#include "platform/physics/world_shape.h"

namespace engine {

struct CastHit {
  bool hit = false;
  double distance = 0.0;
  Vec2d point;  // on the shape's surface (the ray origin for a ray that starts inside)
  Vec2d normal;
};

/// Rays against the two plain shapes most colliders are, given directly.
CastHit RayCastCircle(Vec2d center, double radius, Vec2d origin, Vec2d direction, double maxDistance);
CastHit RayCastBox(const Aabbd& box, Vec2d origin, Vec2d direction, double maxDistance);

/// Ray along a unit direction; maxDistance may be infinite.
CastHit RayCastShape(const WorldShape& shape, Vec2d origin, Vec2d direction, double maxDistance);

/// Sweeps a circle's centre along a unit direction; distance is how far the centre moved.
CastHit CircleCastShape(const WorldShape& shape, Vec2d center, double radius, Vec2d direction, double maxDistance);

/// Whether the shape touches the closed disc (a point when radius is 0).
bool OverlapsCircle(const WorldShape& shape, Vec2d center, double radius);

bool OverlapsShape(const WorldShape& a, const WorldShape& b);

/// How far `body` must move, and along which unit normal, to stop overlapping `obstacle`.
struct Penetration {
  bool overlaps = false;
  Vec2d normal;  // points out of the obstacle
  double depth = 0.0;
};

/// The deepest penetration of any convex piece of `body` into one of `obstacle`; shapes that
/// only touch do not penetrate.
Penetration FindPenetration(const WorldShape& body, const WorldShape& obstacle);

/// Point of the shape nearest to `point`; the point itself when it lies inside.
Vec2d ClosestPoint(const WorldShape& shape, Vec2d point);

}  // namespace engine
