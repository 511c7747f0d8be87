#pragma once
// Character: an empty base for characters of the level. It hears the game events, takes
// damage and offers hooks for being hit, dying, freezing and poisoning, all of which do
// nothing.
#include "core/i_listener.h"
#include "platform/object/behaviour.h"
#include "weapons/i_can_take_damage.h"

namespace evacgame {

class Character : public engine::Behaviour, public IListener, public ICanTakeDamage {
 public:
  void TakeDamage(float /*damage*/, engine::Vec2 /*force*/, engine::Vec2 /*hitPoint*/,
                  engine::GameObject* /*instigator*/, BODYPART /*bodyPart*/, const WeaponEffect* /*weaponEffect*/,
                  WEAPON_EFFECT /*forceEffect*/) override {}
  virtual void Hit() {}
  virtual void Dead() {}
  virtual void GetFrezze() {}
  virtual void GetPosion() {}
};

}  // namespace evacgame
