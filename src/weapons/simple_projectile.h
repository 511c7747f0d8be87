#pragma once
// SimpleProjectile: a missile that flies straight (or is carried by physics), hurts the first
// damageable thing it touches and ends there, or ends when its time runs out. An explosive
// one allowed to go back to its owner flies home instead of ending, and is put away on
// arrival. It ends by deactivation (it may be pooled); a re-used one starts a new life.
#include "core/i_listener.h"
#include "platform/object/ref.h"
#include "weapons/i_can_take_damage.h"
#include "weapons/projectile.h"

namespace evacgame {

class SimpleProjectile : public Projectile, public ICanTakeDamage, public IListener {
 public:
  /// Within this distance of its owner a returning projectile has arrived.
  static constexpr float kArrivalDistance = 0.26f;

  int Damage = 30;                           ///< used while NewDamage is 0
  engine::Ref<engine::GameObject> NormalFX;  ///< shown by the normal variant
  engine::Ref<engine::GameObject> DartFX;    ///< shown by the explosive variant
  /// The object put away at the end; the projectile's own when not set.
  engine::Ref<engine::GameObject> destroyParent;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void OnInitialized() override;
  void OnCollideTakeDamage(engine::Collider2D* other, ICanTakeDamage* target) override;
  void OnCollideOther(engine::Collider2D* other) override;
  /// Being shot ends it as a miss would.
  void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint, engine::GameObject* instigator,
                  BODYPART bodyPart, const WeaponEffect* weaponEffect, WEAPON_EFFECT forceEffect) override;
  /// Shows the pooled effect and the explosion where it is, then puts it away.
  void DestroyProjectile();

  /// Freezes it in the air (no movement, no ageing) until IOnStopMovingOff.
  void IOnStopMovingOn() override { isStop = true; }
  void IOnStopMovingOff() override { isStop = false; }

  void Fields(engine::FieldVisitor& visitor) override;

 private:
  engine::GameObject* Ending() const;
  void ShowVariant();
  void Fly(float step);
  void ComeBack(float step);

  float timeToLiveCounter = 0.0f;
  bool comeBackToPlayer = false;
  bool isStop = false;
};

}  // namespace evacgame
