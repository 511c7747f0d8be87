// The range's meter of shots and damage per second, fed on the frames of a 60 fps game.
#include "progress/shot_meter.h"

#include <gtest/gtest.h>

namespace evacgame {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(ShotMeter, AStreamOnWholeFramesReadsItsTrueRateBetweenAndOnItsBeats) {
  struct Case {
    int gap;      // frames between shots
    int pellets;  // events of one shot, each of value 1
    double perSecond;
  };
  const Case cases[] = {{15, 1, 4.0}, {5, 1, 12.0}, {48, 1, 1.25}, {1, 1, 60.0}, {12, 6, 30.0}};
  for (const Case& c : cases) {
    ShotMeter meter(2.0);
    for (int frame = 0; frame <= 600; ++frame) {
      const double now = frame * kFrame;
      for (int k = 0; k < c.pellets && frame % c.gap == 0; ++k) meter.Add(now);
      ASSERT_NEAR(meter.PerSecond(now), frame < c.gap ? 0.0 : c.perSecond, 1e-9)
          << "a shot every " << c.gap << " frames, at frame " << frame;
    }
  }
}

TEST(ShotMeter, EachValueCountsOverTheTimeSinceTheOneBeforeAndAStoppedStreamFallsToNothing) {
  ShotMeter meter(2.0);
  meter.Add(0.0, 20.0);
  EXPECT_DOUBLE_EQ(meter.PerSecond(0.0), 0.0) << "one moment has no rate";
  meter.Add(0.5, 17.0);
  meter.Add(1.0, 19.0);
  EXPECT_DOUBLE_EQ(meter.PerSecond(1.5), 36.0);
  EXPECT_DOUBLE_EQ(meter.PerSecond(2.0), 38.0) << "the first event is exactly a window old";
  EXPECT_DOUBLE_EQ(meter.PerSecond(2.5), 0.0);
}

}  // namespace
}  // namespace evacgame
