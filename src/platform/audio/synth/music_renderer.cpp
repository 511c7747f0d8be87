#include "platform/audio/synth/music_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <tuple>

#include "platform/audio/synth/synth_renderer.h"

namespace engine {
namespace {

// Notes repeat a lot in a loop (drums, bass lines), and a note's samples depend on nothing
// but its instrument, pitch and held time, so each distinct note renders once. A note is
// kept only while the track still has uses for it, which keeps a track of long, distinct
// pad chords from holding every one of them at once.
class NoteCache {
 public:
  using Key = std::tuple<size_t, double, double>;

  NoteCache(const MusicScore& score, const std::vector<Key>& keys) : score_(score) {
    for (const Key& key : keys) ++notes_[key].uses;
  }

  /// The note's samples, valid until the next call.
  std::span<const float> Use(const Key& key) {
    Note& note = notes_[key];
    if (note.samples.empty()) {
      const auto& [instrument, pitchScale, gate] = key;
      note.samples = RenderPatchNote(score_.instruments[instrument], score_.sampleRate, pitchScale, gate);
    }
    if (--note.uses > 0) return note.samples;
    last_ = std::move(note.samples);
    notes_.erase(key);
    return last_;
  }

 private:
  struct Note {
    int uses = 0;
    std::vector<float> samples;
  };

  const MusicScore& score_;
  std::map<Key, Note> notes_;
  std::vector<float> last_;
};

void AddWrapped(std::vector<float>& out, std::span<const float> note, size_t start, float gain) {
  size_t at = start % out.size();
  while (!note.empty()) {
    const size_t count = std::min(note.size(), out.size() - at);
    for (size_t i = 0; i < count; ++i) out[at + i] += note[i] * gain;
    note = note.subspan(count);
    at = 0;
  }
}

size_t LoopFrames(const MusicScore& score) { return Frames(score.Beats() * score.SecondsPerBeat(), score.sampleRate); }

// How far back, round the loop, an echo hears: its delay less any whole loops.
size_t EchoShift(const MusicScore& score, const EchoDef& echo) {
  return std::max<size_t>(1, Frames(echo.beats * score.SecondsPerBeat(), score.sampleRate)) % LoopFrames(score);
}

// wet[n] = dry[n - d] + feedback * wet[n - d], round the loop: the echoes of the end sound
// over the start. A pass over the loop settles n / d generations of echo (one when the
// delay is a whole number of loops); EchoPasses runs enough for the last audible one.
void AddEcho(std::vector<float>& out, const std::vector<float>& dry, const EchoDef& echo, size_t shift, size_t passes) {
  const size_t n = dry.size();
  std::vector<float> wet(n);
  const auto feedback = static_cast<float>(echo.feedback);
  // The first `shift` frames hear the end of the loop; the rest hear earlier frames of it.
  const auto step = [&](size_t at, size_t from) { wet[at] = dry[from] + feedback * wet[from]; };
  for (size_t pass = 0; pass < passes; ++pass) {
    for (size_t at = 0; at < shift; ++at) step(at, at + n - shift);
    for (size_t at = shift; at < n; ++at) step(at, at - shift);
  }
  const auto mix = static_cast<float>(echo.mix);
  for (size_t i = 0; i < n; ++i) out[i] += dry[i] + mix * wet[i];
}

}  // namespace

size_t EchoPasses(const MusicScore& score, const EchoDef& echo) {
  constexpr double kInaudible = 1e-4;
  const double generations = echo.feedback > kInaudible ? std::log(kInaudible) / std::log(echo.feedback) : 1.0;
  const size_t shift = EchoShift(score, echo);
  const size_t perPass = shift == 0 ? 1 : std::max<size_t>(1, LoopFrames(score) / shift);
  return static_cast<size_t>(std::ceil(generations / static_cast<double>(perPass))) + 1;
}

std::vector<float> RenderMusic(const MusicScore& score) {
  const double secondsPerBeat = score.SecondsPerBeat();
  std::vector<float> mix(LoopFrames(score));
  std::vector<float> track;
  for (const MusicTrack& t : score.tracks) {
    // A track with an echo gathers its own notes first; the rest go straight into the mix.
    std::vector<float>& target = t.echo ? track : mix;
    if (t.echo) track.assign(mix.size(), 0.0f);
    const double root = score.instruments[t.instrument].root;
    std::vector<NoteCache::Key> keys;
    for (const MusicEvent& event : t.events) {
      const double pitchScale = event.frequency > 0.0 ? event.frequency / root : 1.0;
      keys.emplace_back(t.instrument, pitchScale, score.Gate(t, event));
    }
    NoteCache cache(score, keys);
    for (size_t i = 0; i < t.events.size(); ++i) {
      AddWrapped(target, cache.Use(keys[i]), Frames(t.events[i].beat * secondsPerBeat, score.sampleRate),
                 static_cast<float>(t.events[i].velocity * t.gain));
    }
    if (t.echo) {
      AddEcho(mix, track, *t.echo, EchoShift(score, *t.echo), EchoPasses(score, *t.echo));
    }
  }
  CentreLoop(mix);
  NormalisePeak(mix, score.peak);
  return mix;
}

}  // namespace engine
