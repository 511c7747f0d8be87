/*
 * Ties the two audio component types to the names content uses; content can call four
 * argument-free playback methods on an AudioSource by name, and none on an AudioListener.
 */
#include "platform/audio/audio_components.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/content/component_registry.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource")
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("Stop", &AudioSource::Stop);
  registry.Register<AudioListener>("AudioListener");
}

}  // namespace engine
