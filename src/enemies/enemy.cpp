/*
 * Holds the life of an enemy from showing up to death. Start checks the setup and picks the first
 * state; damage then comes in through TakeDamage for hits and FrameDamage for burning and shock,
 * and both end in Die once health falls below 1. The shared enemyState, enemyEffect and isPlaying
 * decide what is still allowed: DEATH shuts out further damage, and enemyEffect selects how the
 * death looks. DetectPlayer starts the chase as a coroutine, which outlasts stops and stuns before
 * it sets the enemy walking.
 */
#include "enemies/enemy.h"

#include <cmath>

#include "core/game_manager.h"
#include "enemies/spawn_object_on_die.h"
#include "frontend/floating_text_manager.h"
#include "frontend/sound_manager.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/pool/object_pool.h"
#include "platform/time/random.h"

namespace evacgame {

namespace {
constexpr float kLightingTime = 0.5f;
constexpr float kBlowUpScatter = 2.0f;
constexpr int kPuddlesMin = 2;
constexpr int kPuddlesMax = 4;
constexpr int kExplosionsMin = 1;
constexpr int kExplosionsMax = 2;

engine::Vec3 Scatter(engine::Vec2 halfExtent) {
  return {engine::Random::Range(-halfExtent.x, halfExtent.x), engine::Random::Range(-halfExtent.y, halfExtent.y), 0.0f};
}
}  // namespace

void Enemy::OnEnable() {
  if (GameManager* hub = GameManager::Instance()) hub->AddListener(this);
  SoundManager::PlaySfx(soundShowUp, soundShowUpVol);
  isPlaying = true;
}

void Enemy::Start() {
  anim = GetComponent<engine::Animator>();
  checkTarget = GetComponent<CheckTargetHelper>();
  // A refused enemy gets no health, speed or bar; the refused flag then keeps Update and
  // TakeDamage from using them.
  if (!Validate()) return;
  if (!useGravity) gravity = 0.0f;
  currentHealth = health;
  moveSpeed = walkSpeed;
  healthBar = HealthBarEnemyNew::Create();
  if (healthBar) healthBar->Init(transform(), {healthBarOffset.x, healthBarOffset.y, 0.0f});
  switch (startBehavior) {
    case STARTBEHAVIOR::NONE:
    case STARTBEHAVIOR::WALK_RIGHT:
    case STARTBEHAVIOR::WALK_LEFT:
      enemyState = ENEMYSTATE::WALK;
      break;
    case STARTBEHAVIOR::BURROWUP:
      SoundManager::PlaySfx(soundSpawn, soundSpawnVol);
      enemyState = ENEMYSTATE::SPAWNING;
      AnimSetTrigger("spawn");
      Invoke("FinishSpawning", spawnDelay);
      break;
    // The state is left as it was, so a parachuting enemy is not set walking here.
    case STARTBEHAVIOR::PARACHUTE:
      break;
  }
}

// Gathers the problems before reporting, so one log entry names them together, as in "no Animator;
// health 0 is below 1". On failure it takes back what OnEnable set up: the listener is removed and
// isPlaying cleared before the object is switched off.
bool Enemy::Validate() {
  std::string problems;
  auto add = [&problems](const std::string& problem) { problems += (problems.empty() ? "" : "; ") + problem; };
  if (!anim) {
    add("no Animator");
  } else if (!anim->animationSet()) {
    add("its Animator has no animation set");
  }
  // This check also lets UpdateHealthBar divide by health without a test of its own.
  if (health < 1) add("health " + std::to_string(health) + " is below 1");
  const int attack = static_cast<int>(attackType);
  // The range test relies on RANGE being the lowest value of ATTACKTYPE and NONE the highest; a
  // new kind must lie between them.
  if (attack < static_cast<int>(ATTACKTYPE::RANGE) || attack > static_cast<int>(ATTACKTYPE::NONE)) {
    add("attackType " + std::to_string(attack) + " is no attack kind");
  }
  // A detector is optional, but one that is present must be usable.
  if (checkTarget) {
    const std::string shape = checkTarget->ShapeProblem();
    if (!shape.empty()) add("the detector has no usable shape: " + shape);
  }
  if (problems.empty()) return true;
  engine::Log::Error("Enemy \"" + name() + "\" takes no part: " + problems);
  refused = true;
  isPlaying = false;
  if (GameManager* hub = GameManager::Instance()) hub->RemoveListener(this);
  gameObject()->SetActive(false);
  return false;
}

void Enemy::Update() {
  if (refused) return;
  // Taken once per Update and not scaled by frame time. The amount is truncated, so a setting
  // below 1 takes nothing.
  if (enemyEffect == ENEMYEFFECT::BURNING) FrameDamage(damageBurningPerFrame);
  if (enemyEffect == ENEMYEFFECT::SHOKING) FrameDamage(damageShockingPerFrame);
  if (healthBar) healthBar->SetScaleSign(transform()->localScale().x <= 0.0f);
}

void Enemy::FrameDamage(float damage) {
  // Without this a burning enemy would die again every frame and drop its loot each time.
  if (enemyState == ENEMYSTATE::DEATH) return;
  currentHealth = engine::Mathf::SaturatingSubtract(currentHealth, engine::Mathf::TruncateToInt(damage));
  UpdateHealthBar();
  if (currentHealth < 1) Die();
}

void Enemy::UpdateHealthBar() {
  if (healthBar) healthBar->UpdateValue(static_cast<float>(currentHealth) / static_cast<float>(health));
}

void Enemy::ShowDamage(int amount) {
  if (FloatingTextManager* texts = FloatingTextManager::Instance()) {
    texts->ShowText(std::to_string(amount), transform()->position().xy(), healthBarOffset, engine::Color::Red());
  }
}

engine::GameObject* Enemy::PlaceEffect(const Effect& effect, engine::Vec3 at) {
  if (!effect) return nullptr;
  return engine::ObjectPool::Current().Spawn(*effect.get(), at);
}

void Enemy::TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint, engine::GameObject* instigator,
                       BODYPART bodyPart, const WeaponEffect* weaponEffect, WEAPON_EFFECT forceEffect) {
  if (refused || enemyState == ENEMYSTATE::DEATH || isStopping) return;
  _bodyPart = bodyPart;
  _bodyPartForce = force;
  _damage = damage;
  // Kept before any death is decided, because Die places the frozen effect at this point.
  hitPos = hitPoint;
  // The number shown is the number taken: 7.9 counts as 7 in both.
  const int taken = engine::Mathf::TruncateToInt(damage);
  currentHealth = engine::Mathf::SaturatingSubtract(currentHealth, taken);
  ShowDamage(taken);
  const engine::Vec3 position = transform()->position();
  // Without an instigator there is no side to push away from: it counts as one to the right.
  const bool rightOfInstigator = instigator && position.x > instigator->transform()->position().x;
  // The sign of the incoming x is ignored. A force of (-3, 2) from an instigator at x 2 pushes an
  // enemy at x 5 by (3, 2); an enemy at the same x as its instigator is pushed left.
  knockBackForce = {std::fabs(force.x) * (rightOfInstigator ? 1.0f : -1.0f), force.y};
  if (hitFX) PlaceEffect(hitFX, engine::Vec3(hitPos) + Scatter(randomHitPoint));
  if (bloodPuddleFX) PlaceEffect(bloodPuddleFX, position + Scatter(randomBloodPuddlePoint));
  UpdateHealthBar();
  if (currentHealth < 1) {
    // Must be set before Die, which reads it to choose between the death sound and BlowUp.
    if (dieBehavior == DIEBEHAVIOR::BLOWUP) enemyEffect = ENEMYEFFECT::EXPLOSION;
    Die();
    return;
  }
  // A weapon effect that answers false replaces the ordinary reaction, so neither the hit sound
  // nor the knock-back follows.
  if (weaponEffect && !TryWeaponEffect(*weaponEffect, forceEffect, instigator)) return;
  Hit(knockBackForce, true, false, false);
}

