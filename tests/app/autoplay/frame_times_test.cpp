/*
 * Checks the percentiles and the maximum read from recorded frame lengths.
 */
#include "app/autoplay/frame_times.h"

#include <gtest/gtest.h>

#include <chrono>

namespace evacapp {
namespace {

using std::chrono::microseconds;

TEST(FrameTimes, PercentilesAreTheLengthsThatShareOfFramesStayedWithin) {
  FrameTimes times;
  EXPECT_EQ(times.Percentile(0.5), 0.0) << "no frames";
  // Lengths of 0.995 to 99.995 ms, 101 frames with the long one below: half of 101 is 50.5, so the
  // 51st, 50.995 ms, is the median.
  for (int ms = 1; ms <= 100; ++ms) times.Add(microseconds(ms * 1000 - 5));
  times.Add(microseconds(900'000));  // a scene load, past the histogram's end
  EXPECT_NEAR(times.Percentile(0.5), 51.0, 0.011);
  EXPECT_NEAR(times.Percentile(0.9), 91.0, 0.011);
  EXPECT_NEAR(times.Percentile(0.99), 100.0, 0.011);
  EXPECT_DOUBLE_EQ(times.MaxMs(), 900.0);
  EXPECT_DOUBLE_EQ(times.Percentile(1.0), 900.0) << "the longest is the longest, not the histogram's end";
}

}  // namespace
}  // namespace evacapp
