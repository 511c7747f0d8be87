/*
 * Ties the wave runner and the wave trigger types to their names in the component registry with
 * one call.
 */
#include "objectives/wave_components.h"

#include "objectives/level_enemy_manager.h"
#include "objectives/wave_trigger.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterWaveComponents(engine::ComponentRegistry& registry) {
  registry.Register<LevelEnemyManager>("LevelEnemyManager");
  registry.Register<WaveTrigger>("WaveTrigger");
}

}  // namespace evacgame
