#pragma once
// SynthPatch: a sound described as layered voices, rendered into PCM at load time. Times are
// seconds, frequencies Hz, gains linear. docs/sound.md describes the JSON form field by field;
// the defaults below are the ones a field left out takes.
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise, PinkNoise };
enum class FilterType { LowPass, HighPass, BandPass };

/// A value moving from start to end over time seconds, then holding end. time 0 means
/// "over the whole voice".
struct Sweep {
  double start = 440.0;
  double end = 440.0;
  double time = 0.0;
  bool exponential = true;
};

/// Attack rises linearly to 1, decay falls to sustain, the level holds at sustain for the rest
/// of the gate, and release falls to 0 after it; curve shapes decay and release as
/// (1 - progress)^curve.
struct EnvelopeDef {
  double attack = 0.002;
  double decay = 0.2;
  double sustain = 0.0;
  double hold = 0.0;
  double release = 0.01;
  double curve = 2.0;
};

struct FilterDef {
  FilterType type = FilterType::LowPass;
  int poles = 2;
  Sweep cutoff{1000.0, 1000.0, 0.0, true};
  double q = 0.707;
};

/// Pitch wobble of depth semitones, starting after delay seconds.
struct VibratoDef {
  double rate = 5.0;
  double depth = 0.3;
  double delay = 0.0;
};

/// Level wobble; sharpness above 1 narrows each swell into a pulse.
struct TremoloDef {
  double rate = 8.0;
  double depth = 0.5;
  double sharpness = 1.0;
};

/// Quantisation to bits and a sample-and-hold at rate Hz (0 = the clip's own rate).
struct CrushDef {
  int bits = 16;
  double rate = 0.0;
};

struct SynthVoiceDef {
  Waveform wave = Waveform::Sine;
  double pulseWidth = 0.5;
  Sweep pitch;
  EnvelopeDef envelope;
  std::optional<FilterDef> filter;
  double gain = 1.0;
  double delay = 0.0;
  double drive = 0.0;
  std::optional<CrushDef> crush;
  std::optional<VibratoDef> vibrato;
  std::optional<TremoloDef> tremolo;
};

struct SynthPatch {
  int sampleRate = 44100;
  /// 0: as long as the longest voice.
  double length = 0.0;
  uint64_t seed = 1;
  double peak = 0.89;
  double fadeIn = 0.001;
  double fadeOut = 0.01;
  /// A loop's end runs into its start through a crossfade of that many seconds.
  bool loop = false;
  double crossfade = 0.05;
  /// The pitch at which a music note plays the voices as written.
  double root = 440.0;
  std::vector<SynthVoiceDef> voices;
};

}  // namespace engine
