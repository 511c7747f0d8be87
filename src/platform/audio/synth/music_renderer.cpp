#include "platform/audio/synth/music_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/audio/synth/synth_renderer.h"

namespace engine {
namespace {

// Notes repeat a lot in a loop (drums, bass lines), and a note's samples depend on nothing
// but its instrument, pitch and held time, so each distinct note renders once.
class NoteCache {
 public:
  explicit NoteCache(const MusicScore& score) : score_(score) {}

  const std::vector<float>& Get(size_t instrument, double pitchScale, double gate) {
    const auto key = std::make_tuple(instrument, pitchScale, gate);
    auto found = notes_.find(key);
    if (found == notes_.end()) {
      const SynthPatch& patch = score_.instruments[instrument];
      found = notes_.emplace(key, RenderPatchNote(patch, score_.sampleRate, pitchScale, gate)).first;
    }
    return found->second;
  }

 private:
  const MusicScore& score_;
  std::map<std::tuple<size_t, double, double>, std::vector<float>> notes_;
};

size_t Frames(double seconds, int sampleRate) { return static_cast<size_t>(std::llround(seconds * sampleRate)); }

void AddWrapped(std::vector<float>& out, const std::vector<float>& note, size_t start, float gain) {
  size_t at = start % out.size();
  for (float s : note) {
    out[at] += s * gain;
    if (++at == out.size()) at = 0;
  }
}

// wet[n] = dry[n - d] + feedback * wet[n - d], round the loop: the echoes of the end sound
// over the start. Enough passes run for the oldest echo still heard to be in place.
void AddEcho(std::vector<float>& out, const std::vector<float>& dry, const EchoDef& echo, size_t delay) {
  const size_t n = dry.size();
  constexpr double kInaudible = 1e-4;
  const double generations = echo.feedback > kInaudible ? std::log(kInaudible) / std::log(echo.feedback) : 1.0;
  const auto passes = static_cast<size_t>(std::ceil(generations * static_cast<double>(delay) / n)) + 1;
  std::vector<float> wet(n);
  const auto feedback = static_cast<float>(echo.feedback);
  size_t from = (n - delay % n) % n;
  for (size_t i = 0; i < passes * n; ++i) {
    const size_t at = i % n;
    wet[at] = dry[from] + feedback * wet[from];
    if (++from == n) from = 0;
  }
  const auto mix = static_cast<float>(echo.mix);
  for (size_t i = 0; i < n; ++i) out[i] += dry[i] + mix * wet[i];
}

}  // namespace

std::vector<float> RenderMusic(const MusicScore& score) {
  const double secondsPerBeat = score.SecondsPerBeat();
  std::vector<float> mix(Frames(score.Beats() * secondsPerBeat, score.sampleRate));
  NoteCache cache(score);
  std::vector<float> track;
  for (const MusicTrack& t : score.tracks) {
    // A track with an echo gathers its own notes first; the rest go straight into the mix.
    std::vector<float>& target = t.echo ? track : mix;
    if (t.echo) track.assign(mix.size(), 0.0f);
    const double root = score.instruments[t.instrument].root;
    for (const MusicEvent& event : t.events) {
      const double pitchScale = event.frequency > 0.0 ? event.frequency / root : 1.0;
      const double gate = event.length < 0.0 ? -1.0 : event.length * t.gate * secondsPerBeat;
      AddWrapped(target, cache.Get(t.instrument, pitchScale, gate),
                 Frames(event.beat * secondsPerBeat, score.sampleRate), static_cast<float>(event.velocity * t.gain));
    }
    if (t.echo) {
      AddEcho(mix, track, *t.echo, std::max<size_t>(1, Frames(t.echo->beats * secondsPerBeat, score.sampleRate)));
    }
  }
  CentreLoop(mix);
  NormalisePeak(mix, score.peak);
  return mix;
}

}  // namespace engine
