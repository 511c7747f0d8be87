#pragma once
// PlayerSpineHelper: names the muzzle of the gun the soldier holds; every pellet starts there.
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace evacgame {

class PlayerSpineHelper : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> firePointObj;  ///< a point at the gun's muzzle

  /// World position of the muzzle; the helper's own position when no point is set.
  engine::Vec2 GetFireWorldPoint() const;

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace evacgame
