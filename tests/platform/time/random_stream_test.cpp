#include "platform/time/random_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/time/random.h"

namespace engine {
namespace {

// The stream is splitmix64. Undoing its output mix gives the seed whose first draw is a
// chosen raw value, so the ends of a range are reached without millions of draws.
uint64_t UndoXorShift(uint64_t y, int shift) {
  uint64_t x = y;
  for (int i = 0; i < 64 / shift + 1; ++i) x = y ^ (x >> shift);
  return x;
}

uint64_t InverseOf(uint64_t odd) {
  uint64_t inverse = odd;
  for (int i = 0; i < 6; ++i) inverse *= 2 - odd * inverse;
  return inverse;
}

uint64_t SeedGivingFirstDraw(uint64_t output) {
  uint64_t z = UndoXorShift(output, 31);
  z *= InverseOf(0x94D049BB133111EBull);
  z = UndoXorShift(z, 27);
  z *= InverseOf(0xBF58476D1CE4E5B9ull);
  z = UndoXorShift(z, 30);
  return z - 0x9E3779B97F4A7C15ull;
}

// Value() draws the top 24 bits; these seeds give all zeros and all ones there.
const uint64_t kLowestSeed = SeedGivingFirstDraw(0);
const uint64_t kHighestSeed = SeedGivingFirstDraw(0xFFFFFFull << 40);

TEST(RandomTest, FloatRangesIncludeBothEndsExactlyAndNeverLeaveThem) {
  struct Case {
    float min;
    float max;
  };
  // Ends whose difference rounds: min + (max - min) can land past max.
  const Case cases[] = {{0.0f, 1.0f}, {-1.0f, 0.1f}, {0.1f, 0.7f}, {-2.5f, 2.5f}, {0.5f, 0.6f}, {3.0f, 3.0f}};
  Engine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    engine.random().Seed(kLowestSeed);
    EXPECT_EQ(Random::Range(c.min, c.max), c.min);
    engine.random().Seed(kHighestSeed);
    EXPECT_EQ(Random::Range(c.min, c.max), c.max);
    Random::InitState(5);
    for (int i = 0; i < 20000; ++i) {
      float v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LE(v, c.max);
    }
  }
  engine.random().Seed(kLowestSeed);
  EXPECT_EQ(Random::value(), 0.0f);
  engine.random().Seed(kHighestSeed);
  EXPECT_EQ(Random::value(), 1.0f);
}

TEST(RandomTest, WholeNumberRangesExcludeTheUpperEnd) {
  struct Case {
    int min;
    int max;
    std::set<int> values;
  };
  const Case cases[] = {{0, 3, {0, 1, 2}}, {-2, 2, {-2, -1, 0, 1}}, {5, 6, {5}}, {5, 5, {5}}};
  Engine engine;
  Random::InitState(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
    EXPECT_EQ(seen, c.values);
  }
}

TEST(RandomTest, TheSameSeedReplaysTheSameSequence) {
  auto draw = [](unsigned seed) {
    Engine engine;
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < 32; ++i) {
      values.push_back(Random::value());
      values.push_back(Random::Range(-5.0f, 5.0f));
      values.push_back(static_cast<float>(Random::Range(0, 1000)));
    }
    return values;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

}  // namespace
}  // namespace engine
