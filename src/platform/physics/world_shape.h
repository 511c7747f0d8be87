#pragma once
// Shapes of the physics world: the geometry a collider describes in its object's frame,
// and the same shape placed in the world, the form every query and overlap test reads.
// Boxes become four-sided polygons when placed.
#include <array>
#include <string>
#include <vector>

#include "platform/math/vec2.h"
#include "platform/physics/aabb.h"

namespace engine {

inline constexpr int kMaxPolygonVertices = 8;

enum class ShapeKind { Box, Circle, Polygon, Chain };

/// A shape in its object's frame, before the object's scale, rotation and position.
struct ShapeGeometry {
  ShapeKind kind = ShapeKind::Box;
  Vec2 offset;
  Vec2 halfExtents = {0.5f, 0.5f};
  float radius = 0.5f;
  /// Polygon: 3 to 8 points, their convex hull is taken. Chain: 2 or more, an open
  /// polyline that collides on both sides. Relative to the offset.
  std::vector<Vec2> points;
};

/// Where an object puts its shapes: world = position + R * (scale * local), R the rotation
/// by the unit vector `rotation` (cos, sin). A negative scale mirrors.
struct Placement {
  Vec2 position;
  Vec2 rotation = {1.0f, 0.0f};
  Vec2 scale = Vec2::One();

  constexpr bool operator==(const Placement&) const = default;
  /// A placement turned by degrees counter-clockwise, unscaled.
  static Placement Turned(Vec2 position, float degrees);
};

enum class ShapeForm { Circle, Polygon, Chain };

struct WorldShape {
  ShapeForm form = ShapeForm::Polygon;
  /// Collapsed by a zero scale: it touches nothing.
  bool empty = false;
  Vec2 center;  // circle centre
  float radius = 0.0f;
  int count = 0;  // polygon vertices, counter-clockwise
  std::array<Vec2, kMaxPolygonVertices> vertices{};
  std::array<Vec2, kMaxPolygonVertices> normals{};  // outward, unit length, one per edge
  std::vector<Vec2> chain;
  Aabb bounds;
};

/// Area, centroid and the inertia about that centroid of a placed shape.
struct MassData {
  float mass = 0.0f;
  Vec2 center;
  float inertia = 0.0f;
};

/// Checks a shape's geometry and puts it in canonical form (a polygon's points become their
/// counter-clockwise convex hull). On bad geometry returns the reason, else an empty text.
std::string CanonicalizeGeometry(ShapeGeometry& geometry);

/// Places canonical geometry; `out` keeps its chain buffer between calls.
void PlaceShape(const ShapeGeometry& geometry, const Placement& placement, WorldShape& out);

/// Mass of a placed shape at that density (a chain has no area, so none).
MassData ComputeMass(const WorldShape& shape, float density);

}  // namespace engine