// Returns whether the ordinary hit reaction should follow. FREEZE and POISON answer false even
// when their chance roll fails. A forced kind overrides the weapon's own, but chances, durations
// and poison damage still come from effect.
bool Enemy::TryWeaponEffect(const WeaponEffect& effect, WEAPON_EFFECT forceEffect, engine::GameObject* instigator) {
  const WEAPON_EFFECT kind = forceEffect != WEAPON_EFFECT::NONE ? forceEffect : effect.effectType;
  switch (kind) {
    case WEAPON_EFFECT::LIGHTING:
      Lighting(kLightingTime, instigator);
      return true;
    case WEAPON_EFFECT::FREEZE:
      if (engine::Random::value() <= effect.freezeChance) Freeze(effect.freezeTime, instigator);
      return false;
    case WEAPON_EFFECT::POISON:
      if (engine::Random::value() <= effect.poisonChance) {
        Poison(effect.poisonDamagePerSec, effect.poisonTime, instigator);
      }
      return false;
    case WEAPON_EFFECT::NONE:
      return true;
  }
  return true;
}

// Only the force is used here; the three flags have no influence.
void Enemy::Hit(engine::Vec2 force, bool /*pushBack*/, bool /*knockDownRagdoll*/, bool /*shock*/) {
  SoundManager::PlaySfx(soundHit, soundHitVol);
  if (hitBehavior == HITBEHAVIOR::CANKNOCKBACK) KnockBack(force, 0.0f);
}

