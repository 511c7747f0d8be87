#pragma once
// ICanTakeDamageBodyPart: a hit zone of a larger body. Projectiles look for it on what they
// touch when there is no ICanTakeDamage there.
#include "platform/math/vec2.h"
#include "weapons/weapon_effect.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class ICanTakeDamageBodyPart {
 public:
  virtual ~ICanTakeDamageBodyPart() = default;

  /// As ICanTakeDamage::TakeDamage; the percentages say how much of each reaction to play.
  virtual void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPosition, engine::GameObject* instigator,
                          const WeaponEffect* weaponEffect = nullptr, float pushBackPercent = 0.0f,
                          float knockDownRagdollPercent = 0.0f, float shockPercent = 0.0f) = 0;
};

}  // namespace evacgame
