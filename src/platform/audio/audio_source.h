#pragma once
// AudioSource: the component that plays sound for its object. It plays one clip (Play,
// Pause, Stop, loop) and any number of overlapping one-shots, all at its volume times the
// listener's, silent but still running while muted.
//
// Switching the source off (disabling it or its object) stops everything it plays; switching
// it on plays its clip from the start when playOnAwake is set, so a pooled effect sounds
// again each time it is reused.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer_source_id.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"

namespace engine {

class AudioService;
class MixerSource;

class AudioSource final : public Behaviour {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const AssetRef<AudioClip>& clip() const { return clip_; }
  /// A new clip stops the one playing; one-shots play on.
  void SetClip(AssetRef<AudioClip> clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  /// Clamped to [0, 1]; applies at once to everything playing.
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  /// Plays the clip from its start. On a source that is switched off it logs a warning and
  /// does nothing.
  void Play();
  void Pause();
  void UnPause();
  /// Ends the clip and every one-shot.
  void Stop();
  /// Whether the clip or a one-shot is playing; true while muted, false while paused.
  bool isPlaying() const;
  /// Position in the clip in seconds; 0 when stopped.
  float time() const;
  /// Moves the playing or paused clip; ignored when stopped.
  void SetTime(float seconds);

  /// Plays clip once over whatever the source plays, at volume * volumeScale. A missing
  /// clip logs an error.
  void PlayOneShot(const AssetRef<AudioClip>& clip, float volumeScale = 1.0f);
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

  void Fields(FieldVisitor& visitor) override;
  bool UsesFrameHooks() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// The mixer source, made on first use and kept in step with the fields.
  MixerSource* Voice();
  /// The mixer source if one was made; nothing is made to answer a question.
  MixerSource* Existing() const;
  void Apply(MixerSource& voice);
  /// Whether the source may play; warns naming the call when it may not.
  bool CanPlay(const char* call) const;
  void Release();

  AssetRef<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool playOnAwake_ = true;

  AudioService* service_ = nullptr;
  MixerSourceId source_;
};

}  // namespace engine
