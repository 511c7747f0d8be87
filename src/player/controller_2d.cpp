/*
 * Moves a box by casting rays ahead of it and shortening the displacement to what they find. Move
 * clears the last contacts, then lets DescendSlope, HorizontalCollisions and VerticalCollisions
 * each edit the same velocity in turn, and translates the body by what is left. The passes also
 * talk through collisions: the slope flags and angle set by one decide how the next treats its
 * hits. The order therefore matters, and callers should read the contacts after Move returns.
 */
#include "player/controller_2d.h"

#include <cmath>

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/object/transform.h"
#include "platform/physics/physics_2d.h"

namespace evacgame {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Mathf::Sign;

// Even a body at rest feels for walls this far ahead of its ray origins.
constexpr float kMinHorizontalRayLength = 0.075f;
// Surfaces between these angles (exclusive) count as walls.
constexpr float kWallAngleLow = 85.0f;
constexpr float kWallAngleHigh = 95.0f;
constexpr float kFallThroughSeconds = 0.2f;
constexpr const char* kOneWayTag = "Through";

// A vector of almost no length gives 0 instead of dividing by zero. The clamp is needed because
// rounding can push the quotient just past 1, where acos gives NaN.
float AngleBetween(Vec2 a, Vec2 b) {
  const float lengths = std::sqrt(a.SqrLength() * b.SqrLength());
  if (lengths < 1e-15f) return 0.0f;
  return std::acos(engine::Mathf::Clamp(engine::Dot(a, b) / lengths, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}

float Tan(float degrees) { return std::tan(degrees * engine::Mathf::Deg2Rad); }
float Sin(float degrees) { return std::sin(degrees * engine::Mathf::Deg2Rad); }
float Cos(float degrees) { return std::cos(degrees * engine::Mathf::Deg2Rad); }

}  // namespace

// The old angle must be saved before slopeAngle is cleared, as HorizontalCollisions compares the
// two to tell a new slope from the current one. fallingThroughPlatform and faceDir are left alone
// because they outlast a single move.
void CollisionInfo::Reset() {
  above = below = false;
  left = right = false;
  isGrounedAhead = false;
  climbingSlope = descendingSlope = false;
  slopeAngleOld = slopeAngle;
  slopeAngle = 0.0f;
}

// Until the first sideways move sets a direction, the wall rays are cast to the right.
void Controller2D::Start() {
  RaycastController::Start();
  collisions.faceDir = 1;
}

// Passes an empty input, so a move made through this overload cannot begin a drop through a
// one-way platform.
void Controller2D::Move(Vec3 velocity, bool standingOnPlatform, bool _isFacingRight, bool _ignoreCheckGroundAhead) {
  isFacingRight = _isFacingRight;
  ignoreCheckGroundAhead = _ignoreCheckGroundAhead;
  Move(velocity, Vec2{}, standingOnPlatform);
}

void Controller2D::Move(Vec3 velocity, Vec2 input, bool standingOnPlatform) {
  // A NaN added to the position would stay there in every later move, so the whole move is dropped
  // before any state changes.
  if (!IsFinite(velocity)) {
    engine::Log::Error("Controller2D on '" + name() + "': a move that is not finite is ignored");
    return;
  }
  if (!HasBox()) return;
  CalculateRaySpacing();
  UpdateRaycastOrigins();
  collisions.Reset();
  // Kept before DescendSlope edits velocity, so that HorizontalCollisions can undo a descent. The
  // value is a displacement for this step, applied below without a time factor.
  collisions.velocityOld = velocity;
  playerInput = input;
  if (velocity.x != 0.0f) collisions.faceDir = static_cast<int>(Sign(velocity.x));
  if (velocity.y < 0.0f) DescendSlope(velocity);
  if (HandlePhysic) {
    HorizontalCollisions(velocity);
    if (velocity.y != 0.0f) VerticalCollisions(velocity);
  }
  // Uses the velocity left after the collisions but the ray origins from before the move. A body
  // stopped by a wall has x 0 and is therefore checked on its facing side.
  CheckGroundedAhead(velocity);
  transform()->Translate(velocity);
  // Set last, because Reset has cleared the flag and the rays may not have met the platform.
  if (standingOnPlatform) collisions.below = true;
}

void Controller2D::ResetFallingThroughPlatform() { collisions.fallingThroughPlatform = false; }

void Controller2D::Fields(engine::FieldVisitor& v) {
  RaycastController::Fields(v);
  v("maxClimbAngle", maxClimbAngle);
  v("maxDescendAngle", maxDescendAngle);
  v("checkGroundAheadLength", checkGroundAheadLength);
  v("HandlePhysic", HandlePhysic);
  v("inverseGravity", inverseGravity);
}

void Controller2D::HorizontalCollisions(Vec3& velocity) {
  // Cast towards the facing even at rest, so a body standing at a wall knows it.
  const auto directionX = static_cast<float>(collisions.faceDir);
  // With a skinWidth of 0.02, a step of 0.1 casts 0.12, while a step of 0.01 casts the 0.075
  // minimum.
  float rayLength = std::fabs(velocity.x) < skinWidth ? kMinHorizontalRayLength : std::fabs(velocity.x) + skinWidth;
  isWall = false;
  const Vec2 up = BodyUp();
  const Vec2 base = directionX == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
  for (int i = 0; i < horizontalRayCount; ++i) {
    const Vec2 origin = base + up * (horizontalRaySpacing * static_cast<float>(i));
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(origin, Vec2::Right() * directionX, rayLength, collisionMask);
    // A distance of 0 means the ray began inside a collider. Using it would set x to minus the
    // skin and push the body backwards.
    if (!hit || hit.distance == 0.0f) continue;
    const float slopeAngle = AngleBetween(hit.normal, up);
    if (slopeAngle > kWallAngleLow && slopeAngle < kWallAngleHigh) isWall = true;
    // Just the lowest ray may start a climb, since it is the one that meets a slope at the body's
    // foot.
    if (i == 0 && slopeAngle <= maxClimbAngle) {
      // The body has reached the bottom of a dip: the descent has already shortened x and lowered
      // y, so the climb starts again from the requested move.
      if (collisions.descendingSlope) {
        collisions.descendingSlope = false;
        velocity = collisions.velocityOld;
      }
      // Reach the foot of a new slope first, so the climb starts where the slope does.
      float distanceToSlopeStart = 0.0f;
      if (slopeAngle != collisions.slopeAngleOld) {
        // With a hit at 0.5 and a skin of 0.02, the gap is 0.48. Of a 0.6 step, 0.12 is turned
        // into climbing and the 0.48 is added back afterwards.
        distanceToSlopeStart = hit.distance - skinWidth;
        velocity.x -= distanceToSlopeStart * directionX;
      }
      ClimbSlope(velocity, slopeAngle);
      velocity.x += distanceToSlopeStart * directionX;
    }
    // While climbing, hits on a climbable surface are skipped because ClimbSlope has already set
    // x; steeper ones still block.
    if (!collisions.climbingSlope || slopeAngle > maxClimbAngle) {
      velocity.x = (hit.distance - skinWidth) * directionX;
      rayLength = hit.distance;  // later rays only matter when they find something nearer
      // A wall has cut x, so y is cut to match and the body stays on the slope: at 45 degrees, x
      // 0.1 gives y 0.1.
      if (collisions.climbingSlope) velocity.y = Tan(collisions.slopeAngle) * std::fabs(velocity.x);
      collisions.left = directionX == -1.0f;
      collisions.right = directionX == 1.0f;
      Record(hit);
    }
  }
}

void Controller2D::VerticalCollisions(Vec3& velocity) {
  const float directionY = Sign(velocity.y);
  float rayLength = std::fabs(velocity.y) + skinWidth;
  const Vec2 base = directionY == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
  for (int i = 0; i < verticalRayCount; ++i) {
    // From where the horizontal part of the move puts the body.
    const Vec2 origin = base + Vec2::Right() * (verticalRaySpacing * static_cast<float>(i) + velocity.x);
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(origin, Vec2::Up() * directionY, rayLength, collisionMask);
    if (!hit) continue;
    // The tag is tested first because PlatformBlocks can itself start a drop.
    if (hit.collider->CompareTag(kOneWayTag) && !PlatformBlocks(hit, directionY)) continue;
    velocity.y = directionY * (hit.distance - skinWidth);
    rayLength = hit.distance;
    const float slopeTan = Tan(collisions.slopeAngle);
    // The reverse of the wall case: a ceiling has cut the climb, so x shrinks with y. A flat angle
    // is excluded as its tangent is 0.
    if (collisions.climbingSlope && slopeTan != 0.0f) velocity.x = velocity.y / slopeTan * Sign(velocity.x);
    const bool down = directionY == -1.0f;
    // below means the side gravity pulls towards, while the two hit objects go by world direction.
    // Under inverseGravity, a body standing on a ceiling has below set and its surface in
    // hitAboveObj.
    collisions.below = inverseGravity ? !down : down;
    collisions.above = inverseGravity ? down : !down;
    Record(hit);
    engine::GameObject* object = hit.collider->gameObject();
    collisions.hitBelowObj = down ? object : nullptr;
    collisions.hitAboveObj = down ? nullptr : object;
  }
  if (collisions.climbingSlope) StopAtSteeperSlope(velocity);
}

// The climb may carry the body onto a second, steeper slope within this move: it stops at
// that slope's foot.
void Controller2D::StopAtSteeperSlope(Vec3& velocity) {
  const float directionX = Sign(velocity.x);
  const float rayLength = std::fabs(velocity.x) + skinWidth;
  const Vec2 up = BodyUp();
  // Raised by the climb, so the ray looks from the height the body will reach.
  const Vec2 origin = (directionX == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight) + up * velocity.y;
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(origin, BodyRight() * directionX, rayLength, collisionMask);
  if (!hit) return;
  const float slopeAngle = AngleBetween(hit.normal, up);
  // The same angle is taken as the same slope, whose climb is already worked out.
  if (slopeAngle == collisions.slopeAngle) return;
  velocity.x = (hit.distance - skinWidth) * directionX;
  collisions.slopeAngle = slopeAngle;
}

bool Controller2D::PlatformBlocks(const engine::RaycastHit2D& hit, float directionY) {
  const float passDirection = inverseGravity ? -1.0f : 1.0f;
  // Motion against gravity passes through, as does a body already inside the platform or still
  // dropping.
  if (directionY == passDirection || hit.distance == 0.0f || collisions.fallingThroughPlatform) return false;
  if (playerInput.y == -1.0f) {
    // The flag has to last beyond this move, or releasing the input would let the platform catch
    // the body halfway. The reset is invoked by name, so renaming that method means changing this
    // string too.
    collisions.fallingThroughPlatform = true;
    Invoke("ResetFallingThroughPlatform", kFallThroughSeconds);
    return false;
  }
  return true;
}

// Treats x as distance along the slope, so speed does not change with steepness: 0.2 at 30 degrees
// becomes x 0.173 and y 0.1. The early return leaves climbingSlope false, and HorizontalCollisions
// then stops the body at the slope as it would at a wall.
void Controller2D::ClimbSlope(Vec3& velocity, float slopeAngle) {
  const float moveDistance = std::fabs(velocity.x);
  const float climbY = Sin(slopeAngle) * moveDistance;
  // A body already rising faster, as in a jump, keeps its own vertical speed.
  if (velocity.y > climbY) return;
  velocity.y = climbY;
  velocity.x = Cos(slopeAngle) * moveDistance * Sign(velocity.x);
  collisions.below = true;
  collisions.climbingSlope = true;
  collisions.slopeAngle = slopeAngle;
}

void Controller2D::DescendSlope(Vec3& velocity) {
  const float directionX = Sign(velocity.x);
  // The trailing bottom corner: the one still over the slope when it falls away ahead.
  const Vec2 origin = directionX == -1.0f ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(origin, -Vec2::Up(), engine::Physics2D::Infinity, collisionMask);
  if (!hit) return;
  const float slopeAngle = AngleBetween(hit.normal, Vec2::Up());
  // A normal leaning the way the body moves means the ground falls away ahead; one leaning back is
  // uphill and left to the climb.
  if (slopeAngle == 0.0f || slopeAngle > maxDescendAngle || Sign(hit.normal.x) != directionX) return;
  // The ray has no length limit, so distant ground is ruled out here. At 45 degrees a step of 0.1
  // drops 0.1, and a larger gap means the body is in the air.
  if (hit.distance - skinWidth > Tan(slopeAngle) * std::fabs(velocity.x)) return;
  const float moveDistance = std::fabs(velocity.x);
  velocity.x = Cos(slopeAngle) * moveDistance * Sign(velocity.x);
  // Added to the fall already in y to keep the body pressed to the slope; VerticalCollisions trims
  // what goes too deep.
  velocity.y -= Sin(slopeAngle) * moveDistance;
  collisions.slopeAngle = slopeAngle;
  collisions.descendingSlope = true;
  collisions.below = true;
}

bool Controller2D::CheckGroundedAhead(Vec3 velocity) {
  const bool right = velocity.x == 0.0f ? isFacingRight : collisions.faceDir != -1;
  const Vec2 origin = right ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
  if (!engine::Physics2D::Raycast(origin, -Vec2::Up(), checkGroundAheadLength, collisionMask)) return false;
  collisions.isGrounedAhead = true;
  return true;
}

void Controller2D::Record(const engine::RaycastHit2D& hit) {
  // Each recorded hit replaces the last, so one from the vertical pass overwrites one from the
  // horizontal pass.
  collisions.ClosestHit = {hit.point, hit.normal, hit.distance, hit.collider};
}

Vec2 Controller2D::BodyUp() const { return transform()->up().xy(); }

// Not transform()->right(): a body facing left by a yaw of 180 has its right axis pointing
// back, and the ray must look the way the body moves.
Vec2 Controller2D::BodyRight() const {
  // A quarter turn clockwise: up (0, 1) gives (1, 0).
  const Vec2 up = BodyUp();
  return {up.y, -up.x};
}

}  // namespace evacgame
