/*
 * Builds a SynthPatch from JSON, starting from the defaults in the structs and replacing the
 * fields that are present. ReadSound and ReadInstrument check the top-level keys and share
 * ReadShared, which reads the voices one by one, each through a helper per nested object. The
 * helpers return a usable struct even after a fault, so the two entry points test ok() at the end
 * and discard the patch if anything failed. The sample rate must be set before the voices are
 * read, because it limits filter and crush frequencies.
 */
#include "platform/audio/synth/synth_patch_reader.h"

#include "platform/audio/synth/synth_renderer.h"

namespace engine {
namespace {

using nlohmann::json;

// Caps each time field by itself; the sum for a whole voice is checked in CheckLength.
constexpr double kLongestTime = 10.0;
constexpr double kLowestHz = 1.0;
constexpr double kHighestHz = 20000.0;

}  // namespace

int ReadSampleRate(SynthJsonReader& reader, const json& node, const std::string& path) {
  // This range is just a coarse first check: 22050 passes it and is refused below. The refused
  // rate is still returned, so the caller has to look at ok().
  const int rate = reader.Integer(node, path, "sampleRate", 44100, 1, 1 << 20);
  if (rate != 44100 && rate != 48000) {
    reader.Fail(SynthJsonReader::Field(path, "sampleRate"), "expected 44100 or 48000");
  }
  return rate;
}

std::optional<SynthPatch> SynthPatchReader::ReadSound(const json& root) {
  const std::string path = "$";
  SynthPatch patch;
  if (!reader_.Object(
          root, path,
          {"sampleRate", "length", "seed", "peak", "fadeIn", "fadeOut", "loop", "crossfade", "root", "voices"})) {
    return std::nullopt;
  }
  patch.sampleRate = ReadSampleRate(reader_, root, path);
  // The fallback 0 lies outside the allowed range, so after a clean read 0 means the key was
  // absent, and RenderPatch then uses the end of the longest voice. A written 0 is an error.
  patch.length = reader_.Number(root, path, "length", 0.0, 0.001, kLongestSound);
  patch.peak = reader_.Number(root, path, "peak", patch.peak, 0.01, 1.0);
  patch.fadeIn = reader_.Number(root, path, "fadeIn", patch.fadeIn, 0.0, 1.0);
  patch.fadeOut = reader_.Number(root, path, "fadeOut", patch.fadeOut, 0.0, 1.0);
  patch.loop = reader_.Flag(root, path, "loop", false);
  patch.crossfade = reader_.Number(root, path, "crossfade", patch.crossfade, 0.001, kLongestSound / 2.0);
  ReadShared(root, path, patch);
  // Runs last because it compares the length, loop flag, crossfade and voices with each other.
  CheckLength(patch);
  if (!reader_.ok()) return std::nullopt;
  return patch;
}

std::optional<SynthPatch> SynthPatchReader::ReadInstrument(const json& node, const std::string& path, int sampleRate) {
  SynthPatch patch;
  // Taken from the music and set before ReadShared, which passes it on to the voices. Length, loop
  // and fades keep their defaults, and an instrument that writes them fails the key check below.
  patch.sampleRate = sampleRate;
  if (!reader_.Object(node, path, {"seed", "root", "voices"})) return std::nullopt;
  ReadShared(node, path, patch);
  if (!reader_.ok()) return std::nullopt;
  return patch;
}

void SynthPatchReader::ReadShared(const json& node, const std::string& path, SynthPatch& patch) {
  // The lower limit of 0 keeps the cast to unsigned from wrapping, and 1 << 30 still fits the int
  // that Integer returns.
  patch.seed = static_cast<uint64_t>(reader_.Integer(node, path, "seed", 1, 0, 1 << 30));
  if (const json* value = SynthJsonReader::Find(node, "root")) {
    patch.root = reader_.Frequency(*value, SynthJsonReader::Field(path, "root"), kLowestHz, kHighestHz);
  }
  ReadVoices(node, path, patch);
}

void SynthPatchReader::CheckLength(const SynthPatch& patch) {
  if (!reader_.ok()) return;
  if (patch.loop && patch.length == 0.0) {
    return reader_.Fail("$.length", "a loop needs its length");
  }
  // The default crossfade counts as well: a loop of 0.08 s that leaves the field out has 0.05
  // against a limit of 0.04 and is refused.
  if (patch.loop && patch.crossfade > patch.length / 2.0) {
    return reader_.Fail("$.crossfade", "a loop's crossfade is at most half its length");
  }
  // With a length given, RenderPatch cuts or pads the result to it, so the voices' own ends need
  // no check.
  if (patch.length > 0.0) return;
  for (size_t i = 0; i < patch.voices.size(); ++i) {
    // The gate of -1 is the one RenderPatch passes, so this measures the end that will be
    // rendered. Fields within their own limits can still add up to too much: a delay of 10 s with
    // an envelope lasting 0.2 s ends at 10.2 s.
    const double end = VoiceEnd(patch.voices[i], -1.0);
    if (end > kLongestSound) {
      return reader_.Fail(SynthJsonReader::Element("$.voices", i), "the voice lasts " + SynthJsonReader::Text(end) +
                                                                       " s; a sound without a length lasts at most " +
                                                                       SynthJsonReader::Text(kLongestSound) + " s");
    }
  }
}

void SynthPatchReader::ReadVoices(const json& node, const std::string& path, SynthPatch& patch) {
  const std::string voicesPath = SynthJsonReader::Field(path, "voices");
  const json* voices = SynthJsonReader::Find(node, "voices");
  if (!reader_.ok()) return;
  // The null test has to come first, as the others read through the pointer. An absent list, a
  // wrong type, an empty list and one over the cap share one message.
  if (voices == nullptr || !voices->is_array() || voices->empty() || voices->size() > kMostVoices) {
    return reader_.Fail(voicesPath, "expected a list of 1 to " + std::to_string(kMostVoices) + " voices");
  }
  for (size_t i = 0; i < voices->size() && reader_.ok(); ++i) {
    // The voice that hits a fault is still added before the loop stops; the entry points drop the
    // whole patch then.
    patch.voices.push_back(ReadVoice((*voices)[i], SynthJsonReader::Element(voicesPath, i), patch.sampleRate));
  }
}

SynthVoiceDef SynthPatchReader::ReadVoice(const json& node, const std::string& path, int sampleRate) {
  SynthVoiceDef voice;
  if (!reader_.Object(node, path,
                      {"wave", "pulseWidth", "pitch", "envelope", "filter", "gain", "delay", "drive", "crush",
                       "vibrato", "tremolo"})) {
    return voice;
  }
  // The names must stay in the order of Waveform's values, since the index is cast directly:
  // "triangle" is 3, as is Waveform::Triangle.
  voice.wave = static_cast<Waveform>(
      reader_.Choice(node, path, "wave", {"sine", "square", "saw", "triangle", "noise", "pink"}, 0));
  voice.pulseWidth = reader_.Number(node, path, "pulseWidth", voice.pulseWidth, 0.01, 0.99);
  if (const json* value = SynthJsonReader::Find(node, "pitch")) {
    voice.pitch = ReadSweep(*value, SynthJsonReader::Field(path, "pitch"), kLowestHz, kHighestHz);
  }
  voice.gain = reader_.Number(node, path, "gain", voice.gain, 0.0, 16.0);
  voice.delay = reader_.Number(node, path, "delay", voice.delay, 0.0, kLongestTime);
  voice.drive = reader_.Number(node, path, "drive", voice.drive, 0.0, 1.0);
  if (const json* value = SynthJsonReader::Find(node, "envelope")) {
    voice.envelope = ReadEnvelope(*value, SynthJsonReader::Field(path, "envelope"));
  }
  // Presence alone switches the filter on: an empty object gives the default low-pass at 1000 Hz,
  // while a missing key leaves the optional empty. Crush, vibrato and tremolo work the same way.
  if (const json* value = SynthJsonReader::Find(node, "filter")) {
    voice.filter = ReadFilter(*value, SynthJsonReader::Field(path, "filter"), sampleRate);
  }
  if (const json* value = SynthJsonReader::Find(node, "crush")) {
    voice.crush = ReadCrush(*value, SynthJsonReader::Field(path, "crush"), sampleRate);
  }
  if (const json* value = SynthJsonReader::Find(node, "vibrato")) {
    voice.vibrato = ReadVibrato(*value, SynthJsonReader::Field(path, "vibrato"));
  }
  if (const json* value = SynthJsonReader::Find(node, "tremolo")) {
    voice.tremolo = ReadTremolo(*value, SynthJsonReader::Field(path, "tremolo"));
  }
  return voice;
}

EnvelopeDef SynthPatchReader::ReadEnvelope(const json& node, const std::string& path) {
  EnvelopeDef envelope;
  if (!reader_.Object(node, path, {"attack", "decay", "sustain", "hold", "release", "curve"})) return envelope;
  envelope.attack = reader_.Number(node, path, "attack", envelope.attack, 0.0, kLongestTime);
  envelope.decay = reader_.Number(node, path, "decay", envelope.decay, 0.0, kLongestTime);
  envelope.sustain = reader_.Number(node, path, "sustain", envelope.sustain, 0.0, 1.0);
  envelope.hold = reader_.Number(node, path, "hold", envelope.hold, 0.0, kLongestTime);
  envelope.release = reader_.Number(node, path, "release", envelope.release, 0.0, kLongestTime);
  // The curve is an exponent, and at 0 it would hold the level at 1 instead of letting it fall,
  // hence a lower limit above 0.
  envelope.curve = reader_.Number(node, path, "curve", envelope.curve, 0.1, 16.0);
  return envelope;
}

FilterDef SynthPatchReader::ReadFilter(const json& node, const std::string& path, int sampleRate) {
  FilterDef filter;
  if (!reader_.Object(node, path, {"type", "poles", "cutoff", "q"})) return filter;
  filter.type = static_cast<FilterType>(reader_.Choice(node, path, "type", {"lowpass", "highpass", "bandpass"}, 0));
  filter.poles = reader_.Integer(node, path, "poles", filter.poles, 1, 2);
  // SynthFilter's one-pole branch yields either the low-passed state or the input minus it, so it
  // has no band-pass to offer.
  if (filter.poles == 1 && filter.type == FilterType::BandPass) {
    reader_.Fail(SynthJsonReader::Field(path, "poles"), "a band-pass filter has two poles");
  }
  if (const json* value = SynthJsonReader::Find(node, "cutoff")) {
    filter.cutoff = ReadSweep(*value, SynthJsonReader::Field(path, "cutoff"), 10.0, sampleRate / 2.0);
  }
  // SynthFilter divides by twice q, so q must stay above 0.
  filter.q = reader_.Number(node, path, "q", filter.q, 0.1, 20.0);
  return filter;
}

Sweep SynthPatchReader::ReadSweep(const json& node, const std::string& path, double min, double max) {
  Sweep sweep;
  // Anything but an object is taken as a constant, so 440 or "A4" sets both ends; a list or a
  // boolean is reported by Frequency.
  if (!node.is_object()) {
    sweep.start = sweep.end = reader_.Frequency(node, path, min, max);
    return sweep;
  }
  if (!reader_.Object(node, path, {"start", "end", "time", "curve"})) return sweep;
  const json* start = SynthJsonReader::Find(node, "start");
  if (start == nullptr) {
    reader_.Fail(SynthJsonReader::Field(path, "start"), "a sweep needs its start");
    return sweep;
  }
  sweep.start = reader_.Frequency(*start, SynthJsonReader::Field(path, "start"), min, max);
  const json* end = SynthJsonReader::Find(node, "end");
  // Without an end the value stays at its start. Both ends are at least min, 1 Hz for pitch and 10
  // Hz for cutoff, so an exponential sweep does not meet a 0.
  sweep.end = end ? reader_.Frequency(*end, SynthJsonReader::Field(path, "end"), min, max) : sweep.start;
  sweep.time = reader_.Number(node, path, "time", 0.0, 0.0, kLongestTime);
  // Index 0 is "exp", which is also the fallback, so a sweep is exponential unless the file says
  // "linear".
  sweep.exponential = reader_.Choice(node, path, "curve", {"exp", "linear"}, 0) == 0;
  return sweep;
}

CrushDef SynthPatchReader::ReadCrush(const json& node, const std::string& path, int sampleRate) {
  CrushDef crush;
  if (!reader_.Object(node, path, {"bits", "rate"})) return crush;
  crush.bits = reader_.Integer(node, path, "bits", crush.bits, 1, 16);
  // As with the sound's length, the fallback 0 is outside the range: it stands for the clip's own
  // rate and is chosen by leaving the key out.
  crush.rate = reader_.Number(node, path, "rate", crush.rate, 100.0, sampleRate);
  return crush;
}

VibratoDef SynthPatchReader::ReadVibrato(const json& node, const std::string& path) {
  VibratoDef vibrato;
  if (!reader_.Object(node, path, {"rate", "depth", "delay"})) return vibrato;
  vibrato.rate = reader_.Number(node, path, "rate", vibrato.rate, 0.0, 50.0);
  vibrato.depth = reader_.Number(node, path, "depth", vibrato.depth, 0.0, 24.0);
  vibrato.delay = reader_.Number(node, path, "delay", vibrato.delay, 0.0, kLongestTime);
  return vibrato;
}

TremoloDef SynthPatchReader::ReadTremolo(const json& node, const std::string& path) {
  TremoloDef tremolo;
  if (!reader_.Object(node, path, {"rate", "depth", "sharpness"})) return tremolo;
  tremolo.rate = reader_.Number(node, path, "rate", tremolo.rate, 0.0, 100.0);
  tremolo.depth = reader_.Number(node, path, "depth", tremolo.depth, 0.0, 1.0);
  // The lower limit of 1 is the plain wobble, so a file can narrow the swells but not widen them.
  tremolo.sharpness = reader_.Number(node, path, "sharpness", tremolo.sharpness, 1.0, 16.0);
  return tremolo;
}

}  // namespace engine
