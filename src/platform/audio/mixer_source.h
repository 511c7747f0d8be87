#pragma once
// MixerSource: one sound emitter owned by an AudioMixer. It plays a main clip (Play, Pause,
// Stop, loop) and any number of one-shots on top of it, all scaled by its volume and
// silenced, though still advancing, while muted. Keep its MixerSourceId across frames, not a
// pointer: AudioMixer::GetSource turns the id back into the source while it exists.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer_source_id.h"

namespace engine {

class AudioMixer;

/// A volume as sources and the mixer keep it: clamped to [0, 1], with NaN (which compares
/// false both ways, so it would slip through a plain clamp) read as 0.
inline float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

class MixerSource {
 public:
  MixerSource(const MixerSource&) = delete;
  MixerSource& operator=(const MixerSource&) = delete;

  MixerSourceId id() const { return id_; }

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  /// Replacing the clip stops the main voice; one-shots play on.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  bool loop() const { return loop_; }
  /// Takes effect at once, also on a main voice already playing.
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  /// Clamped to [0, 1]; applies at once to the main voice and to every one-shot.
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }

  /// Starts the clip from its beginning, restarting it if it already plays. One-shots are
  /// left alone. Does nothing without a clip.
  void Play();
  /// Holds the main voice and every one-shot where they are.
  void Pause();
  /// Resumes whatever Pause held, from the same position.
  void UnPause();
  /// Ends the main voice and every one-shot; time returns to 0.
  void Stop();
  /// Whether the main voice or any one-shot is sounding (muted counts); false while paused.
  bool isPlaying() const;

  /// Position of the main voice in seconds; 0 when stopped.
  double time() const;
  /// Moves a playing or paused main voice, clamped into its clip; ignored when stopped.
  void SetTime(double seconds);

  /// Plays clip once over whatever the source plays, at volume() * volumeScale (scale clamped
  /// to >= 0). Several one-shots overlap freely. A null clip logs an error.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

 private:
  friend class AudioMixer;

  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    /// In frames of the clip; fractional because the mixer resamples. One-shots count
    /// `played` instead.
    double position = 0.0;
    float volumeScale = 1.0f;
    bool paused = false;
    /// A one-shot's clip as it sounds at the mixer's rate (AudioMixer::ResampledOf), and how
    /// many of its frames have been mixed.
    std::shared_ptr<const std::vector<float>> resampled;
    size_t played = 0;
  };

  MixerSource(AudioMixer& mixer, MixerSourceId id);
  /// out may be nullptr here and below: the voices move on as they would, adding nothing.
  static bool MixVoice(Voice& voice, bool loop, float gain, double step, float* out, size_t frames);
  /// Adds the next frames of a one-shot from its resampled frames; false once it has ended.
  static bool MixResampled(Voice& voice, float gain, float* out, size_t frames);
  /// Every frame a one-shot of clip sounds when read at step clip frames per output frame,
  /// interleaved stereo, each exactly as MixVoice computes it.
  static std::vector<float> Resample(const AudioClip& clip, double step);
  /// Adds this source's voices into out (interleaved stereo) at the mixer's rate; with out
  /// nullptr it only moves them on.
  void Mix(float* out, size_t frames);
  void ReportStart(const AudioClip& clip, float volumeScale, bool oneShot) const;

  AudioMixer* mixer_ = nullptr;
  MixerSourceId id_;
  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool mainActive_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
