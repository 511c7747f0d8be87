#pragma once
// GameObject: a named node of the scene with a Transform and components it owns.
// Objects are created through World (directly, from content or by Instantiate) and end
// through Destroy, which takes effect at the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace engine {

class World;

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;

  /// A new empty object in the active scene, live at once.
  static GameObject* Create(std::string name);
  /// First object of that name active in the hierarchy, or nullptr.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer != layer_) ++layerChanges_;
    layer_ = layer;
  }
  /// Counts the changes of any object's layer, so a reader of many layers can tell at once
  /// that none changed since it last looked.
  static uint64_t LayerChanges() { return layerChanges_; }

  Transform* transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  /// How many times SetActive has switched the object on; lets a pool tell a copy that was
  /// used and returned from one still waiting for its first use.
  int timesSwitchedOn() const { return timesSwitchedOn_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activation runs enable hooks at once, deactivation disable hooks and stops sequences.
  void SetActive(bool active);

  /// Adds a component; on a live active object its Awake and OnEnable run before return.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  /// This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// How many of its behaviours may take trigger hooks: with none, a trigger event for the
  /// object has nothing to call (a crowd walking over pickups makes many).
  int triggerTakers() const { return triggerTakers_; }

  /// Adopts a component made elsewhere (the content loader's factories).
  Component* AttachComponent(std::unique_ptr<Component> component);

  int sceneHandle() const { return scene_; }
  bool survivesSceneChange() const;
  /// Whether the object's hooks run yet (objects being built from content are not live).
  bool isLive() const { return live_; }

 private:
  friend class World;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject* object);
  /// Switches an optional object on or off; a reference to nothing (a panel the content left
  /// out, an object destroyed since) is skipped.
  inline void SetActiveIfSet(const Ref<GameObject>& object, bool active) {
    if (GameObject* target = object.Get()) target->SetActive(active);
  }
  void OnParentChanged();
  void PropagateActive();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::string name_;
  std::string tag_ = "Untagged";
  static inline uint64_t layerChanges_ = 0;
  int layer_ = 0;
  bool activeSelf_ = true;
  int timesSwitchedOn_ = 0;
  bool activeInHierarchy_ = true;
  bool live_ = false;
  bool survive_ = false;
  int scene_ = 0;
  int triggerTakers_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

/// Queues the object (with its children) or component for destruction at the end of the frame.
void Destroy(Object* object, float delay = 0.0f);
/// Keeps a root object (and its children) across scene switches.
void DontDestroyOnLoad(GameObject* object);
/// Switches an optional object on or off; a reference to nothing (a panel the content left
/// out, an object destroyed since) is skipped.
inline void SetActiveIfSet(const Ref<GameObject>& object, bool active) {
  if (GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace engine

#include "platform/object/game_object_inl.h"
