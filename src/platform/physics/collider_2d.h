#pragma once
// Collider2D: the base of the shapes an object collides and is queried with. A collider
// takes part while it is enabled and its object is active in the hierarchy; it sits on its
// object's layer (0..31) and follows its object's transform (position, roll, yaw-180
// mirroring, scale).
//
// A collider moves with the nearest Rigidbody2D on its object or above it. One without a
// rigid body is static: moving it by code is allowed, and every query sees it where its
// transform now says.
#include <cstdint>

#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/physics/aabb.h"
#include "platform/physics/world_shape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class Transform;

class Collider2D : public Behaviour {
 public:
  Collider2D();
  ~Collider2D() override;

  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  /// A trigger reports overlaps to behaviours (OnTriggerEnter2D ...) and stops nothing.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);

  /// The rigid body this collider moves with, or nullptr.
  Rigidbody2D* attachedRigidbody() const { return body_; }
  /// World bounds where the physics world placed it last, rounded outwards to floats; empty
  /// while it takes no part.
  Aabb bounds() const;

  void Fields(FieldVisitor& visitor) override;
  bool UsesFrameHooks() const final { return false; }

 protected:
  /// The shape in its object's frame, offset included; checked by the physics world.
  virtual ShapeGeometry Geometry() const = 0;
  /// Subclasses call this when their geometry changes.
  void GeometryChanged();
  /// A geometry of that kind at the offset, for the subclass to fill in.
  ShapeGeometry OffsetGeometry(ShapeKind kind) const;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 private:
  friend class PhysicsWorld;
  friend class TriggerDispatcher;

  Vec2 offset_;
  bool isTrigger_ = false;

  // Kept by the physics world while registered.
  uint64_t serial_ = 0;
  PhysicsWorld* world_ = nullptr;
  size_t slot_ = 0;     // in the world's list
  size_t group_ = 0;    // the world's group of it (see PhysicsWorld::Group)
  size_t member_ = 0;   // in that group
  int32_t shape_ = -1;  // -1 while registered with bad geometry
  Rigidbody2D* body_ = nullptr;
  Transform* parent_ = nullptr;
  int layer_ = 0;
  bool listens_ = false;  // its object has a behaviour that takes trigger hooks
};

}  // namespace engine
