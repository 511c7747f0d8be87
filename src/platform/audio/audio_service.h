#pragma once
// AudioService: the engine's sound. It owns the mixer and the backend; at frame step 8
// (Draw) it mixes as much sound as the frame took in real time and hands it to the backend,
// so sound keeps pace with the wall clock whatever the time scale.
//
// AudioSource components make their mixer sources here. Playback starts go to the observer
// with the engine frame and the playing object filled in.
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_observer.h"
#include "platform/engine/engine_service.h"
#include "platform/object/ref.h"

namespace engine {

class Component;
class Engine;

class AudioService final : public EngineService, private AudioObserver {
 public:
  /// A null backend drops the sound (NullAudioBackend).
  AudioService(Engine& engine, std::unique_ptr<AudioBackend> backend, int sampleRate = AudioMixer::kDefaultSampleRate);
  ~AudioService() override;
  /// The audio of the current engine; made with a NullAudioBackend on first use.
  static AudioService& Current();

  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }
  AudioBackend& backend() { return *backend_; }
  /// Receives every playback start; not owned, may be nullptr. It must outlive its use.
  void SetObserver(AudioObserver* observer);

  /// A mixer source played by owner (an AudioSource); freed by DestroySource.
  MixerSourceId CreateSource(Component& owner);
  void DestroySource(MixerSourceId id);

  void Draw() override;

 private:
  void OnPlaybackStarted(const PlaybackStart& start) override;

  Engine& engine_;
  AudioMixer mixer_;
  std::unique_ptr<AudioBackend> backend_;
  AudioObserver* observer_ = nullptr;
  struct Owner {
    MixerSourceId source;
    Ref<Component> component;
  };

  /// The component behind each mixer slot, indexed by MixerSourceId::index.
  std::vector<Owner> owners_;
};

}  // namespace engine
