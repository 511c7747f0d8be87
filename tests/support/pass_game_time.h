#pragma once
// Getting the game clock far on without stepping through every frame of it.
#include "platform/engine/engine.h"
#include "platform/time/game_clock.h"

namespace engine::test_support {

/// Runs one longest frame at the time scale that makes it last that many game seconds (an
/// hour comes to a whole number of ticks). Its fixed steps all run, so this is cheap only
/// while the world is empty or nearly so.
inline void PassGameTime(Engine& engine, double seconds) {
  GameClock& clock = engine.clock();
  const float scale = clock.timeScale();
  clock.SetTimeScale(static_cast<float>(seconds / GameClock::kMaxFrameDelta));
  engine.Step(GameClock::kMaxFrameDelta);
  clock.SetTimeScale(scale);
}

}  // namespace engine::test_support
