/*
 * Active starts Strike as a coroutine and, for lightning and poison, a StopLater timer beside it;
 * Strike then runs Sweep over the enemies that the trigger callbacks have gathered in
 * listEnemyInZone. Both routes end in StopZone, which frees the zone manager for the next pick and
 * switches the object off. The object has to be on before Active is called, since switching it off
 * runs OnDisable, which stops the routines.
 */
#include "weapons/affect_zone.h"

#include <algorithm>

#include "enemies/enemy.h"
#include "frontend/auto_destroy.h"
#include "frontend/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/pool/object_pool.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "weapons/affect_zone_manager.h"
#include "weapons/weapon_effect.h"

namespace evacgame {

namespace {
constexpr float kStrikeGapMin = 0.1f;
constexpr float kStrikeGapMax = 0.2f;
constexpr const char* kActivating = "isActivating";

/// A pooled effect at the enemy; one with an AutoDestroy stays for `stay` seconds.
void PlaceEffect(const AffectZone::Effect& effect, const Enemy& enemy, float stay = -1.0f) {
  if (!effect) return;
  engine::GameObject* shown = engine::ObjectPool::Current().Spawn(*effect.get(), enemy.transform()->position(), false);
  if (!shown) return;
  // A negative stay, the default that lightning uses, leaves the effect's own ending as it is.
  // Otherwise the time is set before the object is switched on below.
  if (stay >= 0.0f) {
    if (AutoDestroy* ending = shown->GetComponent<AutoDestroy>()) ending->Init(stay);
  }
  shown->SetActive(true);
}
}  // namespace

void AffectZone::Awake() { anim = GetComponent<engine::Animator>(); }

// A zone shown again starts with nobody listed; OnTriggerStay2D fills the list afresh from those
// who stand in it now.
void AffectZone::OnEnable() { listEnemyInZone.clear(); }

void AffectZone::OnDisable() {
  StopAllCoroutines();
  isActived = false;
}

void AffectZone::Active(AffectZoneType type) {
  if (isActived) return;
  zoneType = type;
  StartCoroutine(Strike());
  // The time runs from this call, so it includes Strike's short wait. Frost gets no timer because
  // Strike ends it after one sweep.
  if (type == AffectZoneType::Lighting) StartCoroutine(StopLater(lightingActiveTime));
  if (type == AffectZoneType::Poison) StartCoroutine(StopLater(poisonActiveTime));
}

engine::Routine AffectZone::Strike() {
  // The trigger lists the enemies already standing inside on the next physics step.
  co_await engine::Seconds(engine::Time::fixedDeltaTime());
  co_await engine::NextFrame();
  isActived = true;
  SetActivating(true);
  for (;;) {
    co_await Sweep();
    if (zoneType == AffectZoneType::Frozen) break;
    // The pause comes on top of the sweep itself. With five enemies a lightning sweep takes 0.5 to
    // 1 second, so at a rate of 1 the sweeps begin 1.5 to 2 seconds apart; a poison sweep has no
    // waits, so at a rate of 0.5 they begin about half a second apart.
    co_await engine::Seconds(zoneType == AffectZoneType::Lighting ? lightingRate : poisonRate);
  }
  // Reached by frost alone; the loop for the other kinds runs until StopLater switches the zone
  // off. With nobody inside, a frost zone therefore ends at once.
  StopZone();
}

engine::Routine AffectZone::Sweep() {
  // A copy: enemies walking in or out during the sweep wait for the next one.
  const std::vector<engine::Ref<Enemy>> struck = listEnemyInZone;
  for (const engine::Ref<Enemy>& target : struck) {
    Enemy* enemy = target.Get();
    // An enemy can be gone by the time its turn comes, as the sweep waits between strikes.
    if (!enemy) continue;
    switch (zoneType) {
      case AffectZoneType::Lighting:
        StrikeLightning(*enemy);
        co_await engine::Seconds(engine::Random::Range(kStrikeGapMin, kStrikeGapMax));
        break;
      case AffectZoneType::Frozen:
        StrikeFrost(*enemy);
        co_await engine::Seconds(engine::Random::Range(kStrikeGapMin, kStrikeGapMax));
        break;
      case AffectZoneType::Poison:
        StrikePoison(*enemy);
        break;
    }
  }
}

void AffectZone::StrikeLightning(Enemy& enemy) {
  WeaponEffect lightning;
  lightning.effectType = WEAPON_EFFECT::LIGHTING;
  enemy.TakeDamage(lightingDamage, {0.0f, 0.0f}, enemy.transform()->position().xy(), gameObject(), BODYPART::NONE,
                   &lightning);
  PlaceEffect(lightingFX, enemy);
  SoundManager::PlaySfx(lightingSound);
}

void AffectZone::StrikeFrost(Enemy& enemy) {
  enemy.TakeDamage(frozenDamage, {0.0f, 0.0f}, enemy.transform()->position().xy(), gameObject());
  enemy.Freeze(frozenAffectTime, gameObject());
  PlaceEffect(frozenFX, enemy, frozenAffectTime);
  SoundManager::PlaySfx(forzenSound);
}

void AffectZone::StrikePoison(Enemy& enemy) {
  enemy.Poison(poisonDamage, poisonActiveTime, gameObject());
  PlaceEffect(poisonFX, enemy, poisonAffectTime);
  SoundManager::PlaySfx(poisonSound);
}

engine::Routine AffectZone::StopLater(float seconds) {
  co_await engine::Seconds(seconds);
  StopZone();
}

void AffectZone::StopZone() {
  if (AffectZoneManager* manager = AffectZoneManager::Instance()) manager->FinishAffect();
  isActived = false;
  SetActivating(false);
  // Switching off ends every routine of the zone, this one among them.
  gameObject()->SetActive(false);
}

void AffectZone::SetActivating(bool on) {
  if (engine::Animator* animator = anim.Get()) animator->SetBool(kActivating, on);
}

Enemy* AffectZone::EnemyOf(engine::Collider2D* collider) {
  if (!collider) return nullptr;
  engine::GameObject* object = collider->gameObject();
  if (object->layer() != engine::Content::Current().NameToLayer("Enemy")) return nullptr;
  return object->GetComponent<Enemy>();
}

void AffectZone::OnTriggerStay2D(engine::Collider2D* other) {
  Enemy* enemy = EnemyOf(other);
  if (!enemy) return;
  // Stay is reported again on later physics steps, so a listed enemy is passed over; a double
  // entry would be struck twice per sweep.
  if (std::find(listEnemyInZone.begin(), listEnemyInZone.end(), enemy) != listEnemyInZone.end()) return;
  listEnemyInZone.emplace_back(enemy);
}

void AffectZone::OnTriggerExit2D(engine::Collider2D* other) {
  Enemy* enemy = EnemyOf(other);
  if (!enemy) return;
  std::erase_if(listEnemyInZone, [enemy](const engine::Ref<Enemy>& listed) { return listed == enemy; });
}

// listEnemyInZone, zoneType and anim are left out because the trigger callbacks, Active and Awake
// set them at run time.
void AffectZone::Fields(engine::FieldVisitor& v) {
  v("isActived", isActived);
  v("lightingActiveTime", lightingActiveTime);
  v("lightingDamage", lightingDamage);
  v("lightingFX", lightingFX);
  v("lightingRate", lightingRate);
  v("lightingSound", lightingSound);
  v("frozenActiveTime", frozenActiveTime);
  v("frozenAffectTime", frozenAffectTime);
  v("frozenDamage", frozenDamage);
  v("frozenFX", frozenFX);
  v("forzenSound", forzenSound);
  v("poisonActiveTime", poisonActiveTime);
  v("poisonAffectTime", poisonAffectTime);
  v("poisonDamage", poisonDamage);
  v("poisonFX", poisonFX);
  v("poisonRate", poisonRate);
  v("poisonSound", poisonSound);
}

}  // namespace evacgame
