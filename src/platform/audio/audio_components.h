#pragma once
// Registers the audio components (AudioSource, AudioListener) under their content names,
// with the AudioSource operations content may call by name.
namespace engine {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
