#pragma once
// Behaviour: a component with an enabled flag and the engine's hooks.
//
// Lifecycle contract (tested in behaviour_lifecycle_test.cpp):
// - Awake once, when the object first is active in the hierarchy (at creation when it is).
// - OnEnable each time it becomes active and enabled; OnDisable when it stops being so.
// - Start once, before the first Update, in the frame after it was first enabled.
// - Update, then LateUpdate every frame; FixedUpdate every fixed step.
// - OnDestroy at the end of the frame Destroy was called in (OnDisable first if enabled).
// - Deactivating the object stops its sequences; disabling the behaviour does not.
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/object/component.h"
#include "platform/routine/routine.h"

namespace engine {

class Collider2D;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Active in the hierarchy and enabled: the state that receives frame hooks.
  bool isActiveAndEnabled() const { return live_; }
  bool IsToggleable() const override { return true; }
  Behaviour* AsBehaviour() final { return this; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

  /// Starts a sequence owned by this behaviour; it runs to its first wait at once.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  /// Calls the operation registered under name for this type after delay seconds of game time.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float repeatRate);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

  /// Engine components (colliders, renderers) take no frame hooks and stay off the update list.
  virtual bool UsesFrameHooks() const { return true; }

  /// The frame hooks a behaviour type declares below Behaviour, and whether it declares a
  /// trigger hook: the world and the physics call no other.
  enum FrameHook : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kTriggers = 8, kAllFrameHooks = 15 };
  template <class T>
  static constexpr uint8_t FrameHooksOf() {
    using Hook = void (Behaviour::*)();
    using TriggerHook = void (Behaviour::*)(Collider2D*);
    const bool triggers = !std::is_same_v<decltype(&T::OnTriggerEnter2D), TriggerHook> ||
                          !std::is_same_v<decltype(&T::OnTriggerStay2D), TriggerHook> ||
                          !std::is_same_v<decltype(&T::OnTriggerExit2D), TriggerHook>;
    return (std::is_same_v<decltype(&T::Update), Hook> ? 0 : kUpdate) |
           (std::is_same_v<decltype(&T::LateUpdate), Hook> ? 0 : kLateUpdate) |
           (std::is_same_v<decltype(&T::FixedUpdate), Hook> ? 0 : kFixedUpdate) | (triggers ? kTriggers : 0);
  }
  /// Whether the type may take trigger hooks (see FrameHooksOf).
  bool TakesTriggers() const { return (frameHooks_ & kTriggers) != 0; }
  /// A new component of type T, its frame hooks noted when it is a behaviour. Made any other
  /// way a behaviour takes every hook, as if it declared them all.
  template <class T, class... Args>
  static std::unique_ptr<T> Make(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) static_cast<Behaviour*>(made.get())->frameHooks_ = FrameHooksOf<T>();
    return made;
  }

 protected:
  void OnActiveChanged() override;

 private:
  friend class World;
  void Refresh();

  bool enabled_ = true;
  bool live_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  uint8_t frameHooks_ = kAllFrameHooks;
};

}  // namespace engine
