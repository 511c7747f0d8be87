#pragma once
// World: owns every GameObject of the running engine and drives their hooks.
// Lists are never changed while walked: objects made during a walk join at its end (and
// get Start next frame); destruction is queued and flushed at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/object.h"
#include "platform/time/clock_ticks.h"

namespace engine {

class GameObject;
class Component;
class Behaviour;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world of the current engine.
  static World& Current();
  /// Frees every object without running hooks (engine teardown).
  void Clear();

  /// A new object that runs no hooks until MakeLive; scene is the owning scene handle.
  GameObject* CreateObject(std::string name, int scene);
  /// Runs Awake/OnEnable, depth first, for the active objects of a freshly built tree.
  void MakeLive(GameObject* root);

  void QueueDestroy(Object* object, float delay);
  /// Destroys now, running the disable and destroy hooks; used by scene switches.
  void DestroyImmediate(GameObject* object);
  /// Queues the delayed destroys now due and flushes the destroy queue.
  void FlushDestroys();

  void RunFixedUpdate();
  void RunStarts();
  void RunUpdate();
  void RunLateUpdate();

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  GameObject* Find(std::string_view name, bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag) const;
  /// Every object in creation (scene) order, inactive ones included.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> Roots() const;
  size_t behaviourCount() const { return updateList_.size(); }

  /// Game time used to schedule delayed destroys (set by the engine each frame).
  void SetClock(Ticks gameTime) { now_ = gameTime; }

  /// The scene new objects join (set by the scene manager).
  int activeScene() const { return activeScene_; }
  void SetActiveScene(int handle) { activeScene_ = handle; }

  /// Bookkeeping called by GameObject and Behaviour.
  void OnComponentAttached(Component* component);
  void QueueStart(Behaviour* behaviour);

 private:
  struct DelayedDestroy {
    ObjectId id;
    Ticks due = 0;
  };

  void DestroyTree(GameObject* object);
  void DestroyComponent(Component* component);
  void Compact();
  void DestroyNow(Object* object);
  /// Takes a behaviour off the frame lists (its places read as none until Compact).
  void Unlist(const Behaviour* behaviour);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> updateList_;
  // The behaviours of updateList_ whose type declares that hook, in the same order: a crowd's
  // behaviours mostly take one or two of the three, and calling an empty hook on each still
  // costs a visit to each.
  std::vector<Behaviour*> updates_;
  std::vector<Behaviour*> lateUpdates_;
  std::vector<Behaviour*> fixedUpdates_;
  std::vector<ObjectId> startQueue_;
  std::vector<ObjectId> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  bool needsCompact_ = false;
  Ticks now_ = 0;
  int activeScene_ = 0;
};

}  // namespace engine
