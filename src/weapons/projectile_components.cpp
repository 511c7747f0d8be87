/*
 * Ties each projectile class to the name content uses for it; renaming one here breaks content
 * that uses the name.
 */
#include "weapons/projectile_components.h"

#include "platform/content/component_registry.h"
#include "weapons/arrow_projectile.h"
#include "weapons/simple_projectile.h"

namespace evacgame {

void RegisterProjectileComponents(engine::ComponentRegistry& registry) {
  registry.Register<SimpleProjectile>("SimpleProjectile");
  registry.Register<ArrowProjectile>("ArrowProjectile");
}

}  // namespace evacgame
