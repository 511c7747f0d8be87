/*
 * Update asks Free each frame whether the boss may decide; if so it sets the owner's attack kind
 * by distance, then may start Roar. The roaring flag joins the two, since Free refuses while it is
 * set. AnimSlam stands apart from this and is driven by the animation.
 */
#include "enemies/boss_tactics.h"

#include <cmath>
#include <string_view>

#include "core/game_manager.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/pool/object_pool.h"

namespace evacgame {

void BossTactics::Start() {
  owner = GetComponent<SmartEnemyGrounded>();
  anim = GetComponent<engine::Animator>();
  caller = GetComponent<EnemyCallMinion>();
  melee = GetComponent<EnemyMeleeAttack>();
  range = GetComponent<EnemyRangeAttack>();
}

void BossTactics::Update() {
  if (!Free()) return;
  ChooseAttack();
  if (caller && caller->CanCallMinion()) StartCoroutine(Roar());
}

bool BossTactics::Free() const {
  // The owner is tested first because the tests after it read through it.
  if (!owner || roaring || !owner->isPlaying || owner->isDead || !owner->isPlayerDetected || owner->isStopping ||
      owner->isStunning || owner->GetEnemyEffect() != ENEMYEFFECT::NONE || !GameManager::IsPlaying()) {
    return false;
  }
  if (owner->enemyState == ENEMYSTATE::WALK) return true;
  // Between blows a boss stands in ATTACK while its cool-down runs; only the swing or the
  // shot itself is not to be cut short.
  if (owner->enemyState != ENEMYSTATE::ATTACK || !anim) return false;
  // The clips are told apart by these exact names, so renaming one in the animation set would let
  // the boss choose in mid-swing.
  const std::string_view clip = anim->GetCurrentAnimatorStateInfo().name;
  return clip != "Attack" && clip != "Shoot";
}

void BossTactics::ChooseAttack() {
  const engine::Behaviour* soldier = GameManager::RegisteredPlayer();
  if (!melee || !range || !soldier) return;
  // With a reach of 2.5, a soldier 2 units away gets the melee blow and one 3 units away the shot;
  // exactly 2.5 still counts as melee.
  const float apart = std::fabs(soldier->transform()->position().x - transform()->position().x);
  owner->attackType = apart <= meleeReach ? ATTACKTYPE::MELEE : ATTACKTYPE::RANGE;
}

engine::Routine BossTactics::Roar() {
  roaring = true;
  owner->CallMinion();
  SoundManager::PlaySfx(roarSound);
  co_await engine::Seconds(roarTime);
  // Lowered before the check below, so that leaving early cannot keep Free refusing. The check is
  // repeated because the boss may have died during the wait.
  roaring = false;
  if (!owner || owner->isDead || !owner->isPlaying) co_return;
  caller->CallMinion(owner->isFacingRightWalking());
  owner->AllowCheckAttack();
  owner->SetEnemyState(ENEMYSTATE::WALK);
}

void BossTactics::AnimSlam() {
  SoundManager::PlaySfx(slamSound);
  if (!slamFX || !melee || !melee->checkPoint) return;
  // The effect takes its x from the melee point but its y from the boss itself, so it does not
  // appear at the height of the striking point.
  const engine::Vec3 blow = melee->checkPoint->position();
  engine::ObjectPool::Current().Spawn(*slamFX.get(), engine::Vec3{blow.x, transform()->position().y, 0.0f});
}

void BossTactics::Fields(engine::FieldVisitor& v) {
  v("meleeReach", meleeReach);
  v("roarTime", roarTime);
  v("roarSound", roarSound);
  v("slamFX", slamFX);
  v("slamSound", slamSound);
}

}  // namespace evacgame
