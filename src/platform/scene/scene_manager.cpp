/*
 * Forwards each call to the current engine's switcher, looked up afresh every time; loads are only
 * queued there, so the active scene still reads as the old one until the switch.
 */
#include "platform/scene/scene_manager.h"

#include "platform/engine/engine.h"

namespace engine {

// Drops the switcher's result, so an unknown scene shows only in the log.
void SceneManager::LoadScene(const std::string& name) { Engine::Current().scenes().Load(name); }
void SceneManager::LoadScene(int buildIndex) { Engine::Current().scenes().Load(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return Engine::Current().scenes().LoadAsync(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return Engine::Current().scenes().LoadAsync(buildIndex);
}

std::string SceneManager::activeSceneName() { return Engine::Current().scenes().activeSceneName(); }
int SceneManager::activeSceneIndex() { return Engine::Current().scenes().activeSceneIndex(); }
int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(Engine::Current().scenes().buildList().size());
}

}  // namespace engine
