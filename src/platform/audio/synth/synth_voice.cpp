#include "platform/audio/synth/synth_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

#include "platform/audio/synth/oscillator.h"
#include "platform/audio/synth/synth_filter.h"

namespace engine {
namespace {

// Pitch, cutoff and level are worked out once per block and ramped across it: smooth to the
// ear, and it keeps pow/exp/cos off the per-sample path.
constexpr size_t kBlock = 32;

double Cosine(double cycles) { return std::cos(2.0 * std::numbers::pi * cycles); }

// A rational fit of tanh (within 2% of it, and exactly 1 from 3 up): the same soft knee at a
// fraction of the cost, which matters for a driven music instrument.
float SoftClip(float x) {
  if (x >= 3.0f) return 1.0f;
  if (x <= -3.0f) return -1.0f;
  const float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// Soft clipping that keeps a full-scale input at full scale.
class Driver {
 public:
  explicit Driver(double amount)
      : gain_(static_cast<float>(1.0 + 24.0 * amount * amount)), scale_(1.0f / SoftClip(gain_)) {}
  float Process(float x) const { return SoftClip(gain_ * x) * scale_; }

 private:
  float gain_;
  float scale_;
};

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
  if (sweep.start == sweep.end) return sweep.start;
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
  const Driver driver(def_.drive);
  std::optional<SynthFilter> filter;
  if (def_.filter) filter.emplace(*def_.filter, static_cast<int>(sampleRate_));
  std::optional<Crusher> crusher;
  if (def_.crush) crusher.emplace(*def_.crush, sampleRate_);
  for (size_t begin = 0; begin < frames; begin += kBlock) {
    const size_t end = std::min(frames, begin + kBlock);
    const std::span<float> block(out.data() + begin, end - begin);
    const double t0 = static_cast<double>(begin) / sampleRate_;
    const double t1 = static_cast<double>(end) / sampleRate_;
    const auto span = static_cast<double>(block.size());
    const double increment = Increment(t0);
    oscillator.Fill(block, increment, (Increment(t1) - increment) / span);
    if (def_.drive > 0.0) {
      for (float& x : block) x = driver.Process(x);
    }
    if (filter) {
      filter->SetCutoff(SweepValue(def_.filter->cutoff, 0.5 * (t0 + t1)));
      for (float& x : block) x = filter->Process(x);
    }
    const double startLevel = Level(t0);
    const auto levelStep = static_cast<float>((Level(t1) - startLevel) / span);
    auto level = static_cast<float>(startLevel);
    for (float& x : block) {
      x *= level;
      level += levelStep;
    }
    if (crusher) {
      for (float& x : block) x = crusher->Process(x);
    }
  }
  return out;
}

}  // namespace engine
