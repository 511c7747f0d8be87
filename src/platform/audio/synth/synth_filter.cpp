/*
 * Turns a cutoff in Hz into the coefficients that Process applies to each sample. The filter's
 * state is left alone when they change, so a moving cutoff carries on from the samples before it.
 * Call SetCutoff before the first Process, as the constructor computes no coefficients.
 */
#include "platform/audio/synth/synth_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

SynthFilter::SynthFilter(const FilterDef& def, int sampleRate)
    : type_(def.type), poles_(def.poles), q_(def.q), sampleRate_(sampleRate) {}

void SynthFilter::SetCutoff(double hz) {
  hz = std::clamp(hz, 10.0, 0.45 * sampleRate_);
  // A held cutoff skips the exp or sin and cos below. The initial -1 lies under the clamp's 10 Hz
  // floor, so the first call gets past this line.
  if (hz == cutoff_) return;
  cutoff_ = hz;
  if (poles_ == 1) {
    alpha_ = 1.0 - std::exp(-2.0 * std::numbers::pi * hz / sampleRate_);
  } else {
    SetBiquad(hz);
  }
}

void SynthFilter::SetBiquad(double hz) {
  // The usual bilinear-transform designs; band-pass has 0 dB gain at its centre.
  const double w = 2.0 * std::numbers::pi * hz / sampleRate_;
  const double cosW = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q_);
  const double a0 = 1.0 + alpha;
  switch (type_) {
    case FilterType::LowPass:
      b0_ = b2_ = (1.0 - cosW) / 2.0 / a0;
      b1_ = (1.0 - cosW) / a0;
      break;
    case FilterType::HighPass:
      b0_ = b2_ = (1.0 + cosW) / 2.0 / a0;
      b1_ = -(1.0 + cosW) / a0;
      break;
    case FilterType::BandPass:
      b0_ = alpha / a0;
      b1_ = 0.0;
      b2_ = -alpha / a0;
      break;
  }
  a1_ = -2.0 * cosW / a0;
  a2_ = (1.0 - alpha) / a0;
}

}  // namespace engine
