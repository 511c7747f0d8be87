/*
 * Moves the registered player onto this object's position, looking the player up only after a
 * one-frame wait, so one registered in the meantime is still found.
 */
#include "player/player_showpoint.h"

#include "core/game_manager.h"
#include "platform/log/log.h"
#include "platform/object/transform.h"

namespace evacgame {

void PlayerShowpoint::Start() { StartCoroutine(PlacePlayer()); }

engine::Routine PlayerShowpoint::PlacePlayer() {
  co_await engine::NextFrame();
  engine::Behaviour* player = GameManager::RegisteredPlayer();
  if (!player) {
    engine::Log::Error("PlayerShowpoint: there is no registered player to place");
    co_return;
  }
  player->transform()->SetPosition(transform()->position());
}

}  // namespace evacgame
