#pragma once
// SynthVoice: one layer of a patch played once: oscillator, drive, filter, then envelope,
// tremolo and gain, then bit-crush, in that order.
#include <vector>

#include "platform/audio/synth/envelope.h"
#include "platform/audio/synth/synth_patch.h"
#include "platform/time/random_stream.h"

namespace engine {

class SynthVoice {
 public:
  /// pitchScale multiplies the voice's pitch (a music note's transposition); gate is the held
  /// time in seconds, negative for the envelope's own attack + decay + hold.
  SynthVoice(const SynthVoiceDef& def, int sampleRate, double pitchScale, double gate);

  /// Seconds from the voice's start (after its delay) until it is silent again.
  double duration() const { return envelope_.duration(); }
  /// The voice's samples from its start; noise waveforms draw from `noise`.
  std::vector<float> Render(RandomStream& noise) const;

 private:
  double SweepValue(const Sweep& sweep, double t) const;
  double Increment(double t) const;
  double Level(double t) const;

  SynthVoiceDef def_;
  double sampleRate_;
  double pitchScale_;
  Envelope envelope_;
};

}  // namespace engine
