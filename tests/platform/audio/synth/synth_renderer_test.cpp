/*
 * Renders patches from JSON text and checks what must hold for the finished clips. Equal text must
 * give equal samples, the length must follow from the patch, and a one-shot must start and end at
 * zero with its peak at a fixed level. A loop is held to a different rule: its last frame must
 * lead into its first without a jump.
 */
#include "platform/audio/synth/synth_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/audio/synth/synth_test_clips.h"
#include "platform/log/log.h"

namespace engine {
namespace {

using test::SynthClip;

TEST(SynthRendererTest, APatchRendersTheSameSamplesEveryTimeAndItsSeedPicksTheNoise) {
  // Two kinds of noise, sweeps, vibrato and crushing are used together, so state carried over from
  // one render to the next would show up in the second.
  const std::string voices =
      R"("voices": [{"wave": "noise", "envelope": {"decay": 0.1}},
                    {"wave": "pink", "delay": 0.02, "filter": {"type": "bandpass", "cutoff": {"start": 500, "end": 4000}}},
                    {"wave": "saw", "pitch": {"start": "A4", "end": "A2"}, "vibrato": {}, "crush": {"bits": 6}}])";
  const auto first = SynthClip("{" + voices + "}");
  const auto second = SynthClip("{" + voices + "}");
  const auto reseeded = SynthClip(R"({"seed": 2, )" + voices + "}");
  ASSERT_TRUE(first && second && reseeded);
  // Equal frame counts are required first, because the comparison below reads as many bytes as the
  // first clip has.
  ASSERT_EQ(first->frames(), second->frames());
  // Compares bit patterns, which demands identical samples and not just close ones.
  EXPECT_EQ(std::memcmp(first->samples().data(), second->samples().data(), first->samples().size_bytes()), 0);
  ASSERT_EQ(first->frames(), reseeded->frames());
  EXPECT_NE(std::memcmp(first->samples().data(), reseeded->samples().data(), first->samples().size_bytes()), 0);
}

TEST(SynthRendererTest, ClipsAreMonoAtThePatchRateAndAsLongAsThePatchSays) {
  struct Case {
    const char* json;
    int rate;
    size_t frames;
  };
  // With no length the voice that ends last decides: 0.25 delay + 0.25 envelope = 0.5 s, or 22050
  // frames, although the other voice is shorter. A given length wins over the envelope, so a 2 s
  // decay is cut to 0.5 s, which is 24000 frames at 48000 Hz.
  const Case cases[] = {
      // attack + decay + release, as no length is given
      {R"({"voices": [{"envelope": {"attack": 0.0625, "decay": 0.125, "release": 0.0625}}]})", 44100, 11025},
      {R"({"voices": [{"delay": 0.25, "envelope": {"attack": 0.0625, "decay": 0.125, "release": 0.0625}},
                      {"envelope": {"decay": 0.1}}]})",
       44100, 22050},
      {R"({"sampleRate": 48000, "length": 0.5, "voices": [{"envelope": {"decay": 2}}]})", 48000, 24000},
      {R"({"length": 1, "loop": true, "voices": [{"envelope": {"sustain": 1, "hold": 2}}]})", 44100, 44100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const auto clip = SynthClip(c.json);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), c.rate);
    EXPECT_EQ(clip->frames(), c.frames);
  }
}

TEST(SynthRendererTest, EverySoundStartsAndEndsInSilenceCentredAndJustUnderFullScale) {
  // Chosen to make silence at the ends hard to reach: attacks and a release of zero, a lopsided
  // pulse, coarse crushing, high resonance and deep tremolo.
  const char* const voices[] = {
      R"({"wave": "sine", "pitch": 60})",
      R"({"wave": "square", "pulseWidth": 0.2, "pitch": {"start": 900, "end": 90, "time": 0.05}})",
      R"({"wave": "saw", "pitch": "C2", "envelope": {"attack": 0, "decay": 0.3}})",
      R"({"wave": "triangle", "drive": 1, "envelope": {"sustain": 1, "hold": 0.2, "release": 0}})",
      R"({"wave": "noise", "envelope": {"attack": 0, "decay": 0.05}, "crush": {"bits": 3, "rate": 4000}})",
      R"({"wave": "pink", "filter": {"type": "lowpass", "q": 8, "cutoff": {"start": 8000, "end": 200}}})",
      R"({"wave": "sine", "pitch": 40, "tremolo": {"rate": 30, "depth": 1, "sharpness": 4}, "vibrato": {"depth": 4}})",
  };
  Log::SetEchoToStderr(false);
  for (const char* voice : voices) {
    // Each voice runs at its natural length and again at a fixed 0.15 s, which can cut it while it
    // is still sounding.
    for (const char* length : {"", R"("length": 0.15, )"}) {
      SCOPED_TRACE(std::string(length) + voice);
      LogCapture capture;
      const auto clip = SynthClip(std::string("{") + length + R"("voices": [)" + voice + "]}");
      ASSERT_NE(clip, nullptr);
      EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
      const size_t n = clip->frames();
      // Also keeps n - 1 - i below from wrapping round, as the index is unsigned.
      ASSERT_GT(n, 100u);
      // The same peak for such different voices shows that the finished mix is scaled to 0.89,
      // about 1 dB below full scale.
      EXPECT_NEAR(test::Peak(*clip), 0.89f, 1e-4f);
      EXPECT_NEAR(test::Mean(*clip), 0.0, 0.01);
      for (size_t i = 0; i < 4; ++i) {
        // The frames next to the ends must be quiet too; a zero first frame followed by a jump
        // would still click.
        EXPECT_LT(std::abs(clip->Sample(i, 0)), 0.02f) << "frame " << i;
        EXPECT_LT(std::abs(clip->Sample(n - 1 - i, 0)), 0.02f) << "frame " << n - 1 - i;
      }
      // Exactly zero, not merely small.
      EXPECT_EQ(clip->Sample(0, 0), 0.0f);
      EXPECT_EQ(clip->Sample(n - 1, 0), 0.0f);
    }
  }
  Log::SetEchoToStderr(true);
}

TEST(SynthRendererTest, ALoopRunsOnIntoItsOwnStart) {
  // 97.3 cycles in the loop's second: cut without the crossfade, the end would jump by most of
  // the tone's height back to the start.
  const auto clip = SynthClip(R"({"length": 1, "loop": true, "crossfade": 0.1, "voices": [
      {"pitch": 97.3, "envelope": {"attack": 0.05, "sustain": 1, "hold": 2}},
      {"wave": "pink", "gain": 0.1, "envelope": {"sustain": 1, "hold": 2}}]})");
  ASSERT_NE(clip, nullptr);
  ASSERT_EQ(clip->frames(), 44100u);
  float largestStep = 0.0f;
  // The steepest step inside the loop sets the limit for the step across the seam.
  for (size_t i = 1; i < clip->frames(); ++i) {
    largestStep = std::max(largestStep, std::abs(clip->Sample(i, 0) - clip->Sample(i - 1, 0)));
  }
  EXPECT_LE(std::abs(clip->Sample(0, 0) - clip->Sample(clip->frames() - 1, 0)), largestStep);
  // Much tighter than the 0.01 allowed for one-shots.
  EXPECT_NEAR(test::Mean(*clip), 0.0, 1e-4);
  EXPECT_NEAR(test::Peak(*clip), 0.89f, 1e-4f);
}

}  // namespace
}  // namespace engine
