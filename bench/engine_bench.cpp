// The engine's per-frame costs at scale: the Update hook dispatched to 10,000 behaviours,
// and 10,000 routines each resumed once per frame.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/routine/routine.h"

namespace {

constexpr int kCount = 10000;

class Ticker : public engine::Behaviour {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

class Waiter : public engine::Behaviour {
 public:
  int resumes = 0;
  void Start() override { StartCoroutine(Loop()); }

 private:
  engine::Routine Loop() {
    for (;;) {
      co_await engine::NextFrame();
      ++resumes;
    }
  }
};

template <class B>
void FillWorld(int count) {
  for (int i = 0; i < count; ++i) engine::GameObject::Create("b")->AddComponent<B>();
}

// Per-frame cost over 10,000 behaviours; items are behaviours served, so the reported time
// per item is the cost of one hook call or one resume.
template <class B>
void RunFrames(benchmark::State& state) {
  engine::Engine engine;
  FillWorld<B>(kCount);
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_UpdateDispatch10k(benchmark::State& state) { RunFrames<Ticker>(state); }
void BM_RoutineResume10k(benchmark::State& state) { RunFrames<Waiter>(state); }

}  // namespace

BENCHMARK(BM_UpdateDispatch10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoutineResume10k)->Unit(benchmark::kMicrosecond);
