#pragma once
// RaycastController: the box a ray-cast body moves with, and where its rays start. The rays
// start on the corners of the box's world bounds shrunk by skinWidth on every side, so a
// body resting on the ground still casts from inside itself.
//
// collisionMask must leave out the body's own layer: a ray that starts inside a collider
// hits it at distance 0.
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/physics/aabb.h"
#include "platform/physics/box_collider_2d.h"

namespace evacgame {

/// Corners of the shrunk bounds, world units.
struct RaycastOrigins {
  engine::Vec2 topLeft;
  engine::Vec2 topRight;
  engine::Vec2 bottomLeft;
  engine::Vec2 bottomRight;
};

class RaycastController : public engine::Behaviour {
 public:
  static constexpr float skinWidth = 0.015f;

  /// Layers the rays collide with (one bit per layer).
  int collisionMask = 0;
  /// Rays per horizontal and per vertical pass; raised to at least 2 by CalculateRaySpacing.
  int horizontalRayCount = 4;
  int verticalRayCount = 4;
  /// World units between neighbouring rays, from the last CalculateRaySpacing.
  float horizontalRaySpacing = 0.0f;
  float verticalRaySpacing = 0.0f;
  /// The box the rays are cast around; the body's own box collider when content sets none.
  engine::Ref<engine::BoxCollider2D> boxcollider;
  bool disableBoxColliderOnStart = false;
  RaycastOrigins raycastOrigins;

  void Awake() override;
  void Start() override;

  /// Raises the ray counts to 2 or more and spreads the rays evenly over the shrunk box.
  void CalculateRaySpacing();
  void UpdateRaycastOrigins();

  void Fields(engine::FieldVisitor& visitor) override;

 protected:
  /// False, logged once per body, when there is no box to cast around.
  bool HasBox();

 private:
  /// The box's world bounds shrunk by skinWidth on each side, taken from its transform
  /// rather than from the physics world, which holds no bounds at all for a switched-off
  /// collider (and the body's own box may be switched off on start).
  engine::Aabb ShrunkBounds() const;

  bool reportedMissingBox_ = false;
};

}  // namespace evacgame
