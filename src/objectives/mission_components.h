#pragma once
// Registers the mission and helicopter components with the content.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterMissionComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
