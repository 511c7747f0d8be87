/*
 * Connects animation to content: the component goes into the component registry, and the set
 * loader, a captureless lambda that forwards to LoadAnimationSet, goes into Resources.
 */
#include "platform/anim/anim_components.h"

#include "platform/anim/animation_set_reader.h"
#include "platform/anim/animator.h"
#include "platform/content/component_registry.h"
#include "platform/content/resources.h"

namespace engine {

void RegisterAnimComponents(ComponentRegistry& registry) { registry.Register<Animator>("Animator"); }

void RegisterAnimAssets(Resources& resources) {
  resources.RegisterLoader<AnimationSet>(
      [](Resources& r, const std::string& path) { return LoadAnimationSet(r, path); });
}

}  // namespace engine
