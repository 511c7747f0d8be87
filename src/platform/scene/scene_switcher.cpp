#include "platform/scene/scene_switcher.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace engine {

int SceneSwitcher::IndexOf(const std::string& name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

const std::string* SceneSwitcher::NameAt(int index) const {
  if (index < 0 || index >= static_cast<int>(buildList_.size())) return nullptr;
  return &buildList_[static_cast<size_t>(index)];
}

bool SceneSwitcher::Known(const std::string& name) const {
  if (IndexOf(name) >= 0) return true;
  Log::Error("scene: '" + name + "' is not in the build list");
  return false;
}

bool SceneSwitcher::Load(const std::string& name) {
  if (!Known(name)) return false;
  pending_ = Pending{name, nullptr};
  return true;
}

bool SceneSwitcher::Load(int index) {
  const std::string* name = NameAt(index);
  if (!name) {
    Log::Error("scene: no scene at build index " + std::to_string(index));
    return false;
  }
  return Load(*name);
}

std::shared_ptr<AsyncOperation> SceneSwitcher::LoadAsync(const std::string& name) {
  auto operation = std::make_shared<AsyncOperation>();
  if (!Known(name)) return operation;
  pending_ = Pending{name, operation};
  return operation;
}

std::shared_ptr<AsyncOperation> SceneSwitcher::LoadAsync(int index) {
  const std::string* name = NameAt(index);
  if (!name) {
    Log::Error("scene: no scene at build index " + std::to_string(index));
    return std::make_shared<AsyncOperation>();
  }
  return LoadAsync(*name);
}

bool SceneSwitcher::LoadNow(const std::string& name) {
  if (!Known(name)) return false;
  pending_.reset();
  return Switch(name);
}

void SceneSwitcher::EndOfFrame() {
  if (!pending_) return;
  if (AsyncOperation* op = pending_->operation.get()) {
    if (op->progress < kProgressHold - 1e-4f) {
      op->progress = std::min(kProgressHold, op->progress + kProgressStep);
      return;
    }
    if (!op->allowSceneActivation) return;
  }
  Pending due = std::move(*pending_);
  pending_.reset();
  Switch(due.name);
  if (due.operation) {
    due.operation->progress = 1.0f;
    due.operation->isDone = true;
  }
}

std::vector<ObjectId> SceneSwitcher::LeavingRoots() const {
  std::vector<ObjectId> ids;
  for (GameObject* root : world_.Roots()) {
    if (!root->survivesSceneChange()) ids.push_back(root->Id());
  }
  return ids;
}

bool SceneSwitcher::Switch(const std::string& name) {
  // Disable and destroy hooks may make objects (an effect from the pool); those belong to
  // the scene being left and go with it, so the teardown repeats over what they made.
  // Ids, not pointers: a hook may take another root down with its own.
  for (int round = 0;; ++round) {
    std::vector<ObjectId> leaving = LeavingRoots();
    if (leaving.empty()) break;
    if (round == kTeardownRounds) {
      Log::Warning("scene: leaving '" + activeName_ + "' kept making objects; " + std::to_string(leaving.size()) +
                   " were kept");
      break;
    }
    for (ObjectId id : leaving) {
      auto* root = dynamic_cast<GameObject*>(Object::Find(id));
      if (root && !root->survivesSceneChange()) world_.DestroyImmediate(root);
    }
  }
  activeName_ = name;
  ++activeHandle_;
  world_.SetActiveScene(activeHandle_);
  // The builder has logged why it failed, naming the file; a second line would only repeat it.
  return !builder_ || builder_(name, activeHandle_);
}

}  // namespace engine
