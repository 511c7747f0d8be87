#pragma once
// Registers the barrel and drop components under their content names: Barrel,
// SpawnObjectOnDie and SpawnItemHelper (with their Spawn operations).

namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterBarrelComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
