#include "core/menu_links.h"

#include "platform/object/game_object.h"
#include "weapons/arrow_projectile.h"
#include "weapons/gun_manager.h"

namespace evacgame {

void MenuLinks::NextGunOfTheManager() {
  if (GunManager* manager = GunManager::Instance()) manager->NextGun();
}

bool MenuLinks::AnyArrowProjectile() { return engine::FindObjectOfType<ArrowProjectile>() != nullptr; }

MenuLinks& MenuLinks::Current() {
  static MenuLinks links;
  return links;
}

}  // namespace evacgame
