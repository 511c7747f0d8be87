/*
 * Ties the render component classes to the string names content uses, and hands sprite asset
 * loading to SpriteSheetLoader. The two functions share no state.
 */
#include "platform/render/render_components.h"

#include "platform/content/component_registry.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sorting_group_slot.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_sheet_loader.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera");
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<SortingGroupSlot>("SortingGroupSlot");
  // These strings are separate from the C++ names, so renaming a method must leave its string
  // alone. Emit alone takes an argument, the particle count.
  registry.Register<ParticleEmitter>("ParticleEmitter")
      .Method("Play", &ParticleEmitter::Play)
      .Method("Stop", &ParticleEmitter::Stop)
      .Method("Clear", &ParticleEmitter::Clear)
      .Method("Emit", &ParticleEmitter::Emit);
}

void RegisterRenderAssets(Resources& resources, TextureBank& textures) {
  SpriteSheetLoader::Install(resources, textures);
}

}  // namespace engine
