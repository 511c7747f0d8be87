/*
 * Sets a projectile going and routes what it touches. Both Initialize forms store their own values
 * and then go through Launch, which fills in the shared state and calls OnInitialized last. From
 * then on OnTriggerEnter2D picks at most one hook per contact, and ShowEnd gives derived classes
 * the closing effects.
 */
#include "weapons/projectile.h"

#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/math/vec3.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/pool/object_pool.h"
#include "platform/time/random.h"
#include "weapons/i_can_take_damage.h"
#include "weapons/i_can_take_damage_body_part.h"

namespace evacgame {

namespace {
// The range test comes first because shifting by a negative count or by 32 or more is undefined;
// the unsigned cast keeps layer 31 clear of the sign bit.
bool InMask(int mask, int layer) { return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer) & 1u; }
}  // namespace

void Projectile::Initialize(engine::GameObject* owner, engine::Vec2 direction, engine::Vec2 initialVelocity,
                            bool isExplosion, bool canGoBackToOwner, float newDamage, const WeaponEffect* effect) {
  TurnTowards(direction);
  // Set before Launch, whose last act is OnInitialized: a derived class reading NewDamage or
  // CanGoBackOwner there must find this shot's values.
  newDamage_ = newDamage;
  canGoBackOwner_ = isExplosion && canGoBackToOwner;
  Launch(owner, direction, initialVelocity, isExplosion, effect);
}

void Projectile::Initialize(engine::GameObject* owner, engine::Vec2 direction, engine::Vec2 initialVelocity,
                            bool isExplosion, float minDamage, float maxDamage, float /*critPercent*/,
                            engine::Vec2 pushForce, const WeaponEffect* effect) {
  force = pushForce;
  newDamage_ = engine::Random::Range(minDamage, maxDamage);
  Launch(owner, direction, initialVelocity, isExplosion, effect);
}

void Projectile::Launch(engine::GameObject* owner, engine::Vec2 direction, engine::Vec2 initialVelocity,
                        bool isExplosion, const WeaponEffect* effect) {
  owner_ = owner;
  direction_ = direction;
  initialVelocity_ = initialVelocity;
  if (effect) {
    weaponEffect = *effect;
  } else {
    // An object fired again without an effect must not keep the one from its earlier shot.
    weaponEffect.reset();
  }
  Explosion = isExplosion;
  OnInitialized();
}

void Projectile::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  engine::GameObject* object = other->gameObject();
  if (!InMask(LayerCollision, object->layer())) return OnNotCollideWith(other);
  // Tested before the damage interfaces, so an owner that can take damage still lands in
  // OnCollideOwner. For an unowned projectile this never matches, as object is not null.
  if (object == Owner()) return OnCollideOwner();
  if (auto* target = object->GetComponent<ICanTakeDamage>()) {
    if (const auto* projectile = object->GetComponent<Projectile>()) {
      if (projectile->Owner() != Owner()) OnCollideOther(other);
      return;
    }
    return OnCollideTakeDamage(other, target);
  }
  if (auto* part = object->GetComponent<ICanTakeDamageBodyPart>()) return OnCollideTakeDamageBodyPart(other, part);
  OnCollideOther(other);
}

engine::Vec2 Projectile::Position2D() const { return transform()->position().xy(); }

void Projectile::TurnTowards(engine::Vec2 direction) {
  // A zero vector has no angle, so the present rotation stays. Otherwise (0, 1) gives a roll of 90
  // degrees.
  if (direction.SqrLength() <= 0.0f) return;
  const float roll = engine::AngleDegrees(direction);
  transform()->SetEulerAngles({0.0f, 0.0f, roll});
}

void Projectile::ShowEnd() {
  const engine::Vec3 here = transform()->position();
  if (DestroyEffect) engine::ObjectPool::Current().Spawn(*DestroyEffect.get(), here);
  if (Explosion && ExplosionObj) engine::Instantiate(ExplosionObj.get(), here);
}

void Projectile::Fields(engine::FieldVisitor& v) {
  v("Speed", Speed);
  v("LayerCollision", LayerCollision);
  v("Explosion", Explosion);
  v("DestroyEffect", DestroyEffect);
  v("timeToLive", timeToLive);
  v("soundHitEnemy", soundHitEnemy);
  v("soundHitEnemyVolume", soundHitEnemyVolume);
  v("soundHitNothing", soundHitNothing);
  v("soundHitNothingVolume", soundHitNothingVolume);
  v("ExplosionObj", ExplosionObj);
}

}  // namespace evacgame
