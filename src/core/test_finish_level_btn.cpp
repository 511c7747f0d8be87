/*
 * Passes the button's press to the hub's Victory, or logs an error when the scene has no hub.
 */
#include "core/test_finish_level_btn.h"

#include "core/game_manager.h"
#include "platform/log/log.h"

namespace evacgame {

void TestFinishLevelBtn::FinishLevel() {
  if (GameManager* hub = GameManager::Instance()) {
    hub->Victory();
  } else {
    engine::Log::Error("TestFinishLevelBtn.FinishLevel: there is no GameManager in the scene");
  }
}

}  // namespace evacgame
