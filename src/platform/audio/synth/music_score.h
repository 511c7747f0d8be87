#pragma once
// MusicScore: a loop of a whole number of bars, played by instruments (synth patches) on
// tracks of notes and drum hits. docs/sound.md describes the JSON form.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/audio/synth/synth_patch.h"

namespace engine {

/// One note or hit. A hit (length < 0) plays the patch as written: its own pitch and
/// envelope; a note plays it at frequency, held for length beats.
struct MusicEvent {
  double beat = 0.0;
  double length = -1.0;
  double frequency = 0.0;
  double velocity = 1.0;
};

/// Repeats of the track's sound every beats, each feedback times the last, mixed in at mix.
struct EchoDef {
  double beats = 0.75;
  double feedback = 0.35;
  double mix = 0.3;
};

struct MusicTrack {
  size_t instrument = 0;
  double gain = 1.0;
  /// The share of each note's length it is held for.
  double gate = 1.0;
  std::optional<EchoDef> echo;
  std::vector<MusicEvent> events;
};

struct MusicScore {
  double tempo = 120.0;
  int beatsPerBar = 4;
  int bars = 4;
  int sampleRate = 44100;
  double peak = 0.89;
  std::vector<SynthPatch> instruments;
  std::vector<MusicTrack> tracks;

  double SecondsPerBeat() const { return 60.0 / tempo; }
  double Beats() const { return static_cast<double>(bars) * beatsPerBar; }
  /// Seconds the event's note is held on that track, as RenderPatchNote takes it: negative
  /// for a hit, which plays its patch's own envelope.
  double Gate(const MusicTrack& track, const MusicEvent& event) const {
    return event.length < 0.0 ? -1.0 : event.length * track.gate * SecondsPerBeat();
  }
};

}  // namespace engine
