#pragma once
// SynthFilter: a low-, high- or band-pass filter whose cutoff can move while it runs. Two poles
// is a resonant biquad (12 dB/octave, q sets the resonance); one pole is a gentle 6 dB/octave
// slope with no resonance, low- or high-pass only.
#include "platform/audio/synth/synth_patch.h"

namespace engine {

class SynthFilter {
 public:
  SynthFilter(const FilterDef& def, int sampleRate);

  /// Cutoff (centre, for band-pass) in Hz, kept inside the audible band below Nyquist.
  void SetCutoff(double hz);
  /// Defined here so the per-sample call inlines into the voice's loop.
  float Process(float input) {
    if (poles_ == 1) {
      low_ += alpha_ * (input - low_);
      return static_cast<float>(type_ == FilterType::HighPass ? input - low_ : low_);
    }
    const double output = b0_ * input + z1_;
    z1_ = b1_ * input - a1_ * output + z2_;
    z2_ = b2_ * input - a2_ * output;
    return static_cast<float>(output);
  }

 private:
  void SetBiquad(double hz);

  FilterType type_;
  int poles_;
  double q_;
  double sampleRate_;
  double cutoff_ = -1.0;
  // Biquad in transposed direct form II: coefficients normalised by a0, two state values.
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double z1_ = 0.0, z2_ = 0.0;
  // One pole: smoothing factor and the low-passed state.
  double alpha_ = 1.0;
  double low_ = 0.0;
};

}  // namespace engine
