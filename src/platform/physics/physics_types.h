#pragma once
// Plain records of the physics world: handles, definitions, query filters and results.
// Units: world units, seconds, kilograms; every angle is in degrees (counter-clockwise),
// every angular velocity in degrees per second.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/vec2.h"

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kMaxPolygonVertices = 8;

/// Bit of one layer in a mask; 0 for a layer outside 0..31.
constexpr uint32_t LayerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? 1u << static_cast<unsigned>(layer) : 0u;
}

/// Checked handle of a body: once the body is destroyed its slot's generation moves on and
/// every call with the old handle is refused.
struct BodyId {
  int32_t index = -1;
  uint32_t generation = 0;
  constexpr bool IsNull() const { return index < 0; }
  constexpr bool operator==(const BodyId&) const = default;
};

/// Checked handle of a shape, like BodyId.
struct ShapeId {
  int32_t index = -1;
  uint32_t generation = 0;
  constexpr bool IsNull() const { return index < 0; }
  constexpr bool operator==(const ShapeId&) const = default;
};

/// Static bodies never move by themselves and stand for colliders without a rigid body;
/// kinematic bodies follow their velocity only; dynamic bodies also feel gravity, forces
/// and impulses.
enum class BodyType { Static, Kinematic, Dynamic };

struct BodyDef {
  BodyType type = BodyType::Static;
  Vec2 position;
  float angle = 0.0f;
  /// Scales every shape of the body in its own axes (a negative value mirrors).
  Vec2 scale = Vec2::One();
  Vec2 linearVelocity;
  float angularVelocity = 0.0f;
  float gravityScale = 1.0f;
  /// Velocity damping per second: v /= 1 + dt * drag each step.
  float linearDrag = 0.0f;
  float angularDrag = 0.0f;
  bool fixedRotation = false;
  /// 0: the mass follows from the shapes' areas and densities.
  float mass = 0.0f;
  bool enabled = true;
  uint64_t userData = 0;
};

enum class ShapeKind { Box, Circle, Polygon, Chain };

/// A shape in its body's frame. Boxes and polygons may be turned by `angle` about
/// `offset`; polygon and chain points are relative to `offset`.
struct ShapeGeometry {
  ShapeKind kind = ShapeKind::Box;
  Vec2 offset;
  float angle = 0.0f;
  Vec2 halfExtents = {0.5f, 0.5f};
  float radius = 0.5f;
  /// Polygon: 3 to 8 points, their convex hull is taken. Chain: 2 or more, an open
  /// polyline that collides on both sides.
  std::vector<Vec2> points;

  static ShapeGeometry Box(Vec2 halfExtents, Vec2 offset = {}, float angle = 0.0f) {
    ShapeGeometry g;
    g.kind = ShapeKind::Box;
    g.halfExtents = halfExtents;
    g.offset = offset;
    g.angle = angle;
    return g;
  }
  static ShapeGeometry Circle(float radius, Vec2 offset = {}) {
    ShapeGeometry g;
    g.kind = ShapeKind::Circle;
    g.radius = radius;
    g.offset = offset;
    return g;
  }
  static ShapeGeometry Polygon(std::vector<Vec2> points, Vec2 offset = {}, float angle = 0.0f) {
    ShapeGeometry g;
    g.kind = ShapeKind::Polygon;
    g.points = std::move(points);
    g.offset = offset;
    g.angle = angle;
    return g;
  }
  static ShapeGeometry Chain(std::vector<Vec2> points, Vec2 offset = {}) {
    ShapeGeometry g;
    g.kind = ShapeKind::Chain;
    g.points = std::move(points);
    g.offset = offset;
    return g;
  }
};

struct ShapeDef {
  ShapeGeometry geometry;
  bool isTrigger = false;
  bool enabled = true;
  int layer = 0;
  float density = 1.0f;
  uint64_t userData = 0;
};

/// Which shapes a query sees. Disabled shapes are never seen.
struct QueryFilter {
  uint32_t layerMask = kAllLayers;
  bool includeTriggers = true;
};

/// One hit of a ray or circle cast. A cast that starts touching a shape hits it at
/// distance 0 with normal = -direction.
struct RayHit {
  ShapeId shape;  // null on a miss
  BodyId body;
  uint64_t userData = 0;
  Vec2 point;
  Vec2 normal;
  float distance = 0.0f;
  /// distance / max distance (0 when the max distance is infinite).
  float fraction = 0.0f;
  constexpr bool Hit() const { return !shape.IsNull(); }
};

enum class TriggerEventKind { Enter, Stay, Exit };

/// A change of overlap between two shapes of which at least one is a trigger. shapeA is the
/// older of the two. An exit may name shapes destroyed since, so it carries the user data
/// they had.
struct TriggerEvent {
  TriggerEventKind kind = TriggerEventKind::Enter;
  ShapeId shapeA;
  ShapeId shapeB;
  uint64_t userDataA = 0;
  uint64_t userDataB = 0;
};

}  // namespace engine
