/*
 * Keeps the fire point on the muzzle named by the animator's current set, moving it only when that
 * set changes. Awake, the late update and a request for the point all run the same check, so a
 * shot fired right after a swap does not start from the old muzzle.
 */
#include "player/player_spine_helper.h"

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"

namespace evacgame {

engine::Vec2 PlayerSpineHelper::GetFireWorldPoint() {
  FollowAnimationSet();
  const engine::Transform* point = firePointObj.Get();
  return (point ? point : transform())->position().xy();
}

void PlayerSpineHelper::Fields(engine::FieldVisitor& v) { v("firePointObj", firePointObj); }

void PlayerSpineHelper::Awake() {
  animator_ = gameObject()->GetComponentInParent<engine::Animator>();
  FollowAnimationSet();
}

void PlayerSpineHelper::LateUpdate() { FollowAnimationSet(); }

void PlayerSpineHelper::FollowAnimationSet() {
  engine::Transform* point = firePointObj.Get();
  const engine::Animator* animator = animator_.Get();
  std::shared_ptr<const engine::AnimationSet> set = animator ? animator->animationSet().shared() : nullptr;
  if (!point || set == placedFor_) return;
  // Must be read before the first move, the one moment when the point still stands where content
  // put it.
  if (!restPosition_) restPosition_ = point->localPosition();
  placedFor_ = std::move(set);
  const std::optional<engine::Vec2> muzzle = animator ? animator->Point(kMuzzlePoint) : std::nullopt;
  if (!muzzle) return point->SetLocalPosition(*restPosition_);
  // Placed in the world once per set; as a child of the soldier it then turns and moves with it.
  const engine::Vec3 world = animator->transform()->TransformPoint({muzzle->x, muzzle->y, 0.0f});
  // Only x and y come from the set; the point keeps its own depth.
  point->SetPosition({world.x, world.y, point->position().z});
}

}  // namespace evacgame
