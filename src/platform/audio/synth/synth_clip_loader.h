#pragma once
// Clips synthesised at load: "Sounds/Shot" is resources/Sounds/Shot.synth.json (a sound patch)
// or, failing that, resources/Sounds/Shot.music.json (a music loop). docs/sound.md describes
// both formats.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace engine {

class Resources;

/// The clip rendered from the patch or music file at a resource path. Neither file: nullptr
/// without a log line. A bad file: nullptr after one error line naming it and the JSON path.
std::shared_ptr<AudioClip> LoadSynthClip(Resources& resources, const std::string& path);
/// A clip named `name` rendered from a patch (music false) or music file's text; errors name
/// `file`.
std::shared_ptr<AudioClip> LoadSynthClip(const std::string& name, const std::string& file, std::string_view text,
                                         bool music);

}  // namespace engine
