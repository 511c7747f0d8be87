#pragma once
// Registers the enemy components under their content names: Enemy, SmartEnemyGrounded,
// CheckTargetHelper and EnemyMeleeAttack, with the operations that delayed calls and
// animation events reach by name.

namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterEnemyComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
