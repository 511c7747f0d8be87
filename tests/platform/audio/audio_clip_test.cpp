/*
 * Builds clips from good and bad PCM and checks that each one still holds whole frames, finite
 * samples and a positive sample rate, with one logged error for bad input and none for good. A
 * last check covers the length in seconds.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/log/log.h"

namespace engine {
namespace {

TEST(AudioClipTest, BadPcmLogsAndFallsBackToAPlayableClip) {
  struct Case {
    const char* label;
    std::vector<float> samples;
    int rate;
    int channels;
    size_t frames;
    const char* error;
  };
  // Three samples over two channels make one whole frame, so the odd sample is dropped. Non-finite
  // samples keep their place, which leaves the frame count at 3.
  const Case cases[] = {
      {"stereo", {0.1f, 0.2f, 0.3f, 0.4f}, 22050, 2, 2, nullptr},
      {"three channels", {0.1f, 0.2f, 0.3f}, 22050, 3, 0, "3 channels"},
      {"no rate", {0.1f}, 0, 1, 0, "sample rate 0"},
      {"partial frame", {0.1f, 0.2f, 0.3f}, 22050, 2, 1, "partial frame"},
      {"nan", {0.1f, std::nanf(""), INFINITY}, 22050, 1, 3, "non-finite"},
  };
  Log::SetEchoToStderr(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LogCapture capture;
    const AudioClip clip("Sounds/x", c.samples, c.rate, c.channels);
    EXPECT_EQ(clip.frames(), c.frames);
    EXPECT_EQ(clip.samples().size(), c.frames * static_cast<size_t>(clip.channels()));
    for (float s : clip.samples()) EXPECT_TRUE(std::isfinite(s));
    EXPECT_GT(clip.sampleRate(), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), c.error ? 1u : 0u);
    if (c.error != nullptr) {
      EXPECT_TRUE(capture.Contains(c.error));
    }
  }
  Log::SetEchoToStderr(true);
  EXPECT_DOUBLE_EQ(AudioClip("a", std::vector<float>(11025), 22050, 1).length(), 0.5);
}

}  // namespace
}  // namespace engine
