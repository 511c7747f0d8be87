/*
 * Ties each content name to its C++ type in the registry; the two drop components also offer Spawn
 * by name, while Barrel is registered without operations.
 */
#include "enemies/barrel_components.h"

#include "enemies/barrel.h"
#include "enemies/spawn_item_helper.h"
#include "enemies/spawn_object_on_die.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterBarrelComponents(engine::ComponentRegistry& registry) {
  registry.Register<Barrel>("Barrel");
  registry.Register<SpawnObjectOnDie>("SpawnObjectOnDie").Method("Spawn", &SpawnObjectOnDie::Spawn);
  registry.Register<SpawnItemHelper>("SpawnItemHelper").Method("Spawn", &SpawnItemHelper::Spawn);
}

}  // namespace evacgame
