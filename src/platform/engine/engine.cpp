#include "platform/engine/engine.h"

#include <cassert>

#include "platform/engine/engine_service.h"

namespace engine {
namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine() : previous_(current) { current = this; }

Engine::~Engine() {
  // Objects go while the engine is still current, so their destructors may reach services.
  world_.Clear();
  current = previous_;
}

Engine& Engine::Current() {
  assert(current && "no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

// A service may be added while the frame runs (the lazy Current() faces), so the service
// list is walked by index: a new one joins at the end and takes part from its next hook.
template <class Hook>
void Engine::EachService(Hook hook) {
  for (size_t i = 0; i < services_.size(); ++i) hook(*services_[i].service);
}

void Engine::Step(float realDelta) {
  EachService([](EngineService& s) { s.BeginFrame(); });
  clock_.BeginFrame(realDelta);
  world_.SetClock(clock_.gameTicks());
  while (clock_.NextFixedStep()) {
    world_.RunFixedUpdate();
    EachService([this](EngineService& s) { s.FixedStep(clock_.fixedDeltaTime()); });
  }
  clock_.EndFixedSteps();
  world_.RunStarts();
  world_.RunUpdate();
  invoker_.RunDue();
  routines_.ResumeFrameWaits();
  world_.RunLateUpdate();
  EachService([](EngineService& s) { s.Draw(); });
  routines_.ResumeEndOfFrame();
  world_.SetClock(clock_.gameTicks());
  world_.FlushDestroys();
  scenes_.EndOfFrame();
  EachService([](EngineService& s) { s.EndFrame(); });
}

}  // namespace engine
