#include "platform/audio/synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A note let go above silence needs a few milliseconds to fall, or it ends in a click.
constexpr double kShortestRelease = 0.003;

}  // namespace

Envelope::Envelope(const EnvelopeDef& def, double gate)
    : def_(def),
      gate_(gate < 0.0 ? def.attack + def.decay + def.hold : gate),
      release_(std::max(def.release, kShortestRelease)) {}

double Envelope::HeldLevel(double t) const {
  if (t < def_.attack) return t / def_.attack;
  const double sinceAttack = t - def_.attack;
  if (sinceAttack >= def_.decay) return def_.sustain;
  const double remaining = 1.0 - sinceAttack / def_.decay;
  return def_.sustain + (1.0 - def_.sustain) * std::pow(remaining, def_.curve);
}

double Envelope::Level(double t) const {
  if (t < 0.0 || t >= duration()) return 0.0;
  if (t < gate_) return HeldLevel(t);
  const double remaining = 1.0 - (t - gate_) / release_;
  return HeldLevel(gate_) * std::pow(remaining, def_.curve);
}

}  // namespace engine
