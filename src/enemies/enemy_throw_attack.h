#pragma once
// EnemyThrowAttack: an enemy that lobs a physics projectile (a grenade, a bottle). Its
// owner asks whether the cool-down has passed (AllowAction) and whether a target is near
// (CheckPlayer), starts the attack (Action), then throws (Throw). Each throw is a new copy
// of the thrown template carrying this component's damage, launched up and forward at
// angleThrow facing +x and at a fixed 135 degrees facing -x, spinning the way it flies.
//
// The thrown template must have a Projectile (for the damage) and a Rigidbody2D (for the
// launch) on its root; one without either is not thrown, with one error line naming it.
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class EnemyThrowAttack : public engine::Behaviour {
 public:
  /// Launch angle facing -x, in degrees from +x: not angleThrow mirrored, a fixed lob.
  static constexpr float kAngleFacingLeft = 135.0f;

  float angleThrow = 60.0f;  ///< launch angle facing +x, degrees from +x
  float throwForceMin = 290.0f;
  float throwForceMax = 320.0f;                  ///< the push is uniform between the two, for one fixed step
  float addTorque = 100.0f;                      ///< spin, signed by the side the throw goes to
  float throwRate = 0.5f;                        ///< seconds between attacks
  float damage = 30.0f;                          ///< carried by the thrown copy (its Projectile's NewDamage)
  engine::Ref<engine::Transform> throwPosition;  ///< where throws start; the own object if unset
  /// The thrown template ("_Grenade" in content); optional: without it nothing is thrown.
  engine::AssetRef<engine::Template> grenade;
  engine::AssetRef<engine::AudioClip> soundAttack;  ///< kept for content; no throw plays it
  int targetPlayer = 0;                             ///< layer mask of what counts as a target
  engine::Ref<engine::Transform> checkPoint;        ///< centre of the target search; the own object if unset
  float radiusDetectPlayer = 5.0f;
  bool isAttacking = false;  ///< kept for content; nothing sets it

  /// Whether more than throwRate seconds have passed since the last Action.
  bool AllowAction() const;
  /// Whether anything on targetPlayer is within radiusDetectPlayer of the search centre.
  bool CheckPlayer() const;
  /// Starts the cool-down, when there is something to throw.
  void Action();
  /// Throws one new copy of the thrown template toward +x when isFacingRight, else -x.
  void Throw(bool isFacingRight);

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  double lastShoot = 0.0;  ///< game time of the last Action that had something to throw
};

}  // namespace evacgame
