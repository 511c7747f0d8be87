/*
 * Measures the filter from outside, by sending in a steady sine and comparing the energy that
 * comes out with the energy that went in. Gain does this for one tone and one cutoff, and the
 * tests compare its result with the gain expected of each type, slope and resonance.
 */
#include "platform/audio/synth/synth_filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The filter's gain for a steady sine, measured after it has settled.
double Gain(FilterDef def, double cutoff, double toneHz) {
  constexpr int kRate = 44100;
  SynthFilter filter(def, kRate);
  filter.SetCutoff(cutoff);
  double in = 0.0;
  double out = 0.0;
  for (int i = 0; i < kRate / 2; ++i) {
    const auto x = static_cast<float>(std::sin(2.0 * std::numbers::pi * toneHz * i / kRate));
    const float y = filter.Process(x);
    // The first quarter second is run through but not counted, so the start-up transient does not
    // affect the ratio.
    if (i < kRate / 4) continue;
    in += x * x;
    out += y * y;
  }
  // Both sums cover the same frames, so the frame count cancels out and this is the ratio of RMS
  // levels, 1 meaning unchanged.
  return std::sqrt(out / in);
}

TEST(SynthFilterTest, EachTypePassesItsBandAndCutsTheRestAtItsSlope) {
  struct Case {
    FilterType type;
    int poles;
    double toneHz;
    double min;
    double max;
  };
  // Cutoff 1 kHz; three octaves away a two-pole slope is down some 36 dB, one pole some 18.
  const Case cases[] = {
      {FilterType::LowPass, 2, 100, 0.98, 1.02},  {FilterType::LowPass, 2, 1000, 0.69, 0.72},
      {FilterType::LowPass, 2, 8000, 0.0, 0.02},  {FilterType::LowPass, 1, 8000, 0.11, 0.14},
      {FilterType::HighPass, 2, 100, 0.0, 0.02},  {FilterType::HighPass, 2, 8000, 0.98, 1.02},
      {FilterType::HighPass, 1, 125, 0.11, 0.14}, {FilterType::BandPass, 2, 1000, 0.98, 1.02},
      {FilterType::BandPass, 2, 100, 0.0, 0.2},   {FilterType::BandPass, 2, 8000, 0.0, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << ", " << c.poles << " poles, " << c.toneHz
                                    << " Hz");
    FilterDef def;
    def.type = c.type;
    def.poles = c.poles;
    const double gain = Gain(def, 1000.0, c.toneHz);
    EXPECT_GE(gain, c.min);
    EXPECT_LE(gain, c.max);
  }
}

TEST(SynthFilterTest, ResonancePeaksAtTheCutoff) {
  FilterDef def;
  def.q = 8.0;
  // The gain of a two-pole filter at its cutoff equals q, so q 8 lifts the tone eightfold.
  EXPECT_NEAR(Gain(def, 1000.0, 1000.0), 8.0, 0.2);
}

}  // namespace
}  // namespace engine
