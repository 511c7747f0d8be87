/*
 * Supplies the default answers behind the links, looking up the live objects at each call so that
 * nothing is kept between scenes.
 */
#include "core/menu_links.h"

#include "core/game_manager.h"
#include "platform/object/game_object.h"
#include "player/player_controller.h"
#include "weapons/arrow_projectile.h"
#include "weapons/gun_manager.h"

namespace evacgame {

std::optional<MenuLinks::GunInHand> MenuLinks::GunOfTheSoldier() {
  GameManager* hub = GameManager::Instance();
  PlayerController* soldier = hub ? hub->player() : nullptr;
  if (!soldier || !soldier->gunTypeID) return std::nullopt;
  // The bullet count is a copy, but the icon points into the gun record, so use it while that
  // record lives.
  return GunInHand{soldier->gunTypeID->bullet(), &soldier->gunTypeID->icon};
}

void MenuLinks::NextGunOfTheManager() {
  if (GunManager* manager = GunManager::Instance()) manager->NextGun();
}

bool MenuLinks::AnyArrowProjectile() { return engine::FindObjectOfType<ArrowProjectile>() != nullptr; }

MenuLinks& MenuLinks::Current() {
  static MenuLinks links;
  return links;
}

}  // namespace evacgame
