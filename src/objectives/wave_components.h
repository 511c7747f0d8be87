#pragma once
// Registers the components of enemy waves: the level's wave runner and the wave triggers.

namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterWaveComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
