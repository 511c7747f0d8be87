#pragma once
// EnemyRangeAttack: an enemy's hitscan gun. Its owner asks whether the cool-down has passed
// (AllowAction) and whether a target is in reach (CheckPlayer), starts the attack (Action),
// then fires (Shoot). Each shot is a ray straight along the facing, whatever the target
// search found: the muzzle, tracer and shell effects come from the object pool, and a hit
// on something with the damage contract takes 90 to 100 percent of damage. A dual shot
// fires twice, pausing fireSecondGunDelay after each shot, and the attack ends after the
// last pause.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/math/vec3.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "weapons/weapon_effect.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace evacgame {

class EnemyRangeAttack : public engine::Behaviour {
 public:
  using Clip = engine::AssetRef<engine::AudioClip>;
  using Effect = engine::AssetRef<engine::Template>;

  int enemyLayer = 0;                         ///< layer mask of what can be shot
  engine::Ref<engine::Transform> checkPoint;  ///< centre of the target search; the component's own object if unset
  engine::Ref<engine::Transform> firePoint;   ///< the muzzle, where shots start; the own object if unset
  Clip soundShoot;
  float soundShootVolume = 0.5f;
  engine::Ref<engine::Transform> shootingPoint;  ///< kept for content; no shot uses it
  float damage = 30.0f;                          ///< a shot deals 90 to 100 percent of it
  float detectDistance = 5.0f;                   ///< radius of the target search
  float shootingRate = 1.0f;                     ///< seconds between attacks
  int multiShoot = 1;                            ///< kept for content; no shot uses it
  float multiShootRate = 0.2f;                   ///< kept for content; no shot uses it
  engine::Ref<engine::GameObject> GunObj;        ///< kept for content; no shot uses it
  bool isAttacking = false;                      ///< from Action until the attack's last shot (or EndAttack)
  Effect shellFX;                                ///< ejected shell, pooled; optional
  engine::Ref<engine::Transform> shellPoint;     ///< where the shell appears; the muzzle if unset
  Clip shellSound;
  float shellSoundVolume = 0.5f;
  Effect muzzleTracerFX;            ///< tracer along the shot, pooled; optional
  Effect muzzleFX;                  ///< flash that rides on the muzzle, pooled; optional
  bool dualShot = false;            ///< two shots per attack
  float fireSecondGunDelay = 0.1f;  ///< seconds after each shot of a dual attack

  /// The muzzle's world position.
  engine::Vec3 firePosition() const;
  /// Whether more than shootingRate seconds have passed since the last Action.
  bool AllowAction() const;
  /// Looks for the damageable target on enemyLayer within detectDistance whose x is nearest
  /// the search centre's (the first found wins a tie) and remembers its position; true when
  /// there is one. The facing given becomes the direction of the next shots.
  bool CheckPlayer(bool isFacingRight);
  /// Starts the cool-down and the attack.
  void Action();
  /// Fires the attack's shot or shots toward +x when isFacingRight, else toward -x.
  void Shoot(bool isFacingRight);
  void EndAttack();

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine FireCo(bool isFacingRight);
  void FireOnce(engine::Vec3 direction);
  engine::Transform* Muzzle() const;

  double lastShoot = 0.0;              ///< game time of the last Action
  engine::Vec3 dir{1.0f, 0.0f, 0.0f};  ///< facing given to the last CheckPlayer
  /// Kept for content like the melee strike's; a shot carries no effect.
  WeaponEffect hasWeaponEffect;
  engine::Vec3 _target;  ///< where the target found by the last CheckPlayer stood

  std::vector<engine::Collider2D*> found_;  ///< the target search's scratch list, kept warm
};

}  // namespace evacgame
