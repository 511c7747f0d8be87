/*
 * Ties the string "HideBar", which the bar's UpdateValue passes to Invoke and CancelInvoke, to the
 * member function.
 */
#include "enemies/health_bar_components.h"

#include "enemies/health_bar_enemy_new.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterHealthBarComponents(engine::ComponentRegistry& registry) {
  registry.Register<HealthBarEnemyNew>("HealthBarEnemyNew").Method("HideBar", &HealthBarEnemyNew::HideBar);
}

}  // namespace evacgame
