#include "platform/audio/audio_clip_loader.h"

#include <cstdint>
#include <optional>
#include <span>

#include "platform/audio/synth/synth_clip_loader.h"
#include "platform/audio/wav_codec.h"
#include "platform/content/resources.h"

namespace engine {

std::shared_ptr<AudioClip> LoadAudioClip(Resources& resources, const std::string& path) {
  constexpr std::string_view kExtension = ".wav";
  const bool hasExtension = path.ends_with(kExtension);
  const std::optional<std::string> bytes =
      resources.ReadText("resources/" + path + (hasExtension ? "" : std::string(kExtension)));
  // Our sounds are synthesised; a recorded WAV of the same name takes their place.
  if (!bytes) return hasExtension ? nullptr : LoadSynthClip(resources, path);
  // The clip keeps the path content used, so what it reports matches what content names.
  return LoadAudioClip(path, *bytes);
}

std::shared_ptr<AudioClip> LoadAudioClip(const std::string& name, std::string_view bytes) {
  const std::span<const std::uint8_t> raw(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return WavCodec::Decode(name, raw);
}

void RegisterAudioClipLoader(Resources& resources) {
  resources.RegisterLoader<AudioClip>([](Resources& r, const std::string& path) { return LoadAudioClip(r, path); });
}

}  // namespace engine
