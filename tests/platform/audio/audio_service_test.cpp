#include "platform/audio/audio_service.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/engine.h"

namespace engine {
namespace {

TEST(AudioServiceTest, EachFrameMixesItsRealTimeWhateverTheTimeScale) {
  struct Case {
    float timeScale;
    float realDelta;
    size_t framesAfterThree;
  };
  const Case cases[] = {
      {1.0f, 1.0f / 60.0f, 2400},
      {0.0f, 1.0f / 60.0f, 2400},  // a paused game still sounds (menus, fades)
      {3.0f, 1.0f / 60.0f, 2400},
      {1.0f, 0.5f, 3 * 4800},  // the clock caps a long frame at 0.1 s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << ", dt " << c.realDelta);
    Engine engine;
    AudioService& audio = AudioService::Current();  // made on first use, sound dropped
    EXPECT_EQ(audio.mixer().sampleRate(), AudioMixer::kDefaultSampleRate);
    engine.clock().SetTimeScale(c.timeScale);
    for (int i = 0; i < 3; ++i) engine.Step(c.realDelta);
    // With no one listening nothing is mixed, but the sound's time moves on all the same.
    EXPECT_EQ(std::llround(audio.mixer().time() * AudioMixer::kDefaultSampleRate),
              static_cast<long long>(c.framesAfterThree));
  }
}

}  // namespace
}  // namespace engine
