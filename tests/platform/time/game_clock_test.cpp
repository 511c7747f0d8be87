/*
 * Checks how real frame time becomes game time, fixed steps and answers about elapsed time. Two
 * tests step a whole Engine and read the static Time calls; the one between them drives a bare
 * GameClock, calling BeginFrame and then NextFixedStep until it returns false. Accumulated times
 * are compared exactly, so rounding that builds up from frame to frame fails here.
 */
#include "platform/time/game_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/engine/engine_service.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "support/pass_game_time.h"

namespace engine {
namespace {

class StepCounter : public EngineService {
 public:
  int steps = 0;
  void FixedStep(float /*step*/) override { ++steps; }
};

class DeltaProbe : public Behaviour {
 public:
  // -1 marks a hook that has not run. Both hooks read the same Time::deltaTime(), which must give
  // the fixed step inside FixedUpdate and the frame's time inside Update.
  float frameDelta = -1.0f;
  float fixedDelta = -1.0f;
  void Update() override { frameDelta = Time::deltaTime(); }
  void FixedUpdate() override { fixedDelta = Time::deltaTime(); }
};

TEST(GameClockTest, FrameTimeIsTheClampedRealTimeScaledAndFixedStepsFollowGameTime) {
  struct Case {
    const char* name;
    float realDelta;
    float timeScale;
    int frames;
    float gameTime;
    std::optional<float> unscaledTime;
    int fixedSteps;
  };
  // At scale 2, sixty frames make 2 s of game time, and 2 / 0.02 gives 100 fixed steps. Ten frames
  // of 0.5 s count as 0.1 s each, so 1 s and 50 steps. An empty unscaledTime skips that check.
  const Case cases[] = {
      {"scale 1", 1.0f / 60.0f, 1.0f, 60, 1.0f, 1.0f, 50},
      {"scale 2", 1.0f / 60.0f, 2.0f, 60, 2.0f, 1.0f, 100},
      {"paused", 1.0f / 60.0f, 0.0f, 60, 0.0f, 1.0f, 0},
      {"long frames are cut to 0.1 s", 0.5f, 1.0f, 10, 1.0f, std::nullopt, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    auto* counter = engine.AddService(std::make_unique<StepCounter>());
    auto* probe = GameObject::Create("probe")->AddComponent<DeltaProbe>();
    Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) engine.Step(c.realDelta);
    EXPECT_EQ(Time::frameCount(), c.frames);
    EXPECT_EQ(Time::time(), c.gameTime);
    if (c.unscaledTime) {
      EXPECT_EQ(Time::unscaledTime(), *c.unscaledTime);
    }
    EXPECT_EQ(counter->steps, c.fixedSteps);
    EXPECT_NEAR(probe->frameDelta, std::min(c.realDelta, GameClock::kMaxFrameDelta) * c.timeScale, 1e-6f);
    // While paused no fixed step runs, so the probe still holds -1.
    if (c.fixedSteps > 0) {
      EXPECT_FLOAT_EQ(probe->fixedDelta, Time::fixedDeltaTime());
    }
  }
}

TEST(GameClockTest, AnHourOfSixtiethsOfASecondIsExactlyAnHour) {
  GameClock clock;
  int fixedSteps = 0;
  // These are 216,000 frames. Adding 1/60 up as a float would drift over so many, while the totals
  // below must be exact.
  for (int frame = 0; frame < 60 * 3600; ++frame) {
    clock.BeginFrame(1.0f / 60.0f);
    while (clock.NextFixedStep()) ++fixedSteps;
  }
  EXPECT_EQ(clock.time(), 3600.0);
  EXPECT_EQ(clock.unscaledTime(), 3600.0);
  EXPECT_EQ(fixedSteps, 50 * 3600);
  EXPECT_EQ(clock.deltaTime(), 1.0f / 60.0f);
}

// A stamp taken on one frame meets a duration on the first frame at or past it: the same
// number of frames every time, an hour in as at the start.
TEST(GameClockTest, ADurationSinceAStampIsMetOnTheFrameItRoundsUpTo) {
  struct Case {
    float seconds;
    int frames;
  };
  // At 60 frames a second 0.08 s is 4.8 frames, so it is met on the 5th; 0.1 s is exactly 6. Zero
  // is met at once, without a step.
  const Case cases[] = {{0.0f, 0}, {0.08f, 5}, {0.1f, 6}, {0.14f, 9}, {0.18f, 11}, {0.2f, 12}, {1.0f, 60}, {7.3f, 438}};
  for (double start : {0.0, 3600.0}) {
    Engine engine;
    if (start > 0.0) test_support::PassGameTime(engine, start);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.seconds << " s, " << start << " s in");
      for (int round = 0; round < 3; ++round) {
        const double stamp = Time::time();
        int frames = 0;
        // The bound allows one frame too many, so a late answer shows up as a wrong count and not
        // as an endless loop.
        while (!Time::HasElapsed(stamp, c.seconds) && frames <= c.frames) {
          engine.Step(1.0f / 60.0f);
          ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        // Met on a whole frame, the duration has passed and no more; otherwise more has.
        const bool exact = std::fabs(c.frames / 60.0 - c.seconds) < 1e-6;
        // 0.1 s on frame 6 has elapsed but not been exceeded; 0.08 s on frame 5, at about 0.0833
        // s, has been exceeded already.
        EXPECT_EQ(Time::HasElapsedMoreThan(stamp, c.seconds), !exact);
        engine.Step(1.0f / 60.0f);
        EXPECT_TRUE(Time::HasElapsedMoreThan(stamp, c.seconds));
      }
    }
  }
}

}  // namespace
}  // namespace engine
