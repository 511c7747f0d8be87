// One whole frame of a busy level (BusyLevel: forty enemies of every common kind fighting the
// soldier while he shoots): physics, the crowd, effects, red numbers, health bars, the HUD,
// routines, the interface laid out and the draw list built, sound for no device; nothing
// painted. Every run times the same frames after the same warm-up, so builds compare like
// for like; the counters give the crowd's shares walking and attacking at the end.
#include <benchmark/benchmark.h>

#include "bench/busy_level_scene.h"
#include "platform/log/log.h"

namespace {

// Five seconds of play before timing: the nearest enemies reach the soldier and the first
// hits fill the pools (splashes, numbers, bullets).
constexpr int kWarmUpFrames = 300;
constexpr int kTimedFrames = 600;

void BM_BusyLevelFrame(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  engine::LogCapture log;
  evacbench::BusyLevel level;
  if (!level.error().empty()) {
    state.SkipWithError(level.error().c_str());
    return;
  }
  for (int frame = 0; frame < kWarmUpFrames; ++frame) level.Step();

  for (auto _ : state) level.Step();

  const double attacking = level.Share(evacgame::ENEMYSTATE::ATTACK);
  state.counters["walking"] = level.Share(evacgame::ENEMYSTATE::WALK);
  state.counters["attacking"] = attacking;
  state.counters["hit"] = level.HitsTaken();
  for (const engine::LogLine& line : log.Lines()) {
    if (line.level == engine::LogLevel::Error) {
      state.SkipWithError(line.text.c_str());
      break;
    }
  }
  if (!evacgame::GameManager::IsPlaying()) state.SkipWithError("the level left play: the soldier fell");
  if (attacking == 0.0 || level.HitsTaken() == 0) state.SkipWithError("the fight stopped");
  engine::Log::SetEchoToStderr(true);
}

}  // namespace

BENCHMARK(BM_BusyLevelFrame)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);
