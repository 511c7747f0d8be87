#pragma once
// Registers the paid support weapons: the grenade, the rocket strike and their HUD buttons.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterSupportWeaponComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
