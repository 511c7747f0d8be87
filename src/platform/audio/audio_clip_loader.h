#pragma once
// Loading clips as content assets. A clip's resource path names a file under the
// content's resources folder: "Sounds/Shot" is resources/Sounds/Shot.wav, else the sound
// patch Shot.synth.json, else the music loop Shot.music.json (both synthesised at load,
// see docs/sound.md). Install the
// loader once per Resources; AssetRef<AudioClip> fields and Resources::Load<AudioClip>
// then find clips through it, and Resources caches them.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace engine {

class Resources;

/// The clip at a resource path. A missing file gives nullptr without a log line (the
/// Resources contract: the caller names what is missing); a bad file logs one error line.
std::shared_ptr<AudioClip> LoadAudioClip(Resources& resources, const std::string& path);
/// A clip named `name` decoded from a WAV file's bytes; nullptr after one error line.
std::shared_ptr<AudioClip> LoadAudioClip(const std::string& name, std::string_view bytes);
/// Makes Resources::Load<AudioClip> use LoadAudioClip.
void RegisterAudioClipLoader(Resources& resources);

}  // namespace engine
