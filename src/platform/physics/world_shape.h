#pragma once
// A shape placed in the world by its body's position, angle and scale: the form that every
// query and overlap test reads. Boxes become four-sided polygons here.
#include <array>
#include <string>
#include <vector>

#include "platform/math/vec2.h"
#include "platform/physics/aabb.h"
#include "platform/physics/physics_types.h"

namespace engine {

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

/// Where a body puts its shapes: world = position + R(angle) * (scale * local).
struct Placement {
  Vec2 position;
  float angle = 0.0f;
  Vec2 scale = Vec2::One();
};

/// Mass of one shape; inertia is about its own centre of mass.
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

/// Mass of a shape placed in its body's frame (placement without position or angle).
MassData ComputeMass(const WorldShape& bodyFrameShape, float density);

}  // namespace engine
