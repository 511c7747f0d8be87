#pragma once
// Registers the projectile components under their content names: SimpleProjectile and
// ArrowProjectile.

namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterProjectileComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
