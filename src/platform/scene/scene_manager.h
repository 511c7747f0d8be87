#pragma once
// Static face of the current engine's scene switcher, as the game calls it.
#include <memory>
#include <string>

#include "platform/scene/async_operation.h"

namespace engine {

class SceneManager {
 public:
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::string activeSceneName();
  static int activeSceneIndex();
  static int sceneCountInBuildSettings();
};

}  // namespace engine