void Enemy::KnockBack(engine::Vec2 /*force*/, float /*stunningTime*/) {}

void Enemy::DetectPlayer(float delayChase) {
  // One chase at a time: a detector that keeps seeing the target while the chase waits for a
  // stun to end would otherwise start one more every frame.
  if (isPlayerDetected || chase.IsRunning()) return;
  chase = StartCoroutine(DelayBeforeChasePlayer(delayChase));
}

engine::Routine Enemy::DelayBeforeChasePlayer(float delay) {
  // The flag isPlayerDetected stays false through this wait, which is why DetectPlayer also asks
  // whether the routine is running.
  co_await engine::NextFrame();
  while (isStopping || isStunning) co_await engine::NextFrame();
  // Set before the delay, so the enemy already counts as having seen the player while it stands in
  // IDLE. A delay of 0 skips IDLE.
  isPlayerDetected = true;
  if (delay > 0.0f) {
    enemyState = ENEMYSTATE::IDLE;
    co_await engine::Seconds(delay);
  }
  // An attack begun during the delay is left to go on.
  if (enemyState != ENEMYSTATE::ATTACK) enemyState = ENEMYSTATE::WALK;
}

void Enemy::Die() {
  isPlaying = false;
  if (GameManager* hub = GameManager::Instance()) hub->RemoveListener(this);
  isPlayerDetected = false;
  // Set before the loot and effects, so damage arriving while they are placed is turned away at
  // the entry of TakeDamage and FrameDamage.
  enemyState = ENEMYSTATE::DEATH;
  if (auto* loot = GetComponent<SpawnObjectOnDie>()) loot->Spawn();
  const engine::Vec3 position = transform()->position();
  if (dieFX) engine::Content::Current().Instantiate(*dieFX.get(), position, std::nullopt);
  if (enemyEffect == ENEMYEFFECT::FREEZE && dieFrozenFX) PlaceEffect(dieFrozenFX, engine::Vec3(hitPos));
  // Every death but an explosion ends in this branch with the death sound; an exploding enemy goes
  // on to BlowUp without it.
  if (enemyEffect != ENEMYEFFECT::EXPLOSION) {
    if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
    SoundManager::PlaySfx(soundDie, soundDieVol);
    return;
  }
  BlowUp();
}

void Enemy::BlowUp() {
  const engine::Vec3 position = transform()->position();
  // Each count is drawn afresh before every placement, the first included, as the loop's test.
  if (bloodPuddleFX) {
    // Adding 1 brings the maximum into the draw. Two puddles are certain, a third needs a draw of
    // 3 or 4, and a fourth needs a further draw of 4. Explosions work alike: one is certain, a
    // second needs a draw of 2.
    for (int placed = 0; placed < engine::Random::Range(kPuddlesMin, kPuddlesMax + 1); ++placed) {
      PlaceEffect(bloodPuddleFX, position + Scatter(randomBloodPuddlePoint * kBlowUpScatter));
    }
  }
  if (!explosionFX.empty()) {
    for (int placed = 0; placed < engine::Random::Range(kExplosionsMin, kExplosionsMax + 1); ++placed) {
      const Effect& chosen = engine::Random::Pick(explosionFX);
      if (!chosen) continue;
      // Taken from the pool inactive, then moved and only afterwards switched on, so it does not
      // start at the place where it was last used.
      engine::GameObject* explosion = engine::ObjectPool::Current().Spawn(*chosen.get(), std::nullopt, false);
      if (!explosion) continue;
      explosion->transform()->SetPosition(position);
      explosion->SetActive(true);
    }
  }
}

