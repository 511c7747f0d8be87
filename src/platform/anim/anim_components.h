#pragma once
// Registers the animation module with content: the Animator component under its content
// name, and the loader that makes Resources::Load<AnimationSet> (and AssetRef<AnimationSet>
// fields) read resources/PATH.anim.json.
namespace engine {

class ComponentRegistry;
class Resources;

void RegisterAnimComponents(ComponentRegistry& registry);
void RegisterAnimAssets(Resources& resources);

}  // namespace engine
