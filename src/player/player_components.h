#pragma once
// Registration of the soldier's component types and their operations callable by name
// (delayed calls, animation events and buttons bound in content).
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterPlayerComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
