#pragma once
// Shapes of the physics world: the geometry a collider describes in its object's frame,
// and the same shape placed in the world, the form every query and overlap test reads.
// Boxes become four-sided polygons when placed.
#include <array>
#include <string>
#include <vector>

#include "platform/physics/aabbd.h"
#include "platform/physics/vec2d.h"

namespace engine {

inline constexpr int kMaxPolygonVertices = 8;

enum class ShapeKind { Box, Circle, Polygon, Chain };

/// A shape in its object's frame, before the object's scale, rotation and position.
struct ShapeGeometry {
  ShapeKind kind = ShapeKind::Box;
  Vec2d offset;
  Vec2d halfExtents = {0.5, 0.5};
  double radius = 0.5;
  /// Polygon: 3 to 8 points, their convex hull is taken. Chain: 2 or more, an open
  /// polyline that collides on both sides. Relative to the offset.
  std::vector<Vec2d> points;
};

/// Where an object puts its shapes, in the physics space's double precision: world =
/// position + R * (scale * local), R the rotation by the unit vector `rotation` (cos, sin). A
/// negative scale mirrors.
struct Placementd {
  Vec2d position;
  Vec2d rotation = {1.0, 0.0};
  Vec2d scale = Vec2d::One();

  constexpr bool operator==(const Placementd&) const = default;
  /// A placement turned by degrees counter-clockwise, unscaled.
  static Placementd Turned(Vec2d position, double degrees);
};

enum class ShapeForm { Circle, Polygon, Chain };

struct WorldShape {
  ShapeForm form = ShapeForm::Polygon;
  /// Collapsed by a zero scale: it touches nothing.
  bool empty = false;
  Vec2d center;  // circle centre
  double radius = 0.0;
  int count = 0;  // polygon vertices, counter-clockwise
  std::array<Vec2d, kMaxPolygonVertices> vertices{};
  std::array<Vec2d, kMaxPolygonVertices> normals{};  // outward, unit length, one per edge
  std::vector<Vec2d> chain;
  Aabbd bounds;
};

/// Area, centroid and the inertia about that centroid of a placed shape.
struct MassData {
  double mass = 0.0;
  Vec2d center;
  double inertia = 0.0;
};

/// Checks a shape's geometry and puts it in canonical form (a polygon's points become their
/// counter-clockwise convex hull). On bad geometry returns the reason, else an empty text.
std::string CanonicalizeGeometry(ShapeGeometry& geometry);

/// Places canonical geometry; `out` keeps its chain buffer between calls.
void PlaceShape(const ShapeGeometry& geometry, const Placementd& placement, WorldShape& out);

/// Mass of a placed shape at that density (a chain has no area, so none).
MassData ComputeMass(const WorldShape& shape, double density);

}  // namespace engine
