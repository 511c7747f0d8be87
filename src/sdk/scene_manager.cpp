/*
 * Passes the given scene name straight to the engine's scene loader.
 */
#include "sdk/scene_manager.h"

#include "platform/scene/scene_manager.h"

namespace Tarn {

void sceneManager::OpenScene(const std::string& sceneName) { engine::SceneManager::LoadSceneAsync(sceneName); }

}  // namespace Tarn
