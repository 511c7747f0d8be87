#pragma once
// The 2D physics world: bodies carrying shapes, a fixed-step integrator, trigger events and
// the collision queries. It knows nothing of scene objects: callers keep the handles and
// hang their own meaning on each shape's and body's user data.
//
// Units: world units, seconds, kilograms; angles in degrees (counter-clockwise), angular
// velocities in degrees per second; torque in kg·units²/s² (its angular acceleration is
// torque / inertia in radians per second²).
//
// What it does not do: there is no contact solver, so bodies pass through each other.
// The game asks for queries, triggers and ballistic bodies, nothing more.
//
// Bad input (a destroyed handle, a non-finite value, a malformed shape) logs one error line
// and the call does nothing or returns the empty result.
#include <cstdint>
#include <vector>

#include "platform/math/vec2.h"
#include "platform/physics/aabb.h"
#include "platform/physics/aabb_tree.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/trigger_tracker.h"
#include "platform/physics/world_shape.h"

namespace engine {

class PhysicsWorld {
 public:
  PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- World ---

  void SetGravity(Vec2 gravity) { gravity_ = gravity; }
  Vec2 Gravity() const { return gravity_; }

  /// Advances every enabled non-static body by dt (semi-implicit Euler: velocity first,
  /// then position from the new velocity), clears the forces and torques applied since
  /// the last step, then refreshes the trigger events.
  void Step(float dt);

  /// Trigger changes found by the last Step, ordered by (older shape, newer shape) in
  /// creation order. A pair counts when at least one shape is a trigger, the shapes sit on
  /// different bodies, at least one of which is kinematic or dynamic, and both are enabled
  /// and overlap. A pair that ends (apart, disabled, destroyed, or its body became static)
  /// gives one Exit at the next Step.
  const std::vector<TriggerEvent>& TriggerEvents() const { return triggers_.Events(); }

  int BodyCount() const { return bodyCount_; }
  int ShapeCount() const { return shapeCount_; }

  // --- Bodies ---

  BodyId CreateBody(const BodyDef& def);
  /// Destroys the body and every shape on it.
  void DestroyBody(BodyId body);
  bool IsValid(BodyId body) const { return FindBody(body) != nullptr; }

  /// Teleports the body: its shapes are placed there at once, velocities are kept.
  void SetBodyTransform(BodyId body, Vec2 position, float angle);
  Vec2 GetBodyPosition(BodyId body) const;
  float GetBodyAngle(BodyId body) const;
  void SetBodyScale(BodyId body, Vec2 scale);
  Vec2 GetBodyScale(BodyId body) const;
  /// Becoming static also stops the body.
  void SetBodyType(BodyId body, BodyType type);
  BodyType GetBodyType(BodyId body) const;
  /// A disabled body neither moves nor is seen by queries or triggers.
  void SetBodyEnabled(BodyId body, bool enabled);
  bool IsBodyEnabled(BodyId body) const;
  void SetBodyUserData(BodyId body, uint64_t userData);
  uint64_t GetBodyUserData(BodyId body) const;

  /// Velocities are ignored on static bodies.
  void SetLinearVelocity(BodyId body, Vec2 velocity);
  Vec2 GetLinearVelocity(BodyId body) const;
  void SetAngularVelocity(BodyId body, float degreesPerSecond);
  float GetAngularVelocity(BodyId body) const;
  void SetGravityScale(BodyId body, float scale);
  float GetGravityScale(BodyId body) const;
  void SetLinearDrag(BodyId body, float drag);
  void SetAngularDrag(BodyId body, float drag);
  void SetFixedRotation(BodyId body, bool fixed);
  /// A positive mass replaces the one from the shapes (the inertia scales with it); 0
  /// returns to the shapes' areas times their densities. A body without area weighs 1.
  void SetBodyMass(BodyId body, float mass);
  float GetBodyMass(BodyId body) const;
  /// About the centre of mass.
  float GetBodyInertia(BodyId body) const;
  Vec2 GetWorldCenterOfMass(BodyId body) const;

