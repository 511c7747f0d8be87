#pragma once
// Engine: the one context that owns every service of a running game. The static faces the
// game calls (Time, Random, SceneManager, ...) reach the current engine; a test makes a
// fresh Engine of its own.
//
// Frame order of Step():
//  1. services sample input          6. due delayed calls, then waiting routines
//  2. time advances                  7. LateUpdate hooks
//  3. fixed steps: FixedUpdate,      8. services draw (draw list, overlay, audio)
//     then services (physics)        9. end-of-frame routines, queued destroys,
//  4. Start for newly enabled           then a pending scene switch
//  5. Update hooks
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/object/method_registry.h"
#include "platform/object/world.h"
#include "platform/routine/invoker.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/scene_switcher.h"
#include "platform/time/game_clock.h"
#include "platform/time/random_stream.h"

namespace engine {

class EngineService;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine made last and still alive; asserting there is one.
  static Engine& Current();
  static bool HasCurrent();

  /// Runs one frame for that many real seconds.
  void Step(float realDelta);

  World& world() { return world_; }
  GameClock& clock() { return clock_; }
  RandomStream& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  Invoker& invoker() { return invoker_; }
  MethodRegistry& methods() { return methods_; }
  SceneSwitcher& scenes() { return scenes_; }

  /// Adds a service; the engine owns it and calls it in frame order, in the order added.
  template <class S>
  S* AddService(std::unique_ptr<S> service) {
    S* raw = service.get();
    services_.push_back({std::type_index(typeid(S)), std::move(service)});
    return raw;
  }
  template <class S>
  S* GetService() const {
    for (const auto& entry : services_) {
      if (entry.type == std::type_index(typeid(S))) return static_cast<S*>(entry.service.get());
    }
    return nullptr;
  }

 private:
  template <class Hook>
  void EachService(Hook hook);

  struct ServiceEntry {
    std::type_index type;
    std::unique_ptr<EngineService> service;
  };

  Engine* previous_ = nullptr;
  GameClock clock_;
  RandomStream random_;
  MethodRegistry methods_;
  std::vector<ServiceEntry> services_;
  // Declared after the services they may call into on teardown and before nothing that
  // outlives them: objects go first, then routines that might name them.
  RoutineScheduler routines_{clock_};
  Invoker invoker_{clock_, methods_};
  World world_;
  SceneSwitcher scenes_{world_};
};

}  // namespace engine
