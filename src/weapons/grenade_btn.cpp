/*
 * Charges the game mode's grenade price and has the registered soldier throw; Act returns false
 * when there is no soldier.
 */
#include "weapons/grenade_btn.h"

#include "core/game_manager.h"
#include "core/game_mode.h"
#include "player/player_controller.h"

namespace evacgame {

int GrenadeBtn::PriceOf(const GameMode& mode) const { return mode.grenadePrice; }

bool GrenadeBtn::Act() {
  PlayerController* soldier = GameManager::RegisteredSoldier();
  if (!soldier) return false;
  soldier->ThrowGrenade();
  return true;
}

}  // namespace evacgame
