#include "platform/audio/synth/oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kSineTableSize = 4096;

// A table with linear interpolation is within 1e-6 of sin() and several times faster,
// which matters when a music loop renders millions of samples at load.
float TableSine(double phase) {
  static const std::array<float, kSineTableSize + 1> table = [] {
    std::array<float, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i) {
      t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
    }
    return t;
  }();
  const double position = phase * kSineTableSize;
  const auto index = static_cast<size_t>(position);
  const auto fraction = static_cast<float>(position - static_cast<double>(index));
  return table[index] + (table[index + 1] - table[index]) * fraction;
}

// Smooths the jump of a naive saw or pulse over the sample either side of it, which removes
// most of the aliasing that makes high notes sound harsh and out of tune.
double PolyBlep(double phase, double increment) {
  if (phase < increment) {
    const double t = phase / increment;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - increment) {
    const double t = (phase - 1.0) / increment;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) { return phase >= 1.0 ? phase - 1.0 : phase; }

// One waveform over a block; the switch on the waveform stays outside the per-sample loop.
template <class Wave>
void Run(std::span<float> out, double& phase, double increment, double incrementStep, Wave wave) {
  for (float& x : out) {
    x = wave(phase, increment);
    phase = Wrap(phase + increment);
    increment += incrementStep;
  }
}

}  // namespace

Oscillator::Oscillator(Waveform wave, double pulseWidth, RandomStream& noise)
    : wave_(wave), pulseWidth_(pulseWidth), noise_(noise) {}

float Oscillator::Pulse(double phase, double increment) const {
  // The falling edge's phase is worked out from the same comparison as the level, so rounding
  // can never put the two on different sides of the edge.
  const bool high = phase < pulseWidth_;
  const double sinceFall = high ? phase - pulseWidth_ + 1.0 : phase - pulseWidth_;
  const double smoothed = (high ? 1.0 : -1.0) + PolyBlep(phase, increment) - PolyBlep(sinceFall, increment);
  // A pulse narrower than half spends longer low than high; its mean is 2w - 1. Centred, its
  // taller side reaches 1 + |2w - 1|, so it is scaled back into full scale.
  const double mean = 2.0 * pulseWidth_ - 1.0;
  return static_cast<float>((smoothed - mean) / (1.0 + std::abs(mean)));
}

float Oscillator::Pink() {
  // Three leaky integrators of white noise at spread rates: a -3 dB/octave slope within a
  // dB or so over the audible range, at a fraction of a true pink filter's cost.
  const float white = noise_.Range(-1.0f, 1.0f);
  pink_[0] = 0.99765f * pink_[0] + white * 0.0990460f;
  pink_[1] = 0.96300f * pink_[1] + white * 0.2965164f;
  pink_[2] = 0.57000f * pink_[2] + white * 1.0526913f;
  // Scaled so that peaks stay inside full scale; the clamp is for the rare longer wander.
  return std::clamp((pink_[0] + pink_[1] + pink_[2] + white * 0.1848f) * 0.14f, -1.0f, 1.0f);
}

void Oscillator::Fill(std::span<float> out, double increment, double incrementStep) {
  switch (wave_) {
    case Waveform::Sine:
      return Run(out, phase_, increment, incrementStep, [](double phase, double) { return TableSine(phase); });
    case Waveform::Square:
      return Run(out, phase_, increment, incrementStep,
                 [this](double phase, double step) { return Pulse(phase, step); });
    case Waveform::Saw:
      return Run(out, phase_, increment, incrementStep, [](double phase, double step) {
        // Read half a cycle on, so the saw starts at its zero crossing.
        const double shifted = Wrap(phase + 0.5);
        return static_cast<float>(2.0 * shifted - 1.0 - PolyBlep(shifted, step));
      });
    case Waveform::Triangle:
      return Run(out, phase_, increment, incrementStep, [](double phase, double) {
        return static_cast<float>(1.0 - 4.0 * std::abs(Wrap(phase + 0.75) - 0.5));
      });
    case Waveform::Noise:
      for (float& x : out) x = noise_.Range(-1.0f, 1.0f);
      return;
    case Waveform::PinkNoise:
      for (float& x : out) x = Pink();
      return;
  }
}

}  // namespace engine
