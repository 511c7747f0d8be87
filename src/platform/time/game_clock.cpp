#include "platform/time/game_clock.h"

#include <algorithm>

namespace engine {

void GameClock::BeginFrame(float realDelta) {
  float real = std::clamp(realDelta, 0.0f, kMaxFrameDelta);
  unscaledDeltaTime_ = real;
  unscaledTime_ += real;
  deltaTime_ = real * timeScale_;
  time_ += deltaTime_;
  fixedAccumulator_ += deltaTime_;
  ++frameCount_;
}

bool GameClock::NextFixedStep() {
  // A small tolerance keeps 1/60 s frames from drifting a step late on float rounding.
  if (fixedAccumulator_ + 1e-6f < fixedDeltaTime_) {
    inFixedStep_ = false;
    return false;
  }
  fixedAccumulator_ -= fixedDeltaTime_;
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
  return true;
}

}  // namespace engine
