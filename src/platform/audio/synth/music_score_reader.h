#pragma once
// MusicScoreReader: a MusicScore from a music file's JSON. The loop is capped at 120 s and at
// what renders in well under a second, so no file can stall a load.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/synth/music_score.h"
#include "platform/audio/synth/synth_json_reader.h"

namespace engine {

class MusicScoreReader {
 public:
  static constexpr double kLongestLoop = 120.0;
  /// Voices times the seconds each sounds, summed over every note of the loop.
  static constexpr double kMostVoiceSeconds = 2000.0;

  explicit MusicScoreReader(SynthJsonReader& reader) : reader_(reader) {}

  /// The music file whose root is "$"; nothing after the reader's fault.
  std::optional<MusicScore> Read(const nlohmann::json& root);

 private:
  using Names = std::vector<std::string>;

  void ReadInstruments(const nlohmann::json& node, MusicScore& score, Names& names);
  void ReadTracks(const nlohmann::json& node, MusicScore& score, const Names& names);
  MusicTrack ReadTrack(const nlohmann::json& node, const std::string& path, const Names& names, double loopBeats);
  /// One pass of the track's notes or hits from beat 0; returns the beats it spans.
  double ReadPattern(const nlohmann::json& node, const std::string& path, double transpose,
                     std::vector<MusicEvent>& events);
  double ReadNotes(std::string_view text, const std::string& path, double step, double beat, double transpose,
                   std::vector<MusicEvent>& events);
  double ReadHits(std::string_view text, const std::string& path, double step, double beat,
                  std::vector<MusicEvent>& events);
  void CheckCost(const MusicScore& score);

  SynthJsonReader& reader_;
};

}  // namespace engine
