/*
 * Turns the JSON tree of a music file into a MusicScore, or into a fault on the shared reader.
 * Read takes the plain numbers first, because the instruments need the sample rate and the tracks
 * need the loop's length and the instrument names; the cost check runs last, over the finished
 * score. ReadPattern turns a track's text into one pass of events, which ReadTrack copies once per
 * repeat. Faults travel through reader_.ok() rather than return values, so the helpers may hand
 * back half-filled results, which Read drops at its end.
 */
#include "platform/audio/synth/music_score_reader.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/music_renderer.h"
#include "platform/audio/synth/note_names.h"
#include "platform/audio/synth/synth_patch_reader.h"
#include "platform/audio/synth/synth_renderer.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr size_t kMostInstruments = 16;
constexpr size_t kMostTracks = 32;
// Applies to one pass of a pattern, and again to the sum over the score's tracks once repeats are
// written out.
constexpr size_t kMostEvents = 20000;
// In beats. Bounds a length written after ':' and also a track's step.
constexpr double kLongestNote = 64.0;
// Beats are compared with a little slack: thirds of a beat do not add up exactly.
constexpr double kBeatSlack = 1e-6;

// Plain decimals ("2", "0.5", ".75"), read by hand: floating-point from_chars is missing
// from the web build's standard library, and strtod would follow the process locale.
std::optional<double> ParseNumber(std::string_view text) {
  // Digits gather as one whole number while divisor counts the places after the point: ".75" gives
  // 75 / 100. A sign, an exponent or a second point ends in nothing, and so does a lone ".".
  double value = 0.0;
  double divisor = 1.0;
  bool seenPoint = false;
  bool seenDigit = false;
  for (char c : text) {
    if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else if (c >= '0' && c <= '9') {
      seenDigit = true;
      if (seenPoint) divisor *= 10.0;
      value = value * 10.0 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  if (!seenDigit) return std::nullopt;
  return value / divisor;
}

// "0.5", "2" or a fraction such as "1/3" for triplets.
std::optional<double> ParseBeats(std::string_view text) {
  const size_t slash = text.find('/');
  // Without a slash the position is npos, and substr then takes the whole text.
  std::optional<double> beats = ParseNumber(text.substr(0, slash));
  if (beats && slash != std::string_view::npos) {
    const std::optional<double> divisor = ParseNumber(text.substr(slash + 1));
    beats = divisor && *divisor > 0.0 ? std::optional(*beats / *divisor) : std::nullopt;
  }
  // Written as a negated range so that NaN is refused too: a very long run of digits can overflow
  // both value and divisor to infinity, and their quotient is NaN.
  if (!beats || !(*beats > 0.0 && *beats <= kLongestNote)) return std::nullopt;
  return beats;
}

// Bar lines count as spaces, so "C4 | E4" gives two words. The words are views into text, which
// must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t start = 0;
  while ((start = text.find_first_not_of(" \t\n|", start)) != std::string_view::npos) {
    // The last word has no separator after it; npos is brought back to the text's size, from where
    // the next search finds nothing and ends the loop.
    const size_t end = std::min(text.find_first_of(" \t\n|", start), text.size());
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

}  // namespace

std::optional<MusicScore> MusicScoreReader::Read(const json& root) {
  const std::string path = "$";
  MusicScore score;
  if (!reader_.Object(root, path, {"tempo", "beatsPerBar", "bars", "sampleRate", "peak", "instruments", "tracks"})) {
    return std::nullopt;
  }
  score.tempo = reader_.Number(root, path, "tempo", score.tempo, 20.0, 400.0);
  score.beatsPerBar = reader_.Integer(root, path, "beatsPerBar", score.beatsPerBar, 1, 16);
  score.bars = reader_.Integer(root, path, "bars", score.bars, 1, 1000);
  score.sampleRate = ReadSampleRate(reader_, root, path);
  score.peak = reader_.Number(root, path, "peak", score.peak, 0.01, 1.0);
  // At tempo 120 with 4 beats a bar, 60 bars last 240 x 0.5 = 120 s and pass; 61 bars last 122 s
  // and fail.
  if (reader_.ok() && score.Beats() * score.SecondsPerBeat() > kLongestLoop) {
    reader_.Fail("$.bars", "the loop lasts " + SynthJsonReader::Text(score.Beats() * score.SecondsPerBeat()) +
                               " s; music lasts at most " + SynthJsonReader::Text(kLongestLoop) + " s");
  }
  Names names;
  ReadInstruments(root, score, names);
  ReadTracks(root, score, names);
  CheckCost(score);
  if (!reader_.ok()) return std::nullopt;
  return score;
}

// Fills score.instruments and names in step, so a name's position is its instrument's index. The
// order is that of the JSON object's keys, which need not be the file's, so tracks refer to
// instruments by name.
void MusicScoreReader::ReadInstruments(const json& root, MusicScore& score, Names& names) {
  const json* instruments = SynthJsonReader::Find(root, "instruments");
  if (!reader_.ok()) return;
  if (instruments == nullptr || !instruments->is_object() || instruments->empty() ||
      instruments->size() > kMostInstruments) {
    return reader_.Fail("$.instruments",
                        "expected an object of 1 to " + std::to_string(kMostInstruments) + " named instruments");
  }
  SynthPatchReader patches(reader_);
  for (const auto& [name, node] : instruments->items()) {
    std::optional<SynthPatch> patch = patches.ReadInstrument(node, "$.instruments." + name, score.sampleRate);
    if (!patch) return;
    score.instruments.push_back(std::move(*patch));
    names.push_back(name);
  }
}

void MusicScoreReader::ReadTracks(const json& root, MusicScore& score, const Names& names) {
  const json* tracks = SynthJsonReader::Find(root, "tracks");
  if (!reader_.ok()) return;
  if (tracks == nullptr || !tracks->is_array() || tracks->empty() || tracks->size() > kMostTracks) {
    return reader_.Fail("$.tracks", "expected a list of 1 to " + std::to_string(kMostTracks) + " tracks");
  }
  size_t events = 0;
  for (size_t i = 0; i < tracks->size() && reader_.ok(); ++i) {
    const std::string path = SynthJsonReader::Element("$.tracks", i);
    MusicTrack track = ReadTrack((*tracks)[i], path, names, score.Beats());
    events += track.events.size();
    // ReadPattern bounds a single pass only; this running total also covers repeats and the tracks
    // before this one.
    if (reader_.ok() && events > kMostEvents) {
      reader_.Fail(path, "the music has more than " + std::to_string(kMostEvents) + " notes");
    }
    score.tracks.push_back(std::move(track));
  }
}

MusicTrack MusicScoreReader::ReadTrack(const json& node, const std::string& path, const Names& names,
                                       double loopBeats) {
  MusicTrack track;
  if (!reader_.Object(node, path,
                      {"instrument", "notes", "hits", "step", "repeat", "transpose", "gain", "gate", "echo"})) {
    return track;
  }
  const json* instrument = SynthJsonReader::Find(node, "instrument");
  // A missing, non-string or unknown name all end up as names.end() and share one message.
  const auto found = instrument && instrument->is_string()
                         ? std::find(names.begin(), names.end(), instrument->get<std::string>())
                         : names.end();
  if (found == names.end()) {
    reader_.Fail(SynthJsonReader::Field(path, "instrument"), "expected the name of one of the music's instruments");
    return track;
  }
  track.instrument = static_cast<size_t>(found - names.begin());
  track.gain = reader_.Number(node, path, "gain", track.gain, 0.0, 4.0);
  track.gate = reader_.Number(node, path, "gate", track.gate, 0.01, 4.0);
  const int repeat = reader_.Integer(node, path, "repeat", 1, 1, 1000);
  const double transpose = reader_.Number(node, path, "transpose", 0.0, -48.0, 48.0);
  // An empty echo object still switches the echo on, with EchoDef's defaults.
  if (const json* echo = SynthJsonReader::Find(node, "echo")) {
    const std::string echoPath = SynthJsonReader::Field(path, "echo");
    if (reader_.Object(*echo, echoPath, {"beats", "feedback", "mix"})) {
      EchoDef def;
      def.beats = reader_.Number(*echo, echoPath, "beats", def.beats, 0.01, 16.0);
      // Feedback has to stay below 1: EchoPasses divides by its logarithm, which is 0 at 1, and
      // the echoes would never die away.
      def.feedback = reader_.Number(*echo, echoPath, "feedback", def.feedback, 0.0, 0.9);
      def.mix = reader_.Number(*echo, echoPath, "mix", def.mix, 0.0, 1.0);
      track.echo = def;
    }
  }
  std::vector<MusicEvent> pass;
  const double beats = ReadPattern(node, path, transpose, pass);
  // A track may be shorter than the loop, but not longer. The slack lets through lengths such as
  // 1/3 whose sum lands a hair over a whole beat.
  if (reader_.ok() && beats * repeat > loopBeats + kBeatSlack) {
    reader_.Fail(path, "the track lasts " + SynthJsonReader::Text(beats * repeat) + " beats; the loop has " +
                           SynthJsonReader::Text(loopBeats));
  }
  // Stops after the pass that crosses the limit: 15000 events repeated 1000 times end at 30000,
  // which ReadTracks then refuses, instead of growing to 15 million.
  for (int r = 0; r < repeat && reader_.ok() && track.events.size() <= kMostEvents; ++r) {
    for (MusicEvent event : pass) {
      // The event is a copy, so pass keeps its own beats: with a 4-beat pass, an event at 1.5
      // lands on 9.5 when r is 2.
      event.beat += beats * r;
      track.events.push_back(event);
    }
  }
  return track;
}

double MusicScoreReader::ReadPattern(const json& node, const std::string& path, double transpose,
                                     std::vector<MusicEvent>& events) {
  const json* notes = SynthJsonReader::Find(node, "notes");
  const json* hits = SynthJsonReader::Find(node, "hits");
  if (!reader_.ok()) return 0.0;
  // True when both are missing and when both are given.
  if ((notes == nullptr) == (hits == nullptr)) {
    reader_.Fail(path, "a track has either notes or hits");
    return 0.0;
  }
  const std::string key = notes ? "notes" : "hits";
  const std::string listPath = SynthJsonReader::Field(path, key);
  const double step = reader_.Number(node, path, "step", notes ? 1.0 : 0.25, 0.01, kLongestNote);
  const json& list = notes ? *notes : *hits;
  if (!list.is_string() && !list.is_array()) {
    reader_.Fail(listPath, "expected a string or a list of strings");
    return 0.0;
  }
  // Carried from one string to the next, so a list of strings plays as one long pattern.
  double beat = 0.0;
  const size_t parts = list.is_string() ? 1 : list.size();
  for (size_t i = 0; i < parts && reader_.ok(); ++i) {
    const json& part = list.is_string() ? list : list[i];
    const std::string partPath = list.is_string() ? listPath : SynthJsonReader::Element(listPath, i);
    if (!part.is_string()) {
      reader_.Fail(partPath, "expected a string");
      break;
    }
    const std::string& text = part.get_ref<const std::string&>();
    beat =
        notes ? ReadNotes(text, partPath, step, beat, transpose, events) : ReadHits(text, partPath, step, beat, events);
    if (events.size() > kMostEvents) reader_.Fail(partPath, "too many notes");
  }
  return beat;
}

double MusicScoreReader::ReadNotes(std::string_view text, const std::string& path, double step, double beat,
                                   double transpose, std::vector<MusicEvent>& events) {
  // Twelve semitones double the frequency: a transpose of 12 gives 2, and -12 gives 0.5.
  const double ratio = std::exp2(transpose / 12.0);
  for (std::string_view word : Words(text)) {
    const size_t colon = word.find(':');
    const std::string_view pitches = word.substr(0, colon);
    // A word without ':' lasts one step.
    const std::optional<double> beats = colon == std::string_view::npos ? step : ParseBeats(word.substr(colon + 1));
    if (!beats) {
      reader_.Fail(path, "'" + std::string(word) + "': expected a length in beats after ':', such as 0.5 or 1/3");
      return beat;
    }
    if (pitches != "r" && pitches != "-") {
      size_t start = 0;
      // The <= lets a trailing '+' be caught: "C4+" leaves an empty piece at the end, which
      // NoteFrequency refuses. After a proper last note, start is one past the size and the loop
      // ends.
      while (start <= pitches.size()) {
        const size_t end = std::min(pitches.find('+', start), pitches.size());
        const std::optional<double> hz = NoteFrequency(pitches.substr(start, end - start));
        if (!hz) {
          reader_.Fail(path,
                       "'" + std::string(word) + "': expected notes such as C4, F#3 or C4+E4+G4, or r for a rest");
          return beat;
        }
        // The notes of a chord share one beat, since beat moves on only after the whole word.
        events.push_back({beat, *beats, *hz * ratio, 1.0});
        start = end + 1;
      }
    }
    // Rests move on too: with step 1, "C4 E4:0.5 r G4" starts its notes at 0, 1 and 2.5.
    beat += *beats;
  }
  return beat;
}

// Each character other than a space or bar line takes one step: "x..x" at step 0.25 hits at 0 and
// 0.75 and spans 1 beat.
double MusicScoreReader::ReadHits(std::string_view text, const std::string& path, double step, double beat,
                                  std::vector<MusicEvent>& events) {
  for (char c : text) {
    if (c == ' ' || c == '|') continue;
    const double velocity = c == 'X' ? 1.0 : c == 'x' ? 0.6 : c == 'o' ? 0.3 : 0.0;
    // Velocity 0 covers rests and unknown characters alike; this test tells them apart.
    if (velocity == 0.0 && c != '.' && c != '-') {
      reader_.Fail(path, std::string("'") + c + "': expected X, x or o for a hit (loud to soft), or . for a rest");
      return beat;
    }
    // The negative length makes Gate return a negative hold, so the patch's own envelope plays,
    // and frequency 0 makes RenderMusic keep the patch's pitch.
    if (velocity > 0.0) events.push_back({beat, -1.0, 0.0, velocity});
    beat += step;
  }
  return beat;
}

void MusicScoreReader::CheckCost(const MusicScore& score) {
  // After a fault the score may be only partly read, and the sums below index its instruments.
  if (!reader_.ok()) return;
  double voiceSeconds = 0.0;
  for (size_t t = 0; t < score.tracks.size(); ++t) {
    const MusicTrack& track = score.tracks[t];
    for (const MusicEvent& event : track.events) {
      for (const SynthVoiceDef& voice : score.instruments[track.instrument].voices) {
        // Repeated notes count each time, although RenderMusic's cache renders equal notes of a
        // track once.
        voiceSeconds += VoiceEnd(voice, score.Gate(track, event));
      }
    }
    if (track.echo) {
      // An 8 s loop of 16 beats with the default echo needs 2 passes, adding 16 voice-seconds.
      voiceSeconds += static_cast<double>(EchoPasses(score, *track.echo)) * score.Beats() * score.SecondsPerBeat();
    }
    // The total runs across tracks, so the fault names the track that crosses the limit, not
    // necessarily the costliest.
    if (voiceSeconds > kMostVoiceSeconds) {
      return reader_.Fail(SynthJsonReader::Element("$.tracks", t),
                          "the music sounds " + SynthJsonReader::Text(voiceSeconds) +
                              " voice-seconds by this track; at most " + SynthJsonReader::Text(kMostVoiceSeconds) +
                              " render at load");
    }
  }
}

}  // namespace engine
