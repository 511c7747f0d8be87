/*
 * Computes where a body's rays start and how far apart they stand, from its box's world bounds
 * less a thin skin. Awake finds the box and Start works out the spacing; the corner origins change
 * only when UpdateRaycastOrigins is called, so they go stale once the body moves. A new box size
 * or ray count calls for CalculateRaySpacing again.
 */
#include "player/raycast_controller.h"

#include <algorithm>

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/physics/transform_placement.h"

namespace evacgame {

void RaycastController::Awake() {
  if (!boxcollider) boxcollider = GetComponent<engine::BoxCollider2D>();
  if (disableBoxColliderOnStart && boxcollider) boxcollider->SetEnabled(false);
}

void RaycastController::Start() { CalculateRaySpacing(); }

void RaycastController::CalculateRaySpacing() {
  // The spacing divides by the count minus one, so a single ray would divide by zero.
  horizontalRayCount = std::max(horizontalRayCount, 2);
  verticalRayCount = std::max(verticalRayCount, 2);
  if (!HasBox()) return;
  const engine::Aabb bounds = ShrunkBounds();
  // Four rays leave three gaps: bounds 1 unit tall shrink to 0.97, which puts about 0.323 between
  // rays.
  horizontalRaySpacing = (bounds.max.y - bounds.min.y) / static_cast<float>(horizontalRayCount - 1);
  verticalRaySpacing = (bounds.max.x - bounds.min.x) / static_cast<float>(verticalRayCount - 1);
}

void RaycastController::UpdateRaycastOrigins() {
  if (!HasBox()) return;
  const engine::Aabb bounds = ShrunkBounds();
  raycastOrigins.bottomLeft = bounds.min;
  raycastOrigins.bottomRight = {bounds.max.x, bounds.min.y};
  raycastOrigins.topLeft = {bounds.min.x, bounds.max.y};
  raycastOrigins.topRight = bounds.max;
}

void RaycastController::Fields(engine::FieldVisitor& v) {
  v("collisionMask", collisionMask);
  v("horizontalRayCount", horizontalRayCount);
  v("verticalRayCount", verticalRayCount);
  v("boxcollider", boxcollider);
  v("disableBoxColliderOnStart", disableBoxColliderOnStart);
}

bool RaycastController::HasBox() {
  if (boxcollider) return true;
  if (!reportedMissingBox_) {
    engine::Log::Error("RaycastController on '" + name() + "': there is no BoxCollider2D to cast rays around");
    reportedMissingBox_ = true;
  }
  return false;
}

engine::Aabb RaycastController::ShrunkBounds() const {
  const engine::Placement placement = engine::PlacementOf(*boxcollider->transform());
  const engine::Vec2 half = boxcollider->size() * 0.5f;
  const engine::Vec2 turn = placement.rotation;
  // Applies offset, scale, rotation and position in that order; turn holds the cosine in x and the
  // sine in y. With a quarter turn, {0, 1}, an offset corner (1, 0.5) at scale 1 lands at (-0.5,
  // 1) from the position.
  auto toWorld = [&](engine::Vec2 corner) {
    const engine::Vec2 local = boxcollider->offset() + corner;
    const engine::Vec2 scaled = {local.x * placement.scale.x, local.y * placement.scale.y};
    return placement.position +
           engine::Vec2{turn.x * scaled.x - turn.y * scaled.y, turn.y * scaled.x + turn.x * scaled.y};
  };
  const engine::Vec2 first = toWorld(-half);
  // Seeded with a real corner, because an empty box at zero would pull the world origin into the
  // union.
  engine::Aabb bounds{first, first};
  for (const engine::Vec2 corner : {engine::Vec2{half.x, -half.y}, half, engine::Vec2{-half.x, half.y}}) {
    const engine::Vec2 point = toWorld(corner);
    bounds = engine::Aabb::Union(bounds, {point, point});
  }
  const engine::Vec2 skin{skinWidth, skinWidth};
  return {bounds.min + skin, bounds.max - skin};
}

}  // namespace evacgame
