/*
 * Gives an enemy a gun whose shots land at once, by ray, with no projectile in flight. The owner
 * tests the cool-down and the detection circle, calls Action to start the attack, and then Shoot
 * to fire one or two shots. Detection and firing are separate: CheckPlayer records where the
 * nearest target stands, while a shot flies level along the facing given to Shoot and hits
 * whatever the ray meets first on enemyLayer. Tracer, flash, shell and sounds accompany each shot
 * whether or not it hits.
 */
#include "enemies/enemy_range_attack.h"

#include <cmath>

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/math/vec2.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/pool/object_pool.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "weapons/i_can_take_damage.h"

namespace evacgame {

namespace {

// Length of the shot's ray in world units; it does not depend on detectDistance.
constexpr float kShotRange = 100.0f;
constexpr float kLeastDamageShare = 0.9f;
// Farther in x than any target can stand: the search keeps only what is strictly nearer.
constexpr float kNoTargetYet = 99999.0f;

/// Takes an effect from the pool and shows it at point with its x-axis along direction,
/// under parent when one is given (a reused copy may still hang under the muzzle it last
/// flashed at). It is placed before it is switched on, so it starts where it should.
void ShowEffect(const engine::Template& effect, engine::Vec3 point, const engine::Vec3* direction,
                engine::Transform* parent) {
  engine::GameObject* shown = engine::ObjectPool::Current().Spawn(effect, std::nullopt, false);
  // Without a copy from the pool the effect is skipped, and the shot itself goes on.
  if (!shown) return;
  engine::Transform* placed = shown->transform();
  placed->SetParent(nullptr, true);
  placed->SetPosition(point);
  // A shot to the right gives 0 degrees, one to the left 180. Without a direction, as for shells,
  // the copy keeps the rotation it has.
  if (direction) placed->SetEulerAngles({0.0f, 0.0f, engine::AngleDegrees(direction->xy())});
  if (parent) placed->SetParent(parent, true);
  shown->SetActive(true);
}

}  // namespace

engine::Transform* EnemyRangeAttack::Muzzle() const { return firePoint ? firePoint.Get() : transform(); }

engine::Vec3 EnemyRangeAttack::firePosition() const { return Muzzle()->position(); }

bool EnemyRangeAttack::AllowAction() const { return engine::Time::HasElapsedMoreThan(lastShoot, shootingRate); }

// Facing sets dir but does not narrow the search, which covers the whole circle. On failure
// _target keeps its earlier value, so it is current only after a true result.
bool EnemyRangeAttack::CheckPlayer(bool isFacingRight) {
  dir = isFacingRight ? engine::Vec3{1.0f, 0.0f, 0.0f} : engine::Vec3{-1.0f, 0.0f, 0.0f};
  const engine::Vec2 centre = (checkPoint ? checkPoint.Get() : transform())->position().xy();
  engine::Physics2D::OverlapCircleNonAlloc(centre, detectDistance, found_, enemyLayer);
  engine::GameObject* chosen = nullptr;
  float nearest = kNoTargetYet;
  for (engine::Collider2D* collider : found_) {
    engine::GameObject* object = collider->gameObject();
    if (!object->GetComponent<ICanTakeDamage>()) continue;
    // Only the distance in x counts, so a target straight overhead is 0 apart. From a centre at x
    // 10, targets at 13 and 8 are 3 and 2 apart and the one at 8 is chosen; of two equally far,
    // the first listed stays.
    const float apart = std::fabs(object->transform()->position().x - centre.x);
    if (apart < nearest) {
      nearest = apart;
      chosen = object;
    }
  }
  // Emptied at once, so no collider pointers are held between searches, when their objects may be
  // destroyed.
  found_.clear();
  if (!chosen) return false;
  _target = chosen->transform()->position();
  return true;
}

// Starts the cool-down and marks the attack as running, but fires nothing. The mark is cleared
// when FireCo finishes, or by EndAttack if the attack ends without a shot.
void EnemyRangeAttack::Action() {
  lastShoot = engine::Time::time();
  isAttacking = true;
}

void EnemyRangeAttack::Shoot(bool isFacingRight) { StartCoroutine(FireCo(isFacingRight)); }

void EnemyRangeAttack::EndAttack() { isAttacking = false; }

// Both shots of a pair keep the facing given at the start, while FireOnce reads the muzzle
// position anew for each.
engine::Routine EnemyRangeAttack::FireCo(bool isFacingRight) {
  const int shots = dualShot ? 2 : 1;
  for (int shot = 0; shot < shots; ++shot) {
    FireOnce(isFacingRight ? engine::Vec3{1.0f, 0.0f, 0.0f} : engine::Vec3{-1.0f, 0.0f, 0.0f});
    // The wait also follows the second shot. With a delay of 0.3 s the shots come at 0 and 0.3 s
    // and isAttacking clears at 0.6 s; a single shot clears it without waiting.
    if (dualShot) co_await engine::Seconds(fireSecondGunDelay);
  }
  isAttacking = false;
}

void EnemyRangeAttack::FireOnce(engine::Vec3 direction) {
  engine::Transform* muzzle = Muzzle();
  const engine::Vec3 from = muzzle->position();
  // The mask limits what the ray can meet, so colliders on other layers do not stop a shot.
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(from.xy(), direction.xy(), kShotRange, enemyLayer);
  if (muzzleTracerFX) ShowEffect(*muzzleTracerFX.get(), from, &direction, nullptr);
  // Only the flash is parented to the muzzle, so it moves with the gun; the tracer and the shell
  // stay free of it.
  if (muzzleFX) ShowEffect(*muzzleFX.get(), from, &direction, muzzle);
  if (shellFX) ShowEffect(*shellFX.get(), shellPoint ? shellPoint->position() : from, nullptr, nullptr);
  SoundManager::PlaySfx(soundShoot, soundShootVolume);
  SoundManager::PlaySfx(shellSound, shellSoundVolume);
  // A miss and a hit on something without the damage contract both give null here, and the shot
  // then deals nothing.
  if (ICanTakeDamage* target = hit ? hit.collider->gameObject()->GetComponent<ICanTakeDamage>() : nullptr) {
    // A damage of 20 deals between 18 and 20, so the field is the upper bound and not the average.
    const float dealt = engine::Random::Range(kLeastDamageShare * damage, damage);
    target->TakeDamage(dealt, {0.0f, 0.0f}, hit.point, gameObject(), BODYPART::NONE, nullptr, WEAPON_EFFECT::NONE);
  }
}

// The search list found_ is left out, since CheckPlayer empties it before returning.
void EnemyRangeAttack::Fields(engine::FieldVisitor& v) {
  v("enemyLayer", enemyLayer);
  v("checkPoint", checkPoint);
  v("firePoint", firePoint);
  v("soundShoot", soundShoot);
  v("soundShootVolume", soundShootVolume);
  v("shootingPoint", shootingPoint);
  v("damage", damage);
  v("detectDistance", detectDistance);
  v("shootingRate", shootingRate);
  v("multiShoot", multiShoot);
  v("multiShootRate", multiShootRate);
  v("lastShoot", lastShoot);
  v("GunObj", GunObj);
  v("dir", dir);
  v("isAttacking", isAttacking);
  v("hasWeaponEffect", hasWeaponEffect);
  v("_target", _target);
  v("shellFX", shellFX);
  v("shellPoint", shellPoint);
  v("shellSound", shellSound);
  v("shellSoundVolume", shellSoundVolume);
  v("muzzleTracerFX", muzzleTracerFX);
  v("muzzleFX", muzzleFX);
  v("dualShot", dualShot);
  v("fireSecondGunDelay", fireSecondGunDelay);
}

}  // namespace evacgame
