// Enemy's status effects. One effect at a time, through enemyEffect: a request that is not
// ignored first ends the effects its kind displaces, then takes hold if the enemy allows
// it. A repeated request of the running effect neither restarts nor lengthens it. Poison
// is replaced without stopping its routine, so its ticks go on under another effect.
#include "enemies/enemy.h"
#include "frontend/floating_text_manager.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/time/random.h"

namespace evacgame {

namespace {
constexpr float kBurnTime = 1.0f;
constexpr float kPoisonTickSeconds = 1.0f;
}  // namespace

// Burning and shock are ended by assignment alone, since neither raises an animator flag in its
// routine. Their timers look at enemyEffect again after the wait, so one that wakes on a living,
// frozen enemy changes nothing.
void Enemy::Freeze(float time, engine::GameObject* /*instigator*/) {
  if (enemyEffect == ENEMYEFFECT::FREEZE) return;
  if (enemyEffect == ENEMYEFFECT::BURNING || enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
  if (!canBeFreeze) return;
  enemyEffect = ENEMYEFFECT::FREEZE;
  StartCoroutine(UnFreezeCo(time));
}

// Shares the FREEZE value with Freeze, so either request is ignored while the other holds. What
// differs is the animator flag and the routine that ends it.
void Enemy::Lighting(float time, engine::GameObject* /*instigator*/) {
  if (enemyEffect == ENEMYEFFECT::FREEZE) return;
  if (enemyEffect == ENEMYEFFECT::BURNING || enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
  enemyEffect = ENEMYEFFECT::FREEZE;
  StartCoroutine(UnLightingCo(time));
}

void Enemy::Burning(float damage, engine::GameObject* /*instigator*/) {
  if (enemyEffect == ENEMYEFFECT::BURNING) return;
  // Goes through UnFreeze because the animator's isFreezing flag has to drop together with the
  // effect; a plain assignment would leave it raised.
  if (enemyEffect == ENEMYEFFECT::FREEZE) UnFreeze();
  if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
  if (!canBeBurn) return;
  damageBurningPerFrame = damage;
  enemyEffect = ENEMYEFFECT::BURNING;
  StartCoroutine(BurnOutCo(kBurnTime));
}

void Enemy::Poison(float damage, float time, engine::GameObject* /*instigator*/) {
  // Fire takes precedence: a poison request on a burning enemy is dropped, not kept for later.
  if (enemyEffect == ENEMYEFFECT::BURNING || enemyEffect == ENEMYEFFECT::POISON) return;
  if (enemyEffect == ENEMYEFFECT::FREEZE) UnFreeze();
  if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
  if (!canBePoison) return;
  damagePoisonPerSecond = damage;
  // Set before the routine starts, because PoisonEnd acts only while the effect is POISON.
  enemyEffect = ENEMYEFFECT::POISON;
  StartCoroutine(PoisonCo(time));
}

void Enemy::Shoking(float damage, engine::GameObject* /*instigator*/) {
  if (enemyEffect == ENEMYEFFECT::SHOKING) return;
  if (enemyEffect == ENEMYEFFECT::FREEZE) UnFreeze();
  if (enemyEffect == ENEMYEFFECT::BURNING) enemyEffect = ENEMYEFFECT::NONE;
  if (!canBeShock) return;
  damageShockingPerFrame = damage;
  enemyEffect = ENEMYEFFECT::SHOKING;
  StartCoroutine(UnShockCo());
}

engine::Routine Enemy::UnFreezeCo(float time) {
  AnimSetBool("isFreezing", true);
  if (enemyEffect != ENEMYEFFECT::FREEZE) co_return;
  co_await engine::Seconds(time);
  UnFreeze();
}

// Called both by the timer and by an effect that displaces the freeze. The check makes the later
// of the two calls harmless when another effect has taken over by then.
void Enemy::UnFreeze() {
  if (enemyEffect != ENEMYEFFECT::FREEZE) return;
  enemyEffect = ENEMYEFFECT::NONE;
  AnimSetBool("isFreezing", false);
}

engine::Routine Enemy::UnLightingCo(float time) {
  AnimSetBool("isLighting", true);
  if (enemyEffect != ENEMYEFFECT::FREEZE) co_return;
  co_await engine::Seconds(time);
  UnLighting();
}

void Enemy::UnLighting() {
  if (enemyEffect != ENEMYEFFECT::FREEZE) return;
  enemyEffect = ENEMYEFFECT::NONE;
  AnimSetBool("isLighting", false);
}

engine::Routine Enemy::BurnOutCo(float time) {
  if (enemyEffect != ENEMYEFFECT::BURNING) co_return;
  co_await engine::Seconds(time);
  // A burning death keeps the body until the fire is out (the grounded enemy leaves it).
  if (enemyState == ENEMYSTATE::DEATH) {
    enemyEffect = ENEMYEFFECT::NONE;
    gameObject()->SetActive(false);
  }
  // Clears only its own effect. If a shock took over 0.4 s into the burn, this timer still wakes
  // at 1 s, finds SHOKING and leaves it running.
  if (enemyEffect == ENEMYEFFECT::BURNING) enemyEffect = ENEMYEFFECT::NONE;
}

// The length comes from the enemy's own timeShocking, not from the request. After the wait the
// effect is cleared only if it is still the shock.
engine::Routine Enemy::UnShockCo() {
  if (enemyEffect != ENEMYEFFECT::SHOKING) co_return;
  co_await engine::Seconds(timeShocking);
  if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
}

engine::Routine Enemy::PoisonCo(float time) {
  AnimSetBool("isPoisoning", true);
  multipleSpeed = poisonSlowSpeed;
  // Whole seconds only: a time of 3.7 gives three ticks, the first after one second, and a time
  // below 1 gives none and goes straight on to the end of the routine.
  for (int ticks = engine::Mathf::TruncateToInt(time); ticks > 0; --ticks) {
    co_await engine::Seconds(kPoisonTickSeconds);
    // The share is drawn from a band ten points wide, lowered by the resistance. With resistance
    // 10 it lies between 80 and 90; a base damage of 20 and a share of 84 give 16.8, which is
    // truncated to 16.
    const float share = engine::Random::Range(90.0f - resistPoisonPercent, 100.0f - resistPoisonPercent);
    const int tick = engine::Mathf::TruncateToInt(damagePoisonPerSecond * share * 0.01f);
    currentHealth = engine::Mathf::SaturatingSubtract(currentHealth, tick);
    UpdateHealthBar();
    ShowDamage(tick);
    if (currentHealth < 1) {
      // Poison is ended before Die, so that an enemy killed by its own poison enters death with
      // the animator flag, the slow-down and the effect already cleared. Returning afterwards
      // skips the remaining ticks.
      PoisonEnd();
      Die();
      co_return;
    }
  }
  if (enemyState == ENEMYSTATE::DEATH) {
    if (enemyEffect == ENEMYEFFECT::BURNING) enemyEffect = ENEMYEFFECT::NONE;
    gameObject()->SetActive(false);
  }
  PoisonEnd();
}

void Enemy::PoisonEnd() {
  if (enemyEffect != ENEMYEFFECT::POISON) return;
  AnimSetBool("isPoisoning", false);
  multipleSpeed = 1.0f;
  enemyEffect = ENEMYEFFECT::NONE;
}

}  // namespace evacgame
