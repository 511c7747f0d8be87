#pragma once
// Registers the shop's and the gun choice's component types with the operations their
// buttons call.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterShopComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
