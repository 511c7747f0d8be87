#pragma once
// Oscillator: one waveform, sample by sample, at a frequency that may change every sample.
// Every waveform is centred on 0 (a pulse of any width included), and the tonal ones start at
// a zero crossing except the square, so a voice adds no DC offset to the mix.
#include <span>

#include "platform/audio/synth/synth_patch.h"
#include "platform/time/random_stream.h"

namespace engine {

class Oscillator {
 public:
  /// Noise waveforms draw from `noise`, which must outlive the oscillator.
  Oscillator(Waveform wave, double pulseWidth, RandomStream& noise);

  /// Fills out with the next samples, each in [-1, 1]. increment is the frequency over the
  /// sample rate (cycles per sample, below 0.5) at the first sample; it moves by incrementStep
  /// a sample, so a pitch sweep stays smooth inside the block.
  void Fill(std::span<float> out, double increment, double incrementStep);

 private:
  float Pulse(double phase, double increment) const;
  float Pink();

  Waveform wave_;
  double pulseWidth_;
  RandomStream& noise_;
  double phase_ = 0.0;
  float pink_[3] = {};
};

}  // namespace engine
