#include "platform/time/random_stream.h"

#include <cmath>

namespace engine {

uint64_t RandomStream::NextU64() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float RandomStream::Value() {
  // 24 bits over (2^24 - 1) so that both 0 and 1 come up.
  constexpr uint32_t kMax = (1u << 24) - 1;
  return static_cast<float>(static_cast<uint32_t>(NextU64() >> 40)) / static_cast<float>(kMax);
}

// min + (max - min) * t can round past max (-1..0.1 gives 0.100000024 at t = 1); lerp is
// exact at both ends and stays between them.
float RandomStream::Range(float min, float max) { return std::lerp(min, max, Value()); }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextU64() % span));
}

}  // namespace engine
