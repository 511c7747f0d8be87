/*
 * Registers the gun components under the names content uses, together with the methods that can be
 * called by name.
 */
#include "weapons/gun_components.h"

#include "platform/content/component_registry.h"
#include "weapons/gun_manager.h"
#include "weapons/gun_type_id.h"

namespace evacgame {

void RegisterGunComponents(engine::ComponentRegistry& registry) {
  registry.Register<GunTypeID>("GunTypeID")
      .Method("ResetBullet", &GunTypeID::ResetBullet)
      .Method("UpgradeCharacter", &GunTypeID::UpgradeCharacter);
  // The HUD's swap button calls the plain form of NextGun by name.
  registry.Register<GunManager>("GunManager")
      .Method("NextGun", static_cast<void (GunManager::*)()>(&GunManager::NextGun))
      .Method("AddBullet", &GunManager::AddBullet)
      .Method("ResetGunBullet", &GunManager::ResetGunBullet)
      .Method("ResetPlayerCarryGun", &GunManager::ResetPlayerCarryGun)
      .Method("SetNewGunDuringGameplay", &GunManager::SetNewGunDuringGameplay);
}

}  // namespace evacgame
