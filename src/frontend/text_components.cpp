/*
 * Ties three floating text types to the strings that content knows them by; content saved under a
 * string stops matching if that string is changed here.
 */
#include "frontend/text_components.h"

#include "frontend/floating_text.h"
#include "frontend/floating_text_manager.h"
#include "frontend/floating_text_rise.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterFloatingTextComponents(engine::ComponentRegistry& registry) {
  registry.Register<FloatingTextManager>("FloatingTextManager");
  registry.Register<FloatingText>("FloatingText");
  registry.Register<FloatingTextRise>("FloatingTextRise");
}

}  // namespace evacgame
