#include "platform/time/game_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/engine/engine_service.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"

namespace engine {
namespace {

class StepCounter : public EngineService {
 public:
  int steps = 0;
  void FixedStep(float /*step*/) override { ++steps; }
};

class DeltaProbe : public Behaviour {
 public:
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
    EXPECT_NEAR(Time::time(), c.gameTime, 1e-4f);
    if (c.unscaledTime) {
      EXPECT_NEAR(Time::unscaledTime(), *c.unscaledTime, 1e-4f);
    }
    EXPECT_EQ(counter->steps, c.fixedSteps);
    EXPECT_NEAR(probe->frameDelta, std::min(c.realDelta, GameClock::kMaxFrameDelta) * c.timeScale, 1e-6f);
    if (c.fixedSteps > 0) {
      EXPECT_FLOAT_EQ(probe->fixedDelta, Time::fixedDeltaTime());
    }
  }
}

}  // namespace
}  // namespace engine
