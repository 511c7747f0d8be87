#pragma once
// Registration of the gun catalogue's component types and their operations callable by name.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterGunComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
