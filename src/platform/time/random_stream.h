#pragma once
// RandomStream: the engine's one seeded source of randomness (splitmix64), so a run
// replays exactly from its seed.
#include <cstdint>

namespace engine {

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

  void Seed(uint64_t seed) { state_ = seed; }
  uint64_t NextU64();
  /// Uniform in [0, 1], both ends reachable.
  float Value();
  /// Uniform float in [min, max], both ends included.
  float Range(float min, float max);
  /// Uniform whole number in [min, max); returns min when max <= min.
  int Range(int min, int max);

 private:
  uint64_t state_;
};

}  // namespace engine
