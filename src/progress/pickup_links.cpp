/*
 * Supplies the default heal link and the shared set of links.
 */
#include "progress/pickup_links.h"

#include "player/player_controller.h"

namespace evacgame {

void PickupLinks::HealSoldier(engine::Behaviour& player, int amount) {
  // A behaviour of another type is left alone.
  if (auto* soldier = dynamic_cast<PlayerController*>(&player)) soldier->AddHearth(amount);
}

PickupLinks& PickupLinks::Current() {
  static PickupLinks links;
  return links;
}

}  // namespace evacgame
