#pragma once
// SynthPatchReader: a SynthPatch from a sound file's JSON, or from an instrument inside a music
// file. Sizes are capped, so no file can ask for more than a few seconds of rendering.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/audio/synth/synth_json_reader.h"
#include "platform/audio/synth/synth_patch.h"

namespace engine {

/// The file's "sampleRate": 44100 (the default) or 48000.
int ReadSampleRate(SynthJsonReader& reader, const nlohmann::json& node, const std::string& path);

class SynthPatchReader {
 public:
  static constexpr double kLongestSound = 10.0;
  static constexpr size_t kMostVoices = 16;

  explicit SynthPatchReader(SynthJsonReader& reader) : reader_(reader) {}

  /// A whole sound file (its root is "$"); nothing after the reader's fault.
  std::optional<SynthPatch> ReadSound(const nlohmann::json& root);
  /// A music instrument at path: root pitch, seed and voices; the music gives the rest.
  std::optional<SynthPatch> ReadInstrument(const nlohmann::json& node, const std::string& path, int sampleRate);

 private:
  /// What sounds and instruments both have: seed, root and voices.
  void ReadShared(const nlohmann::json& node, const std::string& path, SynthPatch& patch);
  void ReadVoices(const nlohmann::json& node, const std::string& path, SynthPatch& patch);
  SynthVoiceDef ReadVoice(const nlohmann::json& node, const std::string& path, int sampleRate);
  EnvelopeDef ReadEnvelope(const nlohmann::json& node, const std::string& path);
  FilterDef ReadFilter(const nlohmann::json& node, const std::string& path, int sampleRate);
  /// A constant (Hz or a note name) or an object with start, end, time and curve.
  Sweep ReadSweep(const nlohmann::json& node, const std::string& path, double min, double max);
  CrushDef ReadCrush(const nlohmann::json& node, const std::string& path, int sampleRate);
  VibratoDef ReadVibrato(const nlohmann::json& node, const std::string& path);
  TremoloDef ReadTremolo(const nlohmann::json& node, const std::string& path);
  void CheckLength(const SynthPatch& patch);

  SynthJsonReader& reader_;
};

}  // namespace engine
