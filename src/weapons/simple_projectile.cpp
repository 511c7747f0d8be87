/*
 * Runs a projectile from activation to deactivation. Update first ages it, then moves it either
 * along its direction or back towards its owner. Hits and being shot both lead to
 * DestroyProjectile, as does a timeout with no way home. The object put away is chosen by Ending,
 * so a parent can go together with the projectile.
 */
#include "weapons/simple_projectile.h"

#include "core/game_manager.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/math/vec3.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"

namespace evacgame {

// Runs on each activation, whereas Start runs once, so whatever a new life must reset belongs
// here.
void SimpleProjectile::OnEnable() {
  timeToLiveCounter = timeToLive;
  // A pooled copy that went home last time flies out again on its new life.
  comeBackToPlayer = false;
}

void SimpleProjectile::Start() {
  ShowVariant();
  if (GameManager* hub = GameManager::Instance()) hub->listeners.emplace_back(static_cast<IListener*>(this));
}

void SimpleProjectile::OnInitialized() {
  // Start has passed for a re-used copy, and it may be fired as the other variant now.
  ShowVariant();
}

void SimpleProjectile::ShowVariant() {
  if (NormalFX) NormalFX->SetActive(!Explosion);
  if (DartFX) DartFX->SetActive(Explosion);
}

void SimpleProjectile::Update() {
  if (isStop) return;
  if (!destroyParent) destroyParent = gameObject();
  const float step = engine::Time::deltaTime();
  timeToLiveCounter -= step;
  if (timeToLiveCounter <= 0.0f) {
    // The counter stays at or below zero during the flight home, so this test runs again each
    // frame and ends the projectile if going back is no longer allowed.
    if (!Explosion || !CanGoBackOwner()) return DestroyProjectile();
    comeBackToPlayer = true;
  }
  if (comeBackToPlayer) {
    ComeBack(step);
  } else {
    Fly(step);
  }
}

void SimpleProjectile::Fly(float step) {
  // Only the sideways part of the initial velocity is added, and Speed scales the sum: direction
  // (1, 0), initial x 0.5, Speed 10 and a step of 0.02 give 1.5 * 0.2 = 0.3 units.
  const engine::Vec2 velocity = Direction() + engine::Vec2{InitialVelocity().x, 0.0f};
  transform()->Translate(engine::Vec3(velocity * (Speed * step)));
}

void SimpleProjectile::ComeBack(float step) {
  engine::GameObject* owner = Owner();
  // With its owner gone there is nowhere to go back to: it is put away as on arrival.
  if (!owner) return Ending()->SetActive(false);
  engine::Transform* carried = Ending()->transform();
  const engine::Vec2 home = owner->transform()->position().xy();
  const engine::Vec3 from = carried->position();
  const engine::Vec2 toHome = home - from.xy();
  const float reach = Speed * step;
  // Landing exactly on home when it is within reach prevents overshooting and swinging round it.
  // At Speed 10 and a step of 0.02 the reach is 0.2, so a gap of 0.15 is closed at once.
  const engine::Vec2 next = toHome.Length() <= reach ? home : from.xy() + toHome.Normalized() * reach;
  carried->SetPosition({next.x, next.y, from.z});
  if (engine::Distance(Position2D(), home) < kArrivalDistance) Ending()->SetActive(false);
}

void SimpleProjectile::OnCollideTakeDamage(engine::Collider2D* /*other*/, ICanTakeDamage* target) {
  // A NewDamage of 0 means none was given, so the Damage field applies.
  const float damage = NewDamage() != 0.0f ? NewDamage() : static_cast<float>(Damage);
  target->TakeDamage(damage, {}, Position2D(), Owner(), BODYPART::NONE, CarriedEffect(), WEAPON_EFFECT::NONE);
  SoundManager::PlaySfx(soundHitEnemy, soundHitEnemyVolume);
  DestroyProjectile();
}

void SimpleProjectile::OnCollideOther(engine::Collider2D* /*other*/) {
  SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
  DestroyProjectile();
}

void SimpleProjectile::TakeDamage(float /*damage*/, engine::Vec2 /*force*/, engine::Vec2 /*hitPoint*/,
                                  engine::GameObject* /*instigator*/, BODYPART /*bodyPart*/,
                                  const WeaponEffect* /*weaponEffect*/, WEAPON_EFFECT /*forceEffect*/) {
  SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
  DestroyProjectile();
}

void SimpleProjectile::DestroyProjectile() {
  // The end is shown while the object is still active; switching it off comes last.
  ShowEnd();
  Ending()->SetActive(false);
}

// Falls back to its own object, which also covers a hit that comes before Update has filled
// destroyParent.
engine::GameObject* SimpleProjectile::Ending() const {
  engine::GameObject* parent = destroyParent.Get();
  return parent ? parent : gameObject();
}

void SimpleProjectile::Fields(engine::FieldVisitor& v) {
  Projectile::Fields(v);
  v("Damage", Damage);
  v("NormalFX", NormalFX);
  v("DartFX", DartFX);
  v("destroyParent", destroyParent);
}

}  // namespace evacgame
