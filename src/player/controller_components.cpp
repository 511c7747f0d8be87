/*
 * Adds two component types to the given registry; the one named operation ends a platform drop,
 * which is invoked by name after a delay.
 */
#include "player/controller_components.h"

#include "platform/content/component_registry.h"
#include "player/controller_2d.h"
#include "player/raycast_controller.h"

namespace evacgame {

void RegisterControllerComponents(engine::ComponentRegistry& registry) {
  registry.Register<RaycastController>("RaycastController");
  registry.Register<Controller2D>("Controller2D")
      .Method("ResetFallingThroughPlatform", &Controller2D::ResetFallingThroughPlatform);
}

}  // namespace evacgame
