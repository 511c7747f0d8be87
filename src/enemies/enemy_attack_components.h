#pragma once
// Registers the attack components that stand beside an enemy under their content names,
// with the operations that animation clip events and content call by name.

namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterEnemyAttackComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
