/*
 * Ties component classes to the names content knows them by. Hide, Show, SetHeight and SetAhead
 * are also registered by name, so a C++ method can be renamed as long as its string here stays the
 * same.
 */
#include "objectives/mission_components.h"

#include "objectives/helicopter_body.h"
#include "objectives/helicopter_ui.h"
#include "objectives/hellicopter_finish_point.h"
#include "objectives/mission_manager.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterMissionComponents(engine::ComponentRegistry& registry) {
  registry.Register<MissionManager>("MissionManager");
  registry.Register<HellicopterFinishPoint>("HellicopterFinishPoint")
      .Method("Hide", &HellicopterFinishPoint::Hide)
      .Method("Show", &HellicopterFinishPoint::Show);
  registry.Register<HelicopterUI>("HelicopterUI");
  registry.Register<HelicopterBody>("HelicopterBody")
      .Method("SetHeight", &HelicopterBody::SetHeight)
      .Method("SetAhead", &HelicopterBody::SetAhead);
}

}  // namespace evacgame
