#pragma once
// Registers the home scene's component types: the home menu, the world map and its level
// buttons, and the sample screens' back button.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterMenuSceneComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
