#pragma once
// The floating text types under their content names.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterFloatingTextComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
