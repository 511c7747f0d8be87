/*
 * Splits the enemy's frame in two: Update feeds the animator and the detector, then LateUpdate
 * eases the speed, turns, moves and finally checks for an attack. The halves share finalSpeed,
 * which pushes overwrite and Walk draws back toward the chase velocity, and enemyState, which
 * AttackCycle moves between WALK and ATTACK. Start has to fetch the attack components first,
 * because a missing one is silently skipped. AttackCycle only triggers the clip; the clip's events
 * call the Anim methods that deliver the attack.
 */
#include "enemies/smart_enemy_grounded.h"

#include <cmath>

#include "core/game_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/pool/object_pool.h"
#include "platform/time/time.h"

namespace evacgame {

namespace {
constexpr float kSpeedSmoothTime = 0.1f;
// At less than this distance the enemy counts as standing on the soldier, which also keeps a
// near-zero vector from being normalized.
constexpr float kStandingDistance = 0.00001f;
constexpr float kBodyLinger = 2.0f;
const engine::Vec2 kDisableFXOffset{0.5f, 0.5f};
}  // namespace

bool SmartEnemyGrounded::isFacingRightWalking() const {
  // Wrapping makes 180 and -180 both count as turned, and the wide threshold absorbs rounding in
  // the Euler angles.
  return std::fabs(engine::Mathf::WrapAngle(transform()->eulerAngles().y)) > 90.0f;
}

void SmartEnemyGrounded::Start() {
  Enemy::Start();
  if (IsRefused()) return;
  isSocking = false;
  isPlaying = true;
  meleeAttack = GetComponent<EnemyMeleeAttack>();
  rangeAttack = GetComponent<EnemyRangeAttack>();
  throwAttack = GetComponent<EnemyThrowAttack>();
  // An enemy that has the melee component but attacks another way gets its melee object switched
  // off.
  if (meleeAttack) engine::SetActiveIfSet(meleeAttack->MeleeObj, attackType == ATTACKTYPE::MELEE);
  spawnItem = GetComponent<SpawnItemHelper>();
}

void SmartEnemyGrounded::Update() {
  Enemy::Update();
  if (IsRefused()) return;
  // These read the speed left by the last LateUpdate, or by a push since, so a strong push can
  // also show as running.
  AnimSetFloat("speed", finalSpeed.x != 0.0f ? 1.0f : 0.0f);
  AnimSetBool("isRunning", std::fabs(finalSpeed.x) > walkSpeed);
  AnimSetBool("isStunning", isStunning);
  if (enemyState == ENEMYSTATE::WALK && GameManager::IsPlaying() && checkTarget) {
    if (checkTarget->CheckTarget(isFacingRight() ? 1 : -1)) DetectPlayer(delayChasePlayerWhenDetect);
  }
}

void SmartEnemyGrounded::LateUpdate() {
  if (IsRefused() || !GameManager::IsPlaying() || !isPlaying || isSocking) return;
  // Returning before Walk leaves finalSpeed untouched, so a push taken during the shock is still
  // there to ease away afterwards.
  if (enemyEffect == ENEMYEFFECT::SHOKING) return;
  Walk();
  FaceWhereItWalks();
  transform()->Translate(engine::Vec3(finalSpeed * engine::Time::deltaTime()));
  if (isPlaying && isPlayerDetected && allowCheckAttack && enemyEffect != ENEMYEFFECT::FREEZE) CheckAttack();
}

engine::Vec2 SmartEnemyGrounded::ChaseVelocity() const {
  const engine::Behaviour* soldier = GameManager::RegisteredPlayer();
  if (!soldier) return {0.0f, 0.0f};
  const engine::Vec2 toSoldier = soldier->transform()->position().xy() - transform()->position().xy();
  if (toSoldier.Length() < kStandingDistance) return {0.0f, 0.0f};
  // With the soldier 3 right and 4 up and moveSpeed 2, this gives {1.2, 1.6}.
  return toSoldier.Normalized() * moveSpeed;
}

void SmartEnemyGrounded::Walk() {
  const engine::Vec2 velocity = ChaseVelocity();
  finalSpeed.x = engine::Mathf::SmoothDamp(finalSpeed.x, velocity.x, velocityXSmoothing, kSpeedSmoothTime,
                                           engine::Time::deltaTime());
  // Only x is eased. The vertical part of a push is replaced here before the enemy moves.
  finalSpeed.y = velocity.y;
  // These stops come after the easing so that they win: the speed drops to zero at once and any
  // push is lost.
  if (enemyEffect == ENEMYEFFECT::FREEZE || enemyState != ENEMYSTATE::WALK) finalSpeed = {0.0f, 0.0f};
  if (isStopping || isStunning) finalSpeed = {0.0f, 0.0f};
}

void SmartEnemyGrounded::FaceWhereItWalks() {
  const bool facingRight = isFacingRightWalking();
  // Zero speed matches neither case, so a halted enemy keeps its last facing. At yaw 0 with speed
  // 1.5, the yaw becomes 180.
  if ((finalSpeed.x > 0.0f && !facingRight) || (finalSpeed.x < 0.0f && facingRight)) {
    const bool unturned = std::fabs(engine::Mathf::WrapAngle(transform()->eulerAngles().y)) < 0.5f;
    transform()->SetEulerAngles({0.0f, unturned ? 180.0f : 0.0f, 0.0f});
  }
}

// Gunners and throwers take the same cycle as a melee enemy with their own component: the
// rules drive only the melee one from here, which would leave an enemy that shoots or
// throws walking into the soldier without ever attacking.
void SmartEnemyGrounded::CheckAttack() {
  switch (attackType) {
    case ATTACKTYPE::MELEE:
      AttackCycle(
          meleeAttack.Get(), [this](EnemyMeleeAttack& a) { return a.CheckPlayer(isFacingRight()); }, "melee");
      break;
    case ATTACKTYPE::RANGE:
      AttackCycle(
          rangeAttack.Get(), [this](EnemyRangeAttack& a) { return a.CheckPlayer(isFacingRightWalking()); }, "shoot");
      break;
    case ATTACKTYPE::THROW:
      AttackCycle(
          throwAttack.Get(), [](EnemyThrowAttack& a) { return a.CheckPlayer(); }, "throw");
      break;
    case ATTACKTYPE::NONE:
      break;
  }
}

// A closed cool-down waits; a target in reach starts the attack and its clip; with none, an
// enemy whose attack is over walks on.
template <class Attack, class InReach>
void SmartEnemyGrounded::AttackCycle(Attack* attack, InReach inReach, const char* trigger) {
  // Action closes the cool-down, so neither branch below runs until it has passed. A gunner with
  // shootingRate 1 that attacks at 10 s stays in ATTACK until after 11 s, then attacks again or,
  // once isAttacking is off, walks on.
  if (!attack || !attack->AllowAction()) return;
  if (inReach(*attack)) {
    enemyState = ENEMYSTATE::ATTACK;
    attack->Action();
    AnimSetTrigger(trigger);
  } else if (!attack->isAttacking && enemyState == ENEMYSTATE::ATTACK) {
    enemyState = ENEMYSTATE::WALK;
  }
}

void SmartEnemyGrounded::Hit(engine::Vec2 force, bool pushBack, bool knockDownRagdoll, bool shock) {
  if (!isPlaying || isStunning) return;
  Enemy::Hit(force, pushBack, knockDownRagdoll, shock);
  // Tested after the base call, so a dead enemy gets no clip, drop or push from here.
  if (isDead) return;
  AnimSetTrigger("hit");
  if (spawnItem && spawnItem->spawnWhenHit) spawnItem->Spawn();
  if (!knockDownRagdoll && pushBack) PushBack(force);
}

// The force replaces the current speed and is not added to it; the stun time is ignored.
void SmartEnemyGrounded::KnockBack(engine::Vec2 force, float /*stunningTime*/) { finalSpeed = force; }

void SmartEnemyGrounded::CallMinion() {
  AnimSetTrigger("callMinion");
  enemyState = ENEMYSTATE::ATTACK;
  // With checks off, AttackCycle cannot put WALK back, so the enemy stands still until
  // AllowCheckAttack is called.
  allowCheckAttack = false;
}

void SmartEnemyGrounded::AnimMeleeAttackStart() {
  if (meleeAttack) meleeAttack->Check4Hit();
}

void SmartEnemyGrounded::AnimMeleeAttackEnd() {
  if (meleeAttack) meleeAttack->EndCheck4Hit();
}

void SmartEnemyGrounded::AnimRangeAttack() {
  if (rangeAttack) rangeAttack->Shoot(isFacingRightWalking());
}

void SmartEnemyGrounded::AnimThrowAttack() {
  if (throwAttack) throwAttack->Throw(isFacingRightWalking());
}

void SmartEnemyGrounded::Stun(float time) {
  AnimSetTrigger("stun");
  // The flag alone does the stunning: Walk zeroes the speed and Hit ignores blows while it is set.
  isStunning = true;
  StartCoroutine(StunCo(time));
}

engine::Routine SmartEnemyGrounded::StunCo(float time) {
  co_await engine::Seconds(time);
  isStunning = false;
}

void SmartEnemyGrounded::StunManuallyOn() {
  AnimSetTrigger("stun");
  // No timer starts here, so unless a StunCo is already running the stun lasts until
  // StunManuallyOff.
  isStunning = true;
}

void SmartEnemyGrounded::StunManuallyOff() { isStunning = false; }

void SmartEnemyGrounded::Die() {
  if (isDead) return;
  Enemy::Die();
  isDead = true;
  CancelInvoke();
  // Only box colliders are switched off; one of another shape would stay enabled.
  for (engine::BoxCollider2D* box : gameObject()->GetComponents<engine::BoxCollider2D>()) box->SetEnabled(false);
  if (spawnItem && spawnItem->spawnWhenDie) spawnItem->Spawn();
  AnimSetBool("isDead", true);
  // A burning body goes when the fire is out (Enemy's burn-out).
  if (enemyEffect == ENEMYEFFECT::BURNING) return;
  if (enemyEffect != ENEMYEFFECT::EXPLOSION && dieBehavior != DIEBEHAVIOR::DESTROY) {
    // This must precede StartCoroutine, or it would stop the removal as well. A 1.2 s clip leaves
    // the body for 3.2 s; without an animator it stays 2 s.
    StopAllCoroutines();
    const float clip = anim ? anim->GetClipLength("Die") : 0.0f;
    StartCoroutine(DisableEnemy(clip + kBodyLinger));
    return;
  }
  gameObject()->SetActive(false);
}

engine::Routine SmartEnemyGrounded::DisableEnemy(float delay) {
  co_await engine::Seconds(delay);
  if (disableFX) {
    // The effect appears half a unit up and behind the body: facing +x at {4, 1}, it is placed at
    // {3.5, 1.5}.
    const engine::Vec3 offset{isFacingRightWalking() ? -kDisableFXOffset.x : kDisableFXOffset.x, kDisableFXOffset.y,
                              0.0f};
    PlaceEffect(disableFX, transform()->position() + offset);
  }
  gameObject()->SetActive(false);
}

void SmartEnemyGrounded::Fields(engine::FieldVisitor& v) {
  Enemy::Fields(v);
  // Start sets isSocking, meleeAttack and spawnItem afresh unless the enemy is refused, so earlier
  // values for them do not last.
  v("isSocking", isSocking);
  v("isDead", isDead);
  v("velocityXSmoothing", velocityXSmoothing);
  v("allowCheckAttack", allowCheckAttack);
  v("meleeAttack", meleeAttack);
  v("spawnItem", spawnItem);
  v("finalSpeed", finalSpeed);
}

}  // namespace evacgame
