#pragma once
// Registers the pickup components under their content names: CoinItem, BulletPack,
// HearthItem and CollectGunItem, each with its Collect operation.

namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterPickupComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
