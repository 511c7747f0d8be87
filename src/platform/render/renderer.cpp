/*
 * Lists a renderer while it is enabled; removal uses the registry stored in the slot, not the
 * current engine's.
 */
#include "platform/render/renderer.h"

#include "platform/engine/engine.h"

namespace engine {

Renderer::~Renderer() {
  if (slot_.registry) slot_.registry->Remove(*this);
}

void Renderer::OnEnable() { RenderRegistry::Of(Engine::Current()).Add(*this); }

void Renderer::OnDisable() {
  if (slot_.registry) slot_.registry->Remove(*this);
}

}  // namespace engine
