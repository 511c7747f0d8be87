#pragma once
// ArrowProjectile: a ballistic arrow carried by its own dynamic Rigidbody2D. Every frame it
// turns along its flight and sweeps the path it flew since the last frame, so no target is
// too thin to hit at any speed; it sticks into what it hits and may flag a critical hit
// with a floating text (in a level with a floating text manager). Trigger contacts play no
// part.
//
// It ends by deactivation (it may be pooled): at once on a wound, after 3 s stuck in
// anything else or after dropping below its height limit, and when its time runs out.
// A re-used arrow starts clean: loose, with its own picture, sweeping from where it is.
#include <optional>
#include <vector>

#include "core/i_listener.h"
#include "platform/content/asset_ref.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/physics/raycast_hit_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routine/routine.h"
#include "weapons/i_can_take_damage.h"
#include "weapons/projectile.h"

namespace evacgame {

class ArrowProjectile : public Projectile, public IListener, public ICanTakeDamage {
 public:
  static constexpr const char* kCriticalText = "CRIT!";
  static constexpr float kNoHeightLimit = -1.0f;
  /// Seconds an arrow stays stuck in (or lying below) something it did not wound.
  static constexpr float kStuckSeconds = 3.0f;

  engine::AssetRef<engine::Sprite> hitImageBlood;  ///< shown on the arrow once it wounds
  engine::Ref<engine::SpriteRenderer> arrowImage;  ///< the arrow's picture
  bool parentToHitObject = true;                   ///< sticks to (becomes a child of) what it hits

  /// Loads the arrow: Damage is a whole number in [damageMin, damageMax) (equal bounds give
  /// that bound); the body flies off at velocityForce under gravityScale. A critical arrow
  /// deals the same damage and only shows the text. Below heightLimit (kNoHeightLimit: never)
  /// the arrow ends.
  void Init(int damageMin, int damageMax, engine::Vec2 velocityForce, float gravityScale, bool isCritical,
            const WeaponEffect* effect = nullptr, WEAPON_EFFECT forcedEffect = WEAPON_EFFECT::NONE,
            float heightLimit = kNoHeightLimit);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  /// The arrow finds its targets by its sweep alone.
  void OnTriggerEnter2D(engine::Collider2D* /*other*/) override {}
  void OnCollideTakeDamage(engine::Collider2D* other, ICanTakeDamage* target) override;
  void OnCollideTakeDamageBodyPart(engine::Collider2D* other, ICanTakeDamageBodyPart* target) override;
  void OnCollideOther(engine::Collider2D* other) override;
  /// Being shot ends it at once.
  void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint, engine::GameObject* instigator,
                  BODYPART bodyPart, const WeaponEffect* weaponEffect, WEAPON_EFFECT forceEffect) override;
  /// Stops the body now, then after delay seconds shows the pooled effect and the explosion
  /// where the arrow is and puts it away.
  void DestroyProjectile(float delay);

  int Damage() const { return damage_; }

  void Fields(engine::FieldVisitor& visitor) override;

 private:
  /// The first hit of the sweep from oldPos to here that is neither the arrow nor its owner.
  std::optional<engine::RaycastHit2D> Sweep(engine::Vec2 here);
  void Hit(const engine::RaycastHit2D& hit);
  /// Sticks into a wounded target and ends there.
  void Wounded(engine::Collider2D* other);
  /// Becomes a child of what it hit, unless that is already switched off (a target that
  /// died of the hit): under it the arrow would never come to its end.
  void StickInto(engine::Collider2D* other);
  engine::Routine EndAfter(float delay);
  /// The arrow's body, looked up on first need (Init may come before the arrow is enabled).
  engine::Rigidbody2D* Body();
  engine::Vec2 HeadOffset() const;

  engine::Vec2 oldPos;
  int damage_ = 30;
  float timeToLiveCounter = 0.0f;
  bool isHit_ = false;
  engine::Ref<engine::Rigidbody2D> rig;
  bool criticalDamage = false;
  std::optional<WeaponEffect> arrowEffect;
  float disableAtYPos = kNoHeightLimit;
  WEAPON_EFFECT forceEffect = WEAPON_EFFECT::NONE;

  engine::Ref<engine::Transform> head_;
  engine::AssetRef<engine::Sprite> flightImage_;  // the picture to show again on re-use
  std::vector<engine::RaycastHit2D> sweepHits_;
};

}  // namespace evacgame
