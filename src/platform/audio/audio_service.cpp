#include "platform/audio/audio_service.h"

#include "platform/audio/null_audio_backend.h"
#include "platform/engine/engine.h"
#include "platform/object/game_object.h"

namespace engine {

AudioService::AudioService(Engine& engine, std::unique_ptr<AudioBackend> backend, int sampleRate)
    : engine_(engine), mixer_(sampleRate), backend_(std::move(backend)) {
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioService::~AudioService() { mixer_.SetObserver(nullptr); }

AudioService& AudioService::Current() {
  Engine& engine = Engine::Current();
  if (AudioService* audio = engine.GetService<AudioService>()) return *audio;
  return *engine.AddService(std::make_unique<AudioService>(engine, nullptr));
}

// The mixer reports starts only while someone hears them: a report carries the clip's name,
// a copy a crowd's blows would make many times a frame for no one.
void AudioService::SetObserver(AudioObserver* observer) {
  observer_ = observer;
  mixer_.SetObserver(observer != nullptr ? this : nullptr);
}

MixerSourceId AudioService::CreateSource(Component& owner) {
  const MixerSourceId id = mixer_.CreateSource();
  if (owners_.size() <= id.index) owners_.resize(id.index + 1);
  owners_[id.index] = {id, &owner};
  return id;
}

void AudioService::DestroySource(MixerSourceId id) {
  if (mixer_.GetSource(id) == nullptr) return;
  mixer_.DestroySource(id);
  owners_[id.index] = {};
}

void AudioService::Draw() { mixer_.Render(engine_.clock().unscaledDeltaTime(), *backend_); }

void AudioService::OnPlaybackStarted(const PlaybackStart& start) {
  if (observer_ == nullptr) return;
  PlaybackStart full = start;
  full.frame = engine_.clock().frameCount();
  // The id check keeps a slot reused by a bare mixer source from naming an old owner.
  if (start.source.index < owners_.size() && owners_[start.source.index].source == start.source) {
    if (Component* owner = owners_[start.source.index].component.Get()) {
      full.object = owner->Id();
      full.objectName = owner->name();
    }
  }
  observer_->OnPlaybackStarted(full);
}

}  // namespace engine
