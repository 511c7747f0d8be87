#pragma once
// The ray-cast movement components under their content names, with the operations called
// by name.
namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace evacgame {

void RegisterControllerComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
