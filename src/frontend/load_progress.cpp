/*
 * Starts an asynchronous load and copies its progress to the widgets once per frame until it is
 * done.
 */
#include "frontend/load_progress.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_switcher.h"

namespace evacgame {

void LoadProgress::Show(const engine::AsyncOperation& load) const {
  // Progress 0.45 over a hold of 0.9 gives a share of 0.5, shown as 50%.
  float share = load.progress / engine::SceneSwitcher::kProgressHold;
  if (clamped) share = std::clamp(share, 0.0f, 1.0f);
  if (engine::Slider* shown = bar.Get()) shown->SetValue(share);
  if (engine::Text* label = percent.Get()) label->SetText(std::to_string(static_cast<int>(share * 100.0f)) + "%");
}

engine::Routine LoadProgress::LoadScene(LoadProgress view, std::string scene) {
  std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(scene);
  // Without this exit the loop below would wait forever on an operation that never completes.
  if (engine::Engine::Current().scenes().IndexOf(scene) < 0) co_return;
  while (!operation->isDone) {
    view.Show(*operation);
    co_await engine::NextFrame();
  }
}

}  // namespace evacgame
