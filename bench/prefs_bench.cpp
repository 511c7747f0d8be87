// PlayerPrefs on the SQLite backend with a real file, the way the desktop game runs it.
// Each write is a committed transaction, so write speed is mostly the journal's; wall time is
// reported because that is what a write costs the frame that makes it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backend/sqlite/sqlite_prefs_backend.h"
#include "platform/prefs/player_prefs.h"

namespace engine {
namespace {

constexpr int kKeys = 64;

// A store in a fresh temp folder, installed into PlayerPrefs and filled with kKeys ints
// and kKeys strings; everything goes away with it.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "evac-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    store_ = SqlitePrefsBackend::Open((dir_ / "prefs.sqlite").string());
    PlayerPrefs::Install(store_.backend.get());
    for (int i = 0; i < kKeys; ++i) {
      intKeys_.push_back("Level " + std::to_string(i) + " Stars");
      stringKeys_.push_back("Gun " + std::to_string(i));
      PlayerPrefs::SetInt(intKeys_.back(), i);
      PlayerPrefs::SetString(stringKeys_.back(), "Rifle with a longer name " + std::to_string(i));
    }
  }
  ~BenchStore() {
    PlayerPrefs::Install(nullptr);
    store_.backend.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  bool Persistent() const { return store_.persistent; }
  const std::string& IntKey(int i) const { return intKeys_[static_cast<std::size_t>(i % kKeys)]; }
  const std::string& StringKey(int i) const { return stringKeys_[static_cast<std::size_t>(i % kKeys)]; }

 private:
  std::filesystem::path dir_;
  SqlitePrefsBackend::OpenResult store_;
  std::vector<std::string> intKeys_;
  std::vector<std::string> stringKeys_;
};

template <typename Body>
void RunOnStore(benchmark::State& state, Body body) {
  BenchStore store;
  if (!store.Persistent()) {
    state.SkipWithError("could not open a prefs file");
    return;
  }
  int i = 0;
  for (auto _ : state) body(store, i++);
  state.SetItemsProcessed(state.iterations());
}

void BM_PrefsGetInt(benchmark::State& state) {
  RunOnStore(state, [](const BenchStore& s, int i) { benchmark::DoNotOptimize(PlayerPrefs::GetInt(s.IntKey(i))); });
}
BENCHMARK(BM_PrefsGetInt)->UseRealTime();

void BM_PrefsGetString(benchmark::State& state) {
  RunOnStore(state,
             [](const BenchStore& s, int i) { benchmark::DoNotOptimize(PlayerPrefs::GetString(s.StringKey(i))); });
}
BENCHMARK(BM_PrefsGetString)->UseRealTime();

void BM_PrefsHasKeyMissing(benchmark::State& state) {
  RunOnStore(state, [](const BenchStore&, int) { benchmark::DoNotOptimize(PlayerPrefs::HasKey("Never stored")); });
}
BENCHMARK(BM_PrefsHasKeyMissing)->UseRealTime();

void BM_PrefsSetInt(benchmark::State& state) {
  RunOnStore(state, [](const BenchStore& s, int i) { benchmark::DoNotOptimize(PlayerPrefs::SetInt(s.IntKey(i), i)); });
}
BENCHMARK(BM_PrefsSetInt)->UseRealTime();

void BM_PrefsSetString(benchmark::State& state) {
  RunOnStore(state, [](const BenchStore& s, int i) {
    benchmark::DoNotOptimize(PlayerPrefs::SetString(s.StringKey(i), s.IntKey(i)));
  });
}
BENCHMARK(BM_PrefsSetString)->UseRealTime();

}  // namespace
}  // namespace engine
