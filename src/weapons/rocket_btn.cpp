/*
 * Supplies the price and the action that the base class's Buy uses; without a manager Act returns
 * false, so no coins are taken.
 */
#include "weapons/rocket_btn.h"

#include "core/game_mode.h"
#include "weapons/rocket_manager.h"

namespace evacgame {

int RocketBtn::PriceOf(const GameMode& mode) const { return mode.rocketPrice; }

bool RocketBtn::Act() {
  RocketManager* manager = RocketManager::Instance();
  if (!manager) return false;
  manager->FireRocket();
  return true;
}

}  // namespace evacgame
