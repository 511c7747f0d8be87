#pragma once
// A damageable stand-in for weapon tests: it records every call of the damage contract as
// the receiver saw it.
#include <optional>
#include <vector>

#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "weapons/i_can_take_damage.h"

namespace evacgame::test {

/// One call of either damage interface, as the receiver saw it.
struct DamageTaken {
  float damage = 0.0f;
  engine::Vec2 force;
  engine::Vec2 hitPoint;
  engine::GameObject* instigator = nullptr;
  BODYPART bodyPart = BODYPART::NONE;
  std::optional<WeaponEffect> effect;
  WEAPON_EFFECT forceEffect = WEAPON_EFFECT::NONE;
  float pushBackPercent = 0.0f;
  float knockDownRagdollPercent = 0.0f;
  float shockPercent = 0.0f;
};

class DamageProbe : public engine::Behaviour, public ICanTakeDamage {
 public:
  void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint, engine::GameObject* instigator,
                  BODYPART bodyPart, const WeaponEffect* effect, WEAPON_EFFECT forceEffect) override {
    taken.push_back({damage, force, hitPoint, instigator, bodyPart, Copy(effect), forceEffect});
    if (diesOfAHit) gameObject()->SetActive(false);
  }
  static std::optional<WeaponEffect> Copy(const WeaponEffect* effect) {
    return effect ? std::optional<WeaponEffect>(*effect) : std::nullopt;
  }
  std::vector<DamageTaken> taken;
  bool diesOfAHit = false;  ///< switches its object off when hit, as a dying enemy does
};

}  // namespace evacgame::test
