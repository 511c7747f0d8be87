// A sound file, both ways the clip loader may take it: as a sound patch, read and rendered
// to its clip, and as a music file, read (a loop renders for far too long to fuzz).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/synth/music_score_reader.h"
#include "platform/audio/synth/synth_clip_loader.h"
#include "platform/content/content_errors.h"
#include "platform/content/json_reader.h"
#include "platform/log/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenced = (engine::Log::SetEchoToStderr(false), true);
  (void)silenced;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LoadSynthClip("Fuzz/Input", "resources/Fuzz/Input.synth.json", text, false);
  std::string error;
  if (std::optional<nlohmann::json> root = engine::JsonReader::Parse(text, error)) {
    engine::ContentErrors errors("resources/Fuzz/Input.music.json");
    engine::SynthJsonReader reader(errors);
    engine::MusicScoreReader(reader).Read(*root);
  }
  return 0;
}
