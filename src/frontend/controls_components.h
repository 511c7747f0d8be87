#pragma once
// The on-screen controls' settings page and their layout in a level.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterControlsComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
