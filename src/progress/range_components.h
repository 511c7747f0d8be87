#pragma once
// Registers the firing range's component types and the shop's way to it and back.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterRangeComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
