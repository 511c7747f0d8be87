#pragma once
// Envelope: the level of a voice over time, from an EnvelopeDef and how long the note is held.
#include "platform/audio/synth/synth_patch.h"

namespace engine {

class Envelope {
 public:
  /// gate: seconds the note is held; a negative gate holds it for attack + decay + hold.
  Envelope(const EnvelopeDef& def, double gate);

  /// Seconds from the start until the level is back at 0.
  double duration() const { return gate_ + release_; }
  /// Level in [0, 1] at t seconds from the start; 0 before the start and after the end.
  double Level(double t) const;

 private:
  double HeldLevel(double t) const;

  EnvelopeDef def_;
  double gate_;
  double release_;
};

}  // namespace engine
