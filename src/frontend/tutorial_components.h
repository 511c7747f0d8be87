#pragma once
// Registers the tutorial's component types: the guide of the tutorial scene and the home
// menu's offer of it.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterTutorialComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
