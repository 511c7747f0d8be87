#pragma once
// Projectile: the base of the game's missiles. It holds who fired it, where it goes, what
// it carries and what it leaves where it ends, and sorts every trigger contact into one of
// the hooks below, which the derived projectiles fill in. It is not placed on objects by
// itself.
//
// Contact rule, for a trigger contact with `other`:
//   1. other's layer is not in LayerCollision      -> OnNotCollideWith(other)
//   2. other's object is the Owner                 -> OnCollideOwner()
//   3. other carries ICanTakeDamage: another projectile is ignored when both have the same
//      Owner (two unowned ones count as the same) and is OnCollideOther(other) otherwise;
//      anything else is OnCollideTakeDamage(other, target)
//   4. other carries ICanTakeDamageBodyPart        -> OnCollideTakeDamageBodyPart(other, target)
//   5. anything else                               -> OnCollideOther(other)
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "weapons/weapon_effect.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace evacgame {

class ICanTakeDamage;
class ICanTakeDamageBodyPart;

class Projectile : public engine::Behaviour {
 public:
  using Clip = engine::AssetRef<engine::AudioClip>;

  float Speed = 3.0f;                                ///< world units per second
  int LayerCollision = 0;                            ///< layer mask of what it reacts to
  bool Explosion = false;                            ///< the explosive variant
  engine::AssetRef<engine::Template> DestroyEffect;  ///< pooled effect where it ends
  float timeToLive = 3.0f;                           ///< seconds of flight
  Clip soundHitEnemy;
  float soundHitEnemyVolume = 0.5f;
  Clip soundHitNothing;
  float soundHitNothingVolume = 0.5f;
  engine::AssetRef<engine::Template> ExplosionObj;  ///< made where an explosive one ends

  engine::GameObject* Owner() const { return owner_.Get(); }
  engine::Vec2 Direction() const { return direction_; }
  /// The carrier's velocity when fired; only its x part is used.
  engine::Vec2 InitialVelocity() const { return initialVelocity_; }
  /// Returns to the owner at the end of its life (explosive projectiles only).
  bool CanGoBackOwner() const { return canGoBackOwner_; }
  /// Damage override; 0 means the projectile's own damage applies.
  float NewDamage() const { return newDamage_; }
  void SetNewDamage(float damage) { newDamage_ = damage; }

  /// Fires it: turns its x-axis to direction and sets what it carries. It may return to the
  /// owner only when it is explosive and canGoBackToOwner is set.
  void Initialize(engine::GameObject* owner, engine::Vec2 direction, engine::Vec2 initialVelocity,
                  bool isExplosion = false, bool canGoBackToOwner = false, float newDamage = 0.0f,
                  const WeaponEffect* effect = nullptr);
  /// Fires it with NewDamage rolled in [minDamage, maxDamage] and a push for body parts; the
  /// object is not turned and critPercent is not used. The damage bounds have no defaults so
  /// that a call never reads as both forms.
  void Initialize(engine::GameObject* owner, engine::Vec2 direction, engine::Vec2 initialVelocity, bool isExplosion,
                  float minDamage, float maxDamage, float critPercent = 0.0f, engine::Vec2 pushForce = {},
                  const WeaponEffect* effect = nullptr);

  /// Called at the end of both Initialize forms.
  virtual void OnInitialized() {}
  /// Applies the contact rule.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  virtual void OnNotCollideWith(engine::Collider2D* /*other*/) {}
  virtual void OnCollideOwner() {}
  virtual void OnCollideTakeDamage(engine::Collider2D* /*other*/, ICanTakeDamage* /*target*/) {}
  virtual void OnCollideTakeDamageBodyPart(engine::Collider2D* /*other*/, ICanTakeDamageBodyPart* /*target*/) {}
  virtual void OnCollideOther(engine::Collider2D* /*other*/) {}

  void Fields(engine::FieldVisitor& visitor) override;

 protected:
  Projectile() = default;

  /// The effect set by Initialize, or nullptr.
  const WeaponEffect* CarriedEffect() const { return weaponEffect ? &*weaponEffect : nullptr; }
  engine::Vec2 Position2D() const;
  /// Turns the object's x-axis (in the world) along direction; a zero direction turns nothing.
  void TurnTowards(engine::Vec2 direction);
  /// Shows the pooled DestroyEffect and, for an explosive one, the ExplosionObj where it is.
  void ShowEnd();

  engine::Vec2 force;  ///< push passed to body-part targets
  /// Kept as a copy: the sender's record may be gone before the projectile lands.
  std::optional<WeaponEffect> weaponEffect;

 private:
  void Launch(engine::GameObject* owner, engine::Vec2 direction, engine::Vec2 initialVelocity, bool isExplosion,
              const WeaponEffect* effect);

  engine::Ref<engine::GameObject> owner_;
  engine::Vec2 direction_;
  engine::Vec2 initialVelocity_;
  bool canGoBackOwner_ = false;
  float newDamage_ = 0.0f;
};

}  // namespace evacgame
