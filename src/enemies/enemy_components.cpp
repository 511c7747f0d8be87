/*
 * Fills the component registry with the enemy body, its target detector, the boss component and
 * the melee strike. Each entry pairs a content name with a type, and the chained entries pair
 * names with member functions for callers that hold only a string. Renaming a method in C++ leaves
 * its string valid; changing the string cuts off those callers.
 */
#include "enemies/enemy_components.h"

#include "enemies/boss_tactics.h"
#include "enemies/check_target_helper.h"
#include "enemies/enemy.h"
#include "enemies/enemy_melee_attack.h"
#include "enemies/smart_enemy_grounded.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterEnemyComponents(engine::ComponentRegistry& registry) {
  registry.Register<Enemy>("Enemy")
      .Method("FinishSpawning", &Enemy::FinishSpawning)
      .Method("SpawnUp", &Enemy::SpawnUp)
      .Method("Die", &Enemy::Die)
      .Method("StunManuallyOn", &Enemy::StunManuallyOn)
      .Method("StunManuallyOff", &Enemy::StunManuallyOff);
  registry.Register<SmartEnemyGrounded>("SmartEnemyGrounded")
      .Base<Enemy>()
      .Method("AnimMeleeAttackStart", &SmartEnemyGrounded::AnimMeleeAttackStart)
      .Method("AnimMeleeAttackEnd", &SmartEnemyGrounded::AnimMeleeAttackEnd)
      .Method("AnimRangeAttack", &SmartEnemyGrounded::AnimRangeAttack)
      .Method("AnimThrowAttack", &SmartEnemyGrounded::AnimThrowAttack)
      .Method("CallMinion", &SmartEnemyGrounded::CallMinion)
      .Method("AllowCheckAttack", &SmartEnemyGrounded::AllowCheckAttack);
  registry.Register<CheckTargetHelper>("CheckTargetHelper");
  registry.Register<BossTactics>("BossTactics").Method("AnimSlam", &BossTactics::AnimSlam);
  // EndAttack is listed because EndCheck4Hit schedules it by name one second ahead, so isAttacking
  // is cleared through this binding.
  registry.Register<EnemyMeleeAttack>("EnemyMeleeAttack")
      .Method("Action", &EnemyMeleeAttack::Action)
      .Method("Check4Hit", &EnemyMeleeAttack::Check4Hit)
      .Method("EndCheck4Hit", &EnemyMeleeAttack::EndCheck4Hit)
      .Method("EndAttack", &EnemyMeleeAttack::EndAttack);
}

}  // namespace evacgame
