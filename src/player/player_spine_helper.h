#pragma once
// PlayerSpineHelper: names the muzzle of the gun the soldier holds; every pellet starts there.
//
// The gun in hand picks the soldier's animation set, and a set names where its gun's muzzle
// is drawn (its "Muzzle" point). The helper keeps firePointObj on that point of the Animator
// on its object (or the nearest one above), in the animated object's own space, so a soldier
// turned round by its yaw fires from the mirrored point. Under a set naming no muzzle (the
// melee set) firePointObj goes back to the local position its content gave it.
// firePointObj belongs under the animated object, so it follows the soldier between swaps.
#include <memory>
#include <optional>
#include <string_view>

#include "platform/anim/animator.h"
#include "platform/math/vec2.h"
#include "platform/math/vec3.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace evacgame {

class PlayerSpineHelper : public engine::Behaviour {
 public:
  static constexpr std::string_view kMuzzlePoint = "Muzzle";

  engine::Ref<engine::Transform> firePointObj;  ///< a point at the gun's muzzle

  /// World position of the muzzle of the gun in hand; the helper's own position when no
  /// point is set. A set swapped earlier in the frame is already taken into account.
  engine::Vec2 GetFireWorldPoint();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  /// Keeps the point's transform current for whatever else reads it.
  void LateUpdate() override;

 private:
  /// Moves firePointObj when the animator's set is not the one it was last placed for.
  void FollowAnimationSet();

  engine::Ref<engine::Animator> animator_;
  /// The set firePointObj was last placed for; held, so that a later set cannot come back
  /// at the same address and pass for it.
  std::shared_ptr<const engine::AnimationSet> placedFor_;
  std::optional<engine::Vec3> restPosition_;  ///< firePointObj's local position from content
};

}  // namespace evacgame
