#pragma once
// ICanTakeDamage: the one way harm reaches anything in a level. Every weapon finds this
// interface as a component on the object it hit and calls it; every damageable component
// implements it.
#include "platform/math/vec2.h"
#include "weapons/weapon_effect.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class ICanTakeDamage {
 public:
  virtual ~ICanTakeDamage() = default;

  /// damage: health points to remove. force: a push hint; receivers that knock back take its
  /// length and point it away from the instigator. hitPoint: world point of the hit.
  /// instigator: the object that caused the hit (may be none). weaponEffect: the effect to
  /// try, or none; it is lent for the call only, so a receiver that needs it later copies it.
  virtual void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint, engine::GameObject* instigator,
                          BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr,
                          WEAPON_EFFECT forceEffect = WEAPON_EFFECT::NONE) = 0;
};

}  // namespace evacgame