  /// Forces and torques act on dynamic bodies through the next Step, then are cleared.
  /// Forces act at the centre of mass and are given in world axes.
  void ApplyForce(BodyId body, Vec2 force);
  void ApplyTorque(BodyId body, float torque);
  /// Impulses change a dynamic body's velocity at once.
  void ApplyLinearImpulse(BodyId body, Vec2 impulse);
  void ApplyAngularImpulse(BodyId body, float impulse);

  // --- Shapes ---

  /// Adds a shape to the body; a malformed shape or a layer outside 0..31 logs and returns
  /// a null handle.
  ShapeId CreateShape(BodyId body, const ShapeDef& def);
  void DestroyShape(ShapeId shape);
  bool IsValid(ShapeId shape) const { return FindShape(shape) != nullptr; }
  BodyId GetShapeBody(ShapeId shape) const;

  /// Replaces the shape's geometry; malformed geometry logs and keeps the old one.
  bool SetShapeGeometry(ShapeId shape, const ShapeGeometry& geometry);
  /// The geometry in canonical form (a polygon as its counter-clockwise hull).
  const ShapeGeometry& GetShapeGeometry(ShapeId shape) const;
  void SetShapeEnabled(ShapeId shape, bool enabled);
  bool IsShapeEnabled(ShapeId shape) const;
  void SetShapeTrigger(ShapeId shape, bool isTrigger);
  bool IsShapeTrigger(ShapeId shape) const;
  void SetShapeLayer(ShapeId shape, int layer);
  int GetShapeLayer(ShapeId shape) const;
  void SetShapeDensity(ShapeId shape, float density);
  void SetShapeUserData(ShapeId shape, uint64_t userData);
  uint64_t GetShapeUserData(ShapeId shape) const;
  /// Tight world bounds, also of a disabled shape.
  Aabb GetShapeBounds(ShapeId shape) const;
  /// Point of the shape nearest to `point` (the point itself when inside).
  Vec2 ClosestPoint(ShapeId shape, Vec2 point) const;
  /// Whether two shapes overlap now, whatever their enabled flags.
  bool TestOverlap(ShapeId a, ShapeId b) const;

  // --- Queries ---
  //
  // Every query takes a shape, a filter and, for the all-hits forms, a vector that is
  // cleared and filled (its capacity is kept, so a reused vector allocates nothing).
  // Directions need not be unit length; a zero direction tests the start only.

  /// Closest hit within maxDistance (may be infinite); ties go to the older shape.
  RayHit RayCast(Vec2 origin, Vec2 direction, float maxDistance,
                 const QueryFilter& filter = {}) const;
  /// Every shape the ray meets, one hit each, by distance and then by creation order.
  int RayCastAll(Vec2 origin, Vec2 direction, float maxDistance, const QueryFilter& filter,
                 std::vector<RayHit>& hits) const;
  /// A ray from `from` to `to`.
  RayHit LineCast(Vec2 from, Vec2 to, const QueryFilter& filter = {}) const;
  int LineCastAll(Vec2 from, Vec2 to, const QueryFilter& filter, std::vector<RayHit>& hits) const;
  /// Sweeps a circle; the distance is how far its centre travelled (0 = overlapping at the
  /// start) and the point lies on the hit shape.
  RayHit CircleCast(Vec2 center, float radius, Vec2 direction, float maxDistance,
                    const QueryFilter& filter = {}) const;
  int CircleCastAll(Vec2 center, float radius, Vec2 direction, float maxDistance,
                    const QueryFilter& filter, std::vector<RayHit>& hits) const;

