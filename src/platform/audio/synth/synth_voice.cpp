#include "platform/audio/synth/synth_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/audio/synth/oscillator.h"
#include "platform/audio/synth/synth_filter.h"

namespace engine {
namespace {

// Pitch, cutoff and level are worked out once per block and ramped across it: smooth to the
// ear, and it keeps pow/exp/cos off the per-sample path.
constexpr size_t kBlock = 32;

double Cosine(double cycles) { return std::cos(2.0 * std::numbers::pi * cycles); }

// Soft clipping that keeps a full-scale input at full scale.
float Drive(float x, double amount) {
  const double gain = 1.0 + 24.0 * amount * amount;
  return static_cast<float>(std::tanh(gain * x) / std::tanh(gain));
}

class Crusher {
 public:
  Crusher(const CrushDef& def, double sampleRate)
      : steps_(std::exp2(def.bits - 1)), step_(def.rate > 0.0 ? def.rate / sampleRate : 1.0) {}

  float Process(float x) {
    phase_ += step_;
    if (phase_ >= 1.0) {
      phase_ -= std::floor(phase_);
      // Rounding is symmetric about 0, so coarse steps add no offset.
      held_ = static_cast<float>(std::round(x * steps_) / steps_);
    }
    return held_;
  }

 private:
  double steps_;
  double step_;
  double phase_ = 1.0;
  float held_ = 0.0f;
};

}  // namespace

SynthVoice::SynthVoice(const SynthVoiceDef& def, int sampleRate, double pitchScale, double gate)
    : def_(def), sampleRate_(sampleRate), pitchScale_(pitchScale), envelope_(def.envelope, gate) {}

double SynthVoice::SweepValue(const Sweep& sweep, double t) const {
  const double time = sweep.time > 0.0 ? sweep.time : duration();
  const double progress = std::min(t / time, 1.0);
  if (sweep.exponential) return sweep.start * std::pow(sweep.end / sweep.start, progress);
  return sweep.start + (sweep.end - sweep.start) * progress;
}

double SynthVoice::Increment(double t) const {
  double hz = SweepValue(def_.pitch, t) * pitchScale_;
  if (const auto& vibrato = def_.vibrato; vibrato && t > vibrato->delay) {
    hz *= std::exp2(vibrato->depth / 12.0 * std::sin(2.0 * std::numbers::pi * vibrato->rate * (t - vibrato->delay)));
  }
  return std::min(hz / sampleRate_, 0.49);
}

double SynthVoice::Level(double t) const {
  double level = envelope_.Level(t);
  if (const auto& tremolo = def_.tremolo) {
    // Starts at the top of a swell, so a tremolo never opens on a jump.
    const double swell = std::pow(0.5 + 0.5 * Cosine(tremolo->rate * t), tremolo->sharpness);
    level *= 1.0 - tremolo->depth * (1.0 - swell);
  }
  return level * def_.gain;
}

std::vector<float> SynthVoice::Render(RandomStream& noise) const {
  const auto frames = static_cast<size_t>(std::ceil(duration() * sampleRate_));
  std::vector<float> out(frames);
  Oscillator oscillator(def_.wave, def_.pulseWidth, noise);
  std::optional<SynthFilter> filter;
  if (def_.filter) filter.emplace(*def_.filter, static_cast<int>(sampleRate_));
  std::optional<Crusher> crusher;
  if (def_.crush) crusher.emplace(*def_.crush, sampleRate_);
  for (size_t begin = 0; begin < frames; begin += kBlock) {
    const size_t end = std::min(frames, begin + kBlock);
    const double t0 = static_cast<double>(begin) / sampleRate_;
    const double t1 = static_cast<double>(end) / sampleRate_;
    const double span = static_cast<double>(end - begin);
    double increment = Increment(t0);
    const double incrementStep = (Increment(t1) - increment) / span;
    double level = Level(t0);
    const double levelStep = (Level(t1) - level) / span;
    if (filter) filter->SetCutoff(SweepValue(def_.filter->cutoff, 0.5 * (t0 + t1)));
    for (size_t i = begin; i < end; ++i) {
      float x = oscillator.Next(increment);
      if (def_.drive > 0.0) x = Drive(x, def_.drive);
      if (filter) x = filter->Process(x);
      x *= static_cast<float>(level);
      out[i] = crusher ? crusher->Process(x) : x;
      increment += incrementStep;
      level += levelStep;
    }
  }
  return out;
}

}  // namespace engine
