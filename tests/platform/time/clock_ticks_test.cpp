/*
 * Checks both ways from seconds to whole ticks, 9,000,000 to the second: FromDuration for spans
 * written as short decimals or frame times, and FromStamp for readings made by ToSeconds.
 */
#include "platform/time/clock_ticks.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(ClockTicksTest, ADurationComesToTheTicksOfTheNumberItWasWrittenAs) {
  struct Case {
    const char* what;
    float seconds;
    Ticks ticks;
  };
  // For example, the float nearest 7.3 is about 7.30000019, and multiplying it directly gives
  // about 65,700,001.7 ticks; the expected count is that of the decimal 7.3.
  const Case cases[] = {
      {"a float 0.1 is a little more than 0.1", 0.1f, 900'000},
      {"a float 0.08 is a little less", 0.08f, 720'000},
      {"the fixed step", 0.02f, 180'000},
      {"past a second a float is off by more than a tick", 7.3f, 65'700'000},
      {"past sixteen seconds it is off by more than a microsecond", 25.7f, 231'300'000},
      {"a frame at 60 fps, no short decimal: the nearest tick", 1.0f / 60.0f, 150'000},
      {"a frame at 144 fps", 1.0f / 144.0f, 62'500},
      {"a third of a second", 1.0f / 3.0f, 3'000'000},
      {"a negative span", -0.5f, -4'500'000},
      {"not a number is no time", std::numeric_limits<float>::quiet_NaN(), 0},
      {"infinity is held at some thirty years", std::numeric_limits<float>::infinity(), 9'000'000'000'000'000},
  };
  for (const Case& c : cases) EXPECT_EQ(ClockTicks::FromDuration(c.seconds), c.ticks) << c.what;
}

TEST(ClockTicksTest, AStampInSecondsReadsBackAsTheTickItCameFrom) {
  const Ticks hour = 3600 * ClockTicks::kPerSecond;
  const Ticks fiveYears = 5 * 365 * 24 * hour;
  // The odd single ticks must survive the trip. Five years are 157,680,000 s and a tick is about
  // 1.1e-7 s, which a float could not tell apart.
  for (Ticks ticks : {Ticks{0}, Ticks{1}, hour + 150'000, hour + 1, fiveYears + 1, -999 * ClockTicks::kPerSecond}) {
    EXPECT_EQ(ClockTicks::FromStamp(ClockTicks::ToSeconds(ticks)), ticks) << ticks;
  }
}

}  // namespace
}  // namespace engine
