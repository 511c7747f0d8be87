/*
 * Keeps the sound settings in the component's own fields and copies them onto a mixer source,
 * which is made only when a permitted play call first needs it. Setters and transport calls look
 * it up through Existing and just skip it when there is none. Play and PlayOneShot pass CanPlay,
 * then Voice, which copies the fields again before the sound starts.
 */
#include "platform/audio/audio_source.h"

#include <string>
#include <utility>

#include "platform/audio/audio_service.h"
#include "platform/audio/mixer_source.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace engine {

AudioSource::~AudioSource() { Release(); }

void AudioSource::SetClip(AssetRef<AudioClip> clip) {
  clip_ = std::move(clip);
  if (MixerSource* voice = Existing()) Apply(*voice);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (MixerSource* voice = Existing()) Apply(*voice);
}

void AudioSource::SetVolume(float volume) {
  volume_ = ClampVolume(volume);
  if (MixerSource* voice = Existing()) Apply(*voice);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (MixerSource* voice = Existing()) Apply(*voice);
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  Voice()->Play();
}

void AudioSource::Pause() {
  if (MixerSource* voice = Existing()) voice->Pause();
}

void AudioSource::UnPause() {
  if (MixerSource* voice = Existing()) voice->UnPause();
}

void AudioSource::Stop() {
  if (MixerSource* voice = Existing()) voice->Stop();
}

bool AudioSource::isPlaying() const {
  const MixerSource* voice = Existing();
  return voice != nullptr && voice->isPlaying();
}

float AudioSource::time() const {
  const MixerSource* voice = Existing();
  return voice != nullptr ? static_cast<float>(voice->time()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (MixerSource* voice = Existing()) voice->SetTime(seconds);
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& clip, float volumeScale) {
  PlayOneShot(clip.shared(), volumeScale);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Error("Audio: PlayOneShot on '" + name() + "' without a clip");
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  // The scale multiplies the source volume at each mix: volume_ 0.8 with volumeScale 0.5 sounds at
  // 0.4, and a later SetVolume still reaches this one-shot.
  Voice()->PlayOneShot(std::move(clip), volumeScale);
}

void AudioSource::Fields(FieldVisitor& visitor) {
  visitor("clip", clip_);
  visitor("loop", loop_);
  visitor("volume", volume_);
  visitor("mute", mute_);
  visitor("playOnAwake", playOnAwake_);
}

void AudioSource::OnEnable() {
  // Without the clip test an empty source would still take a mixer slot, because Voice makes one
  // before MixerSource::Play finds no clip.
  if (playOnAwake_ && clip_) Play();
}

// Stop ends the voices but keeps the mixer source, so switching on again reuses it.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Release(); }

MixerSource* AudioSource::Voice() {
  if (MixerSource* voice = Existing()) {
    // Content may have written the fields directly since the last call.
    Apply(*voice);
    return voice;
  }
  service_ = &AudioService::Current();
  source_ = service_->CreateSource(*this);
  MixerSource* voice = service_->mixer().GetSource(source_);
  Apply(*voice);
  return voice;
}

MixerSource* AudioSource::Existing() const {
  // The lookup compares generations, so an id whose source was destroyed gives nullptr even after
  // its slot is reused.
  return service_ != nullptr ? service_->mixer().GetSource(source_) : nullptr;
}

void AudioSource::Apply(MixerSource& voice) {
  // Only a changed clip is handed over: setting one stops the voice playing it.
  if (voice.clip() != clip_.shared()) voice.SetClip(clip_.shared());
  voice.SetLoop(loop_);
  voice.SetVolume(volume_);
  voice.SetMute(mute_);
}

bool AudioSource::CanPlay(const char* call) const {
  // Not isActiveAndEnabled: a sibling's OnEnable may play this source before its own runs.
  if (enabled() && gameObject()->activeInHierarchy()) return true;
  Log::Warning(std::string("Audio: ") + call + " on '" + name() +
               "' ignored: its AudioSource is disabled or its object inactive");
  return false;
}

// Called by both OnDestroy and the destructor; clearing service_ turns the second call into a
// no-op.
void AudioSource::Release() {
  if (service_ == nullptr) return;
  service_->DestroySource(source_);
  service_ = nullptr;
  source_ = {};
}

}  // namespace engine
