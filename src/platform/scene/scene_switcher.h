#pragma once
// SceneSwitcher: the build list and the switch between scenes. A switch happens at the end
// of the frame it was asked in (or, loading asynchronously, a few frames later) and
// replaces every object not flagged to survive.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/object.h"
#include "platform/scene/async_operation.h"

namespace engine {

class World;

class SceneSwitcher {
 public:
  /// Builds the named scene's objects into the world under the given scene handle; false
  /// when it could not. Bad or missing content is the builder's to report, as it knows the
  /// file and the place.
  using Builder = std::function<bool(const std::string& name, int handle)>;
  static constexpr float kProgressStep = 0.3f;
  static constexpr float kProgressHold = 0.9f;
  /// Teardown passes over objects made by the hooks of a scene being left.
  static constexpr int kTeardownRounds = 4;

  explicit SceneSwitcher(World& world) : world_(world) {}

  void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  const std::vector<std::string>& buildList() const { return buildList_; }
  /// Index of a scene in the build list, or -1.
  int IndexOf(const std::string& name) const;
  void SetBuilder(Builder builder) { builder_ = std::move(builder); }

  /// Queues a switch for the end of this frame; false (with a log line) for an unknown scene.
  bool Load(const std::string& name);
  bool Load(int index);
  std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadAsync(int index);
  /// Switches at once; used for the first scene. False when the scene is unknown or its
  /// file could not be built.
  bool LoadNow(const std::string& name);

  /// End of frame: advances an asynchronous load and performs a due switch.
  void EndOfFrame();

  const std::string& activeSceneName() const { return activeName_; }
  int activeSceneIndex() const { return IndexOf(activeName_); }
  int activeSceneHandle() const { return activeHandle_; }
  bool hasPending() const { return pending_.has_value(); }

 private:
  struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
  };

  const std::string* NameAt(int index) const;
  bool Known(const std::string& name) const;
  std::vector<ObjectId> LeavingRoots() const;
  bool Switch(const std::string& name);

  World& world_;
  Builder builder_;
  std::vector<std::string> buildList_;
  std::optional<Pending> pending_;
  std::string activeName_;
  int activeHandle_ = 0;
};

}  // namespace engine
