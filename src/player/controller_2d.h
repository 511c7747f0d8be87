#pragma once
// Controller2D: moves a box-shaped body through level geometry by rays cast from its box
// before the move. It stops at walls, floors and ceilings, walks up and down slopes up to a
// maximum angle, lets the body pass up through one-way platforms (objects tagged "Through")
// and drop down through them on request, and records what it touched in `collisions`.
//
// Move takes the displacement of this move in world units (a velocity already multiplied by
// the frame time), corrects it and translates the body. Angles are in degrees.
#include "platform/math/vec2.h"
#include "platform/math/vec3.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/raycast_hit_2d.h"
#include "player/raycast_controller.h"

namespace evacgame {

/// A ray hit kept in the collision record across moves; the collider is a checked handle
/// because the record outlives the frame the hit was found in.
struct RecordedHit {
  engine::Vec2 point;
  engine::Vec2 normal;
  float distance = 0.0f;
  engine::Ref<engine::Collider2D> collider;
};

/// What the last move touched. Reset clears the contacts of one move; the hits, the asked-for
/// velocity, the facing and a drop in progress carry over.
struct CollisionInfo {
  bool above = false;
  bool below = false;
  bool left = false;
  bool right = false;
  RecordedHit ClosestHit;
  engine::Ref<engine::GameObject> hitBelowObj;
  engine::Ref<engine::GameObject> hitAboveObj;
  bool isGrounedAhead = false;
  bool climbingSlope = false;
  bool descendingSlope = false;
  float slopeAngle = 0.0f;
  float slopeAngleOld = 0.0f;
  engine::Vec3 velocityOld;
  /// +1 or -1: the last non-zero horizontal direction.
  int faceDir = 1;
  bool fallingThroughPlatform = false;

  void Reset();
};

class Controller2D : public RaycastController {
 public:
  float maxClimbAngle = 80.0f;
  float maxDescendAngle = 80.0f;
  /// How far below the leading bottom corner the ground-ahead probe looks.
  float checkGroundAheadLength = 0.35f;
  CollisionInfo collisions;
  /// Steering of the last move; a y of exactly -1 drops the body through a one-way platform.
  engine::Vec2 playerInput;
  /// Off: the body passes through everything, though slope descent and the probe still run.
  bool HandlePhysic = true;
  /// The body stands on ceilings: "below" is up and one-way platforms let it pass downwards.
  bool inverseGravity = false;
  /// The last horizontal pass met a surface steeper than 85 and less steep than 95 degrees.
  bool isWall = false;

  void Start() override;

  /// Stores the facing (read by the ground-ahead probe when the move has no horizontal part)
  /// and the caller's flag, then moves with no steering input.
  void Move(engine::Vec3 velocity, bool standingOnPlatform, bool _isFacingRight = false,
            bool _ignoreCheckGroundAhead = true);
  /// One move: the body ends at its corrected position and `collisions` describes the move.
  /// standingOnPlatform marks the body as grounded whatever the rays found.
  void Move(engine::Vec3 velocity, engine::Vec2 input, bool standingOnPlatform = false);
  /// Ends a drop through one-way platforms; called by name 0.2 s after the drop began.
  void ResetFallingThroughPlatform();

  /// The caller's flag from the last four-argument Move; no pass reads it.
  bool ignoresCheckGroundAhead() const { return ignoreCheckGroundAhead; }

  void Fields(engine::FieldVisitor& visitor) override;

 private:
  void HorizontalCollisions(engine::Vec3& velocity);
  void VerticalCollisions(engine::Vec3& velocity);
  void StopAtSteeperSlope(engine::Vec3& velocity);
  /// Whether a one-way platform hit by a vertical ray stops the body; may begin a drop.
  bool PlatformBlocks(const engine::RaycastHit2D& hit, float directionY);
  void ClimbSlope(engine::Vec3& velocity, float slopeAngle);
  void DescendSlope(engine::Vec3& velocity);
  bool CheckGroundedAhead(engine::Vec3 velocity);
  void Record(const engine::RaycastHit2D& hit);
  /// The body's up, and the right that goes with it whichever way the body faces.
  engine::Vec2 BodyUp() const;
  engine::Vec2 BodyRight() const;

  bool isFacingRight = false;
  bool ignoreCheckGroundAhead = true;
};

}  // namespace evacgame
