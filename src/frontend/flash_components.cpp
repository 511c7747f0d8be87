/*
 * Registers FlashScene under its content name, with Login as a method reachable by name.
 */
#include "frontend/flash_components.h"

#include "frontend/flash_scene.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterFlashComponents(engine::ComponentRegistry& registry) {
  registry.Register<FlashScene>("FlashScene").Method("Login", &FlashScene::Login);
}

}  // namespace evacgame