void Enemy::IGameOver() {
  // A dead enemy has isPlaying false already, so the end of the game cannot turn its DEATH into
  // IDLE.
  if (!isPlaying) return;
  isPlaying = false;
  enemyState = ENEMYSTATE::IDLE;
}

void Enemy::SpawnUp() {
  AnimSetTrigger("showup");
  startBehavior = STARTBEHAVIOR::BURROWUP;
}

void Enemy::FinishSpawning() {
  // Both tests matter because the call comes after a delay: an enemy killed meanwhile, or idled by
  // the end of the game, must not start walking.
  if (enemyState == ENEMYSTATE::SPAWNING && isPlaying) enemyState = ENEMYSTATE::WALK;
}

void Enemy::AnimSetTrigger(const std::string& parameter) {
  // Looked up on demand, so a call made before Start still reaches the Animator; without one the
  // call does nothing. The two setters below do the same.
  if (!anim) anim = GetComponent<engine::Animator>();
  if (anim) anim->SetTrigger(parameter);
}

void Enemy::AnimSetBool(const std::string& parameter, bool value) {
  if (!anim) anim = GetComponent<engine::Animator>();
  if (anim) anim->SetBool(parameter, value);
}

void Enemy::AnimSetFloat(const std::string& parameter, float value) {
  if (!anim) anim = GetComponent<engine::Animator>();
  if (anim) anim->SetFloat(parameter, value);
}

bool Enemy::isFacingRight() const {
  // Through the wrapped angle: under a parent the yaw comes back as 359.99 rather than 0.
  return std::fabs(engine::Mathf::WrapAngle(transform()->eulerAngles().y)) < 90.0f;
}

// Besides the settings this visits values that change in play, such as enemyState, currentHealth
// and isStunning. The refused flag and the chase routine are not visited.
void Enemy::Fields(engine::FieldVisitor& v) {
  v("enemyType", enemyType);
  v("useGravity", useGravity);
  v("gravity", gravity);
  v("walkSpeed", walkSpeed);
  v("attackType", attackType);
  v("startBehavior", startBehavior);
  v("dieBehavior", dieBehavior);
  v("hitBehavior", hitBehavior);
  v("spawnDelay", spawnDelay);
  v("multipleSpeed", multipleSpeed);
  v("health", health);
  v("dieFX", dieFX);
  v("hitFX", hitFX);
  v("disableFX", disableFX);
  v("bloodPuddleFX", bloodPuddleFX);
  v("explosionFX", explosionFX);
  v("randomHitPoint", randomHitPoint);
  v("randomBloodPuddlePoint", randomBloodPuddlePoint);
  v("healthBarOffset", healthBarOffset);
  v("enemyState", enemyState);
  v("enemyEffect", enemyEffect);
  v("canBeFreeze", canBeFreeze);
  v("dieFrozenFX", dieFrozenFX);
  v("canBeBurn", canBeBurn);
  v("dieBurnFX", dieBurnFX);
  v("damageBurningPerFrame", damageBurningPerFrame);
  v("canBePoison", canBePoison);
  v("resistPoisonPercent", resistPoisonPercent);
  v("poisonSlowSpeed", poisonSlowSpeed);
  v("damagePoisonPerSecond", damagePoisonPerSecond);
  v("canBeShock", canBeShock);
  v("timeShocking", timeShocking);
  v("damageShockingPerFrame", damageShockingPerFrame);
  v("soundHitVol", soundHitVol);
  v("soundHit", soundHit);
  v("soundDieVol", soundDieVol);
  v("soundDie", soundDie);
  v("soundShowUpVol", soundShowUpVol);
  v("soundShowUp", soundShowUp);
  v("soundSpawnVol", soundSpawnVol);
  v("soundSpawn", soundSpawn);
  v("currentHealth", currentHealth);
  v("hitPos", hitPos);
  v("knockBackForce", knockBackForce);
  v("isPlaying", isPlaying);
  v("isStopping", isStopping);
  v("isStunning", isStunning);
  v("healthBar", healthBar);
  v("anim", anim);
  v("moveSpeed", moveSpeed);
  v("checkTarget", checkTarget);
  v("isPlayerDetected", isPlayerDetected);
  v("delayChasePlayerWhenDetect", delayChasePlayerWhenDetect);
  v("_bodyPart", _bodyPart);
  v("_bodyPartForce", _bodyPartForce);
  v("_damage", _damage);
}

}  // namespace evacgame
