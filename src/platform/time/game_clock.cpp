/*
 * Advances time in ticks: BeginFrame banks scaled time, then NextFixedStep spends it, called until
 * it returns false.
 */
#include "platform/time/game_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GameClock::BeginFrame(float realDelta) {
  static const Ticks longest = ClockTicks::FromDuration(kMaxFrameDelta);
  const Ticks real = std::clamp(ClockTicks::FromDuration(realDelta), Ticks{0}, longest);
  unscaledDelta_ = real;
  unscaledTime_ += real;
  delta_ = std::llround(static_cast<double>(real) * timeScale_);
  time_ += delta_;
  fixedAccumulator_ += delta_;
  ++frameCount_;
}

bool GameClock::NextFixedStep() {
  // With a 180,000-tick step, two 150,000-tick frames give no step, then one, leaving 120,000.
  if (fixedAccumulator_ < fixedStep_) {
    inFixedStep_ = false;
    return false;
  }
  fixedAccumulator_ -= fixedStep_;
  fixedTime_ += fixedStep_;
  inFixedStep_ = true;
  return true;
}

void GameClock::SetFixedDeltaTime(float step) {
  const Ticks ticks = ClockTicks::FromDuration(step);
  // Keeps the old step otherwise: a zero step would never drain the accumulator, and NextFixedStep
  // would stay true.
  if (ticks > 0) fixedStep_ = ticks;
}

}  // namespace engine
