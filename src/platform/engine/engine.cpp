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

void Engine::Step(float realDelta) {
  for (auto& entry : services_) entry.service->BeginFrame();
  clock_.BeginFrame(realDelta);
  world_.SetClock(clock_.time());
  while (clock_.NextFixedStep()) {
    world_.RunFixedUpdate();
    for (auto& entry : services_) entry.service->FixedStep(clock_.fixedDeltaTime());
  }
  clock_.EndFixedSteps();
  world_.RunStarts();
  world_.RunUpdate();
  invoker_.RunDue();
  routines_.ResumeFrameWaits();
  world_.RunLateUpdate();
  for (auto& entry : services_) entry.service->Draw();
  routines_.ResumeEndOfFrame();
  world_.SetClock(clock_.time());
  world_.FlushDestroys();
  scenes_.EndOfFrame();
  for (auto& entry : services_) entry.service->EndFrame();
}

}  // namespace engine
