#pragma once
// The floating health bar under its content name, with its operation called by name.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterHealthBarComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
