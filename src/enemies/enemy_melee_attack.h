#pragma once
// EnemyMeleeAttack: an enemy's strike in a small circle. Its owner asks whether the
// cool-down has passed (AllowAction) and whether a target is in reach (CheckPlayer), then
// starts the attack (Action); the strike itself lands when the owner's "melee" animation
// calls Check4Hit, and the animation's end calls EndCheck4Hit.
//
// Targets are what lies on targetLayer and carries the damage contract; each strike deals
// dealDamage spread by a tenth either way, now and then a doubled critical shown as "CRIT!".
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/physics/raycast_hit_2d.h"
#include "weapons/weapon_effect.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class EnemyMeleeAttack : public engine::Behaviour {
 public:
  using Clip = engine::AssetRef<engine::AudioClip>;

  int targetLayer = 0;                        ///< layer mask of what can be struck
  engine::Ref<engine::Transform> checkPoint;  ///< centre of reach and strike; the component's own object if unset
  int maxTargetPerHit = 1;                    ///< most targets one strike damages
  float radiusCheck = 1.0f;                   ///< reach; the strike reaches 1.2 times as far
  float dealDamage = 20.0f;
  int criticalPercent = 10;  ///< chance in percent of a doubled strike
  float meleeRate = 1.0f;    ///< seconds between attacks
  bool isAttacking = false;  ///< cleared by EndAttack; nothing sets it
  /// The weapon shown only on enemies whose attack is melee.
  engine::Ref<engine::GameObject> MeleeObj;
  float soundAttacksVol = 0.5f;
  std::vector<Clip> soundAttacks;  ///< one at random per target the strike reaches

  /// Whether more than meleeRate seconds have passed since the last Action.
  bool AllowAction() const;
  /// Whether a collider on targetLayer overlaps the reach circle.
  bool CheckPlayer(bool isFacingRight);
  /// Starts the cool-down.
  void Action();
  /// The strike: damage to the first maxTargetPerHit targets the physics lists in reach.
  void Check4Hit();
  /// The strike animation is over; the attack ends a second later.
  void EndCheck4Hit();
  void EndAttack();

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Transform* Centre() const;

  double lastShoot = -999.0;  ///< game time of the last attack; far past, so the first comes at once
  /// Carried with every strike when its effect is not NONE; content may give one.
  WeaponEffect hasWeaponEffect;
  bool isFacingRight = false;              ///< the last facing CheckPlayer was given
  std::vector<engine::RaycastHit2D> hits;  ///< what the last strike reached
};

}  // namespace evacgame
