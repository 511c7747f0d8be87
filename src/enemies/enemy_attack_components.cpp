/*
 * Builds the name table through which content and animation events reach the attack components:
 * each class is registered under a string, and each chained call binds one more string to a member
 * function.
 */
#include "enemies/enemy_attack_components.h"

#include "enemies/enemy_call_minion.h"
#include "enemies/enemy_range_attack.h"
#include "enemies/enemy_throw_attack.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterEnemyAttackComponents(engine::ComponentRegistry& registry) {
  registry.Register<EnemyRangeAttack>("EnemyRangeAttack")
      .Method("Action", &EnemyRangeAttack::Action)
      .Method("Shoot", &EnemyRangeAttack::Shoot)
      .Method("EndAttack", &EnemyRangeAttack::EndAttack);
  registry.Register<EnemyThrowAttack>("EnemyThrowAttack")
      .Method("Action", &EnemyThrowAttack::Action)
      .Method("Throw", &EnemyThrowAttack::Throw);
  // RetryCallMinion must stay bound under this exact name, because CallMinion schedules and
  // cancels its retry by that string.
  registry.Register<EnemyCallMinion>("EnemyCallMinion")
      .Method("CallMinion", &EnemyCallMinion::CallMinion)
      .Method("RetryCallMinion", &EnemyCallMinion::RetryCallMinion);
}

}  // namespace evacgame