  /// Overlap tests; the single forms return the oldest overlapping shape (null if none),
  /// the all forms list every one in creation order.
  ShapeId OverlapPoint(Vec2 point, const QueryFilter& filter = {}) const;
  int OverlapPointAll(Vec2 point, const QueryFilter& filter, std::vector<ShapeId>& shapes) const;
  ShapeId OverlapCircle(Vec2 center, float radius, const QueryFilter& filter = {}) const;
  int OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter,
                       std::vector<ShapeId>& shapes) const;
  ShapeId OverlapBox(Vec2 center, Vec2 halfExtents, float angle,
                     const QueryFilter& filter = {}) const;
  int OverlapBoxAll(Vec2 center, Vec2 halfExtents, float angle, const QueryFilter& filter,
                    std::vector<ShapeId>& shapes) const;

 private:
  struct BodySlot {
    uint32_t generation = 1;
    bool alive = false;
    BodyDef state;
    float mass = 1.0f;
    float invMass = 1.0f;
    float inertia = 0.0f;
    float invInertia = 0.0f;
    Vec2 localCenter;
    Vec2 force;
    float torque = 0.0f;
    std::vector<int32_t> shapes;  // slot indices in creation order
  };

  struct ShapeSlot {
    uint32_t generation = 1;
    bool alive = false;
    uint64_t serial = 0;  // creation order, never reused
    int32_t body = -1;
    ShapeDef def;
    int32_t proxy = AabbTree::kNull;
    WorldShape world;
  };

  struct Cast {
    Vec2 origin;
    Vec2 direction;  // unit, or zero for a test of the start only
    float radius = 0.0f;
    float maxDistance = 0.0f;
  };

  const BodySlot* FindBody(BodyId id) const;
  BodySlot* FindBody(BodyId id, const char* operation);
  const BodySlot* FindBody(BodyId id, const char* operation) const;
  const ShapeSlot* FindShape(ShapeId id) const;
  ShapeSlot* FindShape(ShapeId id, const char* operation);
  const ShapeSlot* FindShape(ShapeId id, const char* operation) const;
  BodySlot& BodyAt(int32_t index) { return bodies_[static_cast<size_t>(index)]; }
  const BodySlot& BodyAt(int32_t index) const { return bodies_[static_cast<size_t>(index)]; }
  ShapeSlot& ShapeAt(int32_t index) { return shapes_[static_cast<size_t>(index)]; }
  const ShapeSlot& ShapeAt(int32_t index) const { return shapes_[static_cast<size_t>(index)]; }
  ShapeId IdOf(int32_t shapeIndex) const;
  BodyId BodyIdOf(int32_t bodyIndex) const;

  void ReleaseShape(int32_t index);
  void PlaceBodyShapes(int32_t bodyIndex, bool forceProxies);
  void SyncProxy(int32_t shapeIndex, bool force);
  void UpdateMass(int32_t bodyIndex);
  void Integrate(BodySlot& body, float dt) const;
  void CollectTriggerPairs();

  bool MakeCast(const char* operation, Vec2 origin, Vec2 direction, float radius,
                float maxDistance, Cast& cast) const;
  RayHit ClosestCast(const Cast& cast, const QueryFilter& filter) const;
  int AllCasts(const Cast& cast, const QueryFilter& filter, std::vector<RayHit>& hits) const;
  RayHit MakeHit(int32_t shapeIndex, const Cast& cast, float distance, Vec2 point,
                 Vec2 normal) const;
  template <typename Test>
  int CollectOverlaps(const Aabb& box, const QueryFilter& filter, Test&& test,
                      std::vector<ShapeId>& shapes) const;
  template <typename Test>
  ShapeId FirstOverlap(const Aabb& box, const QueryFilter& filter, Test&& test) const;
  bool MakeQueryBox(Vec2 center, Vec2 halfExtents, float angle, WorldShape& box) const;

  Vec2 gravity_ = {0.0f, -9.81f};
  std::vector<BodySlot> bodies_;
  std::vector<ShapeSlot> shapes_;
  std::vector<int32_t> freeBodies_;
  std::vector<int32_t> freeShapes_;
  int bodyCount_ = 0;
  int shapeCount_ = 0;
  uint64_t nextSerial_ = 1;
  AabbTree tree_;
  TriggerTracker triggers_;
  std::vector<TriggerPair> pairScratch_;
};

}  // namespace engine
