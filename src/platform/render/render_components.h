#pragma once
// Registers the render components (Camera, SpriteRenderer, ParticleEmitter,
// SortingGroupSlot) under their content names with the operations content may call by
// name, and the sprite assets: SpriteSheet ("PATH", resources/PATH.sheet.json) and Sprite
// ("PATH/FRAME"), whose images go into textures.
namespace engine {

class ComponentRegistry;
class Resources;
class TextureBank;

void RegisterRenderComponents(ComponentRegistry& registry);
/// textures must outlive resources.
void RegisterRenderAssets(Resources& resources, TextureBank& textures);

}  // namespace engine
