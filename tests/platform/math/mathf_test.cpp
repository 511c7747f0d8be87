/*
 * Checks float truncation to int, including values an int cannot hold, and the damped approach to
 * a target. SmoothDamp keeps its state in the velocity passed by reference, so one variable must
 * follow one value from call to call.
 */
#include "platform/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(MathfTest, TruncationGoesTowardZeroAndHoldsAtTheIntRange) {
  struct Case {
    float value;
    int expected;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const Case cases[] = {
      {0.9f, 0},     {-0.9f, 0},     {20.7f, 20},      {-20.7f, -20},     {NAN, 0},
      {1e30f, kMax}, {-1e30f, kMin}, {INFINITY, kMax}, {-INFINITY, kMin}, {2147483520.0f, kMax},
  };
  for (const Case& c : cases) EXPECT_EQ(Mathf::TruncateToInt(c.value), c.expected) << c.value;
}

TEST(MathfTest, SmoothDampSettlesOnTheTargetFromEitherSideWithoutPassingIt) {
  for (const float target : {3.0f, -3.0f}) {
    SCOPED_TRACE(target);
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 1; frame <= 60; ++frame) {
      value = Mathf::SmoothDamp(value, target, velocity, 0.1f, 1.0f / 60.0f);
      EXPECT_LE(std::fabs(value), std::fabs(target)) << "frame " << frame;
      EXPECT_GE(std::fabs(value), std::fabs(previous)) << "frame " << frame;
      previous = value;
      if (frame == 3) {
        EXPECT_LT(std::fabs(value), 0.5f * std::fabs(target)) << "eased, not snapped";
      }
      if (frame == 24) {
        EXPECT_NEAR(value, target, 0.01f * std::fabs(target));
      }
    }
  }
}

TEST(MathfTest, SmoothDampEasesAPushBackAndTakesLongOrEmptyStepsSafely) {
  float velocity = 0.0f;
  float value = Mathf::SmoothDamp(8.0f, 3.0f, velocity, 0.1f, 1.0f / 60.0f);
  EXPECT_GT(value, 3.0f);
  EXPECT_LT(value, 8.0f);
  const float held = Mathf::SmoothDamp(value, 3.0f, velocity, 0.1f, 0.0f);
  EXPECT_EQ(held, value) << "no time, no change";
  float jump = 0.0f;
  // One step of 5 s is fifty smooth times.
  const float landed = Mathf::SmoothDamp(0.0f, 3.0f, jump, 0.1f, 5.0f);
  EXPECT_NEAR(landed, 3.0f, 0.01f) << "a long step all but lands";
  EXPECT_LE(landed, 3.0f) << "and never passes";
  EXPECT_TRUE(std::isfinite(jump));
}

}  // namespace
}  // namespace engine
