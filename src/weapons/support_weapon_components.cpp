/*
 * Gives the component registry a name for each support weapon type and for one method of each, so
 * they can be referred to by text.
 */
#include "weapons/support_weapon_components.h"

#include "platform/content/component_registry.h"
#include "weapons/grenade.h"
#include "weapons/grenade_btn.h"
#include "weapons/rocket_btn.h"
#include "weapons/rocket_controller.h"
#include "weapons/rocket_manager.h"

namespace evacgame {

void RegisterSupportWeaponComponents(engine::ComponentRegistry& registry) {
  registry.Register<Grenade>("Grenade").Method("SetDirection", &Grenade::SetDirection);
  registry.Register<GrenadeBtn>("GrenadeBtn").Method("ThrowGrenade", &GrenadeBtn::ThrowGrenade);
  registry.Register<RocketBtn>("RocketBtn").Method("FireRocket", &RocketBtn::FireRocket);
  // RocketBtn and RocketManager both register a FireRocket; each name is bound to its own type's
  // method, so the two stay separate.
  registry.Register<RocketManager>("RocketManager").Method("FireRocket", &RocketManager::FireRocket);
  registry.Register<RocketController>("RocketController").Method("TriggerFire", &RocketController::TriggerFire);
}

}  // namespace evacgame
