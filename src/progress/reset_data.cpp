/*
 * Handles two reset buttons, one writing two progress values and the other erasing the store.
 */
#include "progress/reset_data.h"

#include "platform/object/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "progress/global_value.h"

namespace evacgame {

void ResetData::Start() { soundManager = engine::FindObjectOfType<SoundManager>(); }

void ResetData::Reset() {
  if (SoundManager* sound = soundManager.Get()) SoundManager::PlaySfx(sound->soundClick);
  GlobalValue::isNewGame(false);
  GlobalValue::LevelPass(0);
}

void ResetData::ResetGame() {
  SoundManager::Click();
  // Erased before the load is requested, so the reopened scene reads fallback values.
  engine::PlayerPrefs::DeleteAll();
  engine::SceneManager::LoadSceneAsync(engine::SceneManager::activeSceneIndex());
}

}  // namespace evacgame
