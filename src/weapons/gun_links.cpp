/*
 * Passes the gun on only if the behaviour really is a PlayerController; any other behaviour is
 * left alone.
 */
#include "weapons/gun_links.h"

#include "player/player_controller.h"

namespace evacgame {

void GunLinks::ArmSoldier(engine::Behaviour& player, GunTypeID& gun) {
  if (auto* soldier = dynamic_cast<PlayerController*>(&player)) soldier->SetGun(&gun);
}

GunLinks& GunLinks::Current() {
  static GunLinks links;
  return links;
}

}  // namespace evacgame
