// Whole frames of a level crowded with props that do nothing: N coins piled on top of each
// other, or N barrels, in one stretch of street ahead of the soldier. Each iteration is one
// engine Step at 1/60 s of the level scene of the game's content, as bench/enemy_bench.cpp
// runs it. Neither prop listens to triggers, so the frame should cost the same per prop
// whatever the pile's density: a pair of coins is a trigger pair nobody hears.
//
// The counters give the process's resident memory after the first and the last timed frame,
// in MB: a frame that keeps what it found would grow it. The benchmarks share one process, so
// the first to run also pays for what the process keeps for good (the content's assets).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/session/game_session.h"
#include "bench/quiet_log.h"
#include "core/game_manager.h"
#include "platform/content/content.h"
#include "platform/content/template_asset.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "player/player_controller.h"

namespace {

using evacbench::QuietLog;

constexpr float kFrame = 1.0f / 60.0f;
// Two seconds of play before the first figure of memory: the level's pools and caches fill
// in its first frames, whatever lies in the street.
constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 1000;
// The pile starts this far ahead of the soldier, out of his reach, and is this long: at
// N = 10,000 a coin (radius 0.32) overlaps some 75 others.
constexpr float kPileStart = 4.0f;
constexpr float kPileLength = 60.0f;
constexpr float kStreetTop = -0.8f;
constexpr float kStreetBottom = -3.65f;

double ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Prop i of count: evenly along the pile, at heights scattered over the street by the
// golden ratio.
engine::Vec3 PileSpot(int i, int count, engine::Vec3 soldier) {
  const float along = kPileStart + kPileLength * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
  const float scatter = static_cast<float>(i) * 0.618034f;
  const float height =
      kStreetTop + (kStreetBottom - kStreetTop) * (scatter - static_cast<float>(static_cast<int>(scatter)));
  return {soldier.x + along, height, 0.0f};
}

void RunPile(benchmark::State& state, const char* prop) {
  const int count = static_cast<int>(state.range(0));
  QuietLog log;
  evacapp::GameSession session({{}, 7, {}}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}});
  session.SetScreenSize(1280, 720);
  std::string error;
  if (!session.StartLevel(1, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Engine& engine = session.engine();
  auto* soldier = engine.world().FindObjectOfType<evacgame::PlayerController>();
  if (!soldier) {
    state.SkipWithError("the level has no soldier");
    return;
  }
  engine.Step(kFrame);
  evacgame::GameManager::Instance()->StartGame();
  std::shared_ptr<const engine::Template> made = session.content().resources().LoadTemplate(prop);
  if (!made) {
    state.SkipWithError("the content has no such template");
    return;
  }
  const engine::Vec3 at = soldier->transform()->position();
  for (int i = 0; i < count; ++i) session.content().Instantiate(*made, PileSpot(i, count, at), std::nullopt);
  for (int frame = 0; frame < kWarmUpFrames; ++frame) engine.Step(kFrame);

  // The first figure is read after the first timed frame: the benchmark's own bookkeeping
  // takes some 8 MB as its timing starts.
  double first = 0.0;
  for (auto _ : state) {
    engine.Step(kFrame);
    if (first == 0.0) first = ResidentMegabytes();
  }

  if (const std::string* logged = log.FirstError()) state.SkipWithError(logged->c_str());
  state.counters["rss1_MB"] = first;
  state.counters["rss1000_MB"] = ResidentMegabytes();
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_OverlappingCoins(benchmark::State& state) { RunPile(state, "Pickups/Coin"); }
void BM_Barrels(benchmark::State& state) { RunPile(state, "Barrels/Wood"); }

}  // namespace

BENCHMARK(BM_OverlappingCoins)->Arg(1000)->Arg(10000)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Barrels)->Arg(1000)->Arg(10000)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
