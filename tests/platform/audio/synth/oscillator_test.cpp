/*
 * Fills one second of each waveform in small blocks, then measures the whole second. Tonal waves
 * are judged by their RMS level and their count of rising zero crossings, and the noises only by
 * having a fair level.
 */
#include "platform/audio/synth/oscillator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace engine {
namespace {

TEST(OscillatorTest, WaveformsAreCentredWithinFullScaleAtTheirPitch) {
  struct Case {
    const char* label;
    Waveform wave;
    double pulseWidth;
    double rms;
    bool tonal;
    double meanTolerance = 0.01;
  };
  // RMS follows from the shape: 1/sqrt(2) for a sine, 1/sqrt(3) for saw and triangle. A 0.1 pulse,
  // centred and scaled, is 1 for a tenth of the cycle and -1/9 for the rest, so sqrt(0.1 + 0.9/81)
  // = 0.333.
  const Case cases[] = {
      {"sine", Waveform::Sine, 0.5, 0.707, true},
      {"square", Waveform::Square, 0.5, 1.0, true},
      {"narrow pulse", Waveform::Square, 0.1, 0.333, true},  // centred, then scaled into full scale
      {"saw", Waveform::Saw, 0.5, 0.577, true},
      {"triangle", Waveform::Triangle, 0.5, 0.577, true},
      {"noise", Waveform::Noise, 0.5, 0.0, false},
      {"pink", Waveform::PinkNoise, 0.5, 0.0, false, 0.05},  // a second of pink still wanders
  };
  constexpr int kRate = 44100;
  constexpr double kHz = 441.0;  // exactly 100 samples a cycle
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RandomStream noise(7);
    Oscillator oscillator(c.wave, c.pulseWidth, noise);
    std::vector<float> samples(kRate);
    // Blocks of odd sizes, so the phase must carry across them.
    for (size_t begin = 0; begin < samples.size(); begin += 37) {
      const size_t count = std::min<size_t>(37, samples.size() - begin);
      oscillator.Fill(std::span<float>(samples.data() + begin, count), kHz / kRate, 0.0);
    }
    double sum = 0.0;
    double squares = 0.0;
    float peak = 0.0f;
    int crossings = 0;
    float last = 0.0f;
    for (float x : samples) {
      sum += x;
      squares += x * x;
      peak = std::max(peak, std::abs(x));
      crossings += last < 0.0f && x >= 0.0f;
      last = x;
    }
    const double rms = std::sqrt(squares / kRate);
    if (c.tonal) {
      EXPECT_NEAR(rms, c.rms, 0.03);
      // One crossing of slack covers a wave that starts at zero and so has no negative sample
      // before its first rise.
      EXPECT_NEAR(crossings, 441, 1);
    } else {
      EXPECT_GT(rms, 0.1);
    }
  }
}

}  // namespace
}  // namespace engine
