/*
 * Forwards the static sound controls to the current engine's mixer and stores nothing itself; even
 * a read makes the audio service if the engine has none yet.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_service.h"

namespace engine {

float AudioListener::volume() { return AudioService::Current().mixer().volume(); }
void AudioListener::SetVolume(float volume) { AudioService::Current().mixer().SetVolume(volume); }
bool AudioListener::pause() { return AudioService::Current().mixer().paused(); }
void AudioListener::SetPause(bool pause) { AudioService::Current().mixer().SetPaused(pause); }

}  // namespace engine
