#pragma once
// AudioMixer: owns every MixerSource and mixes them, resampled with linear interpolation, into
// interleaved stereo float at its output rate, scaled by a master volume and clamped to
// [-1, 1]. It has no thread and no clock of its own: time advances only by the frames it
// mixes, so a run replays sample for sample.
//
// Driving it: the frame loop calls Render(realDelta, backend) once per frame (push model).
// An app whose sound device pulls from its own thread may call Mix from that thread instead;
// the mixer is not thread-safe, so that app holds one mutex around Mix and around every
// call the game thread makes into the mixer and its sources.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_observer.h"
#include "platform/audio/mixer_source.h"
#include "platform/audio/mixer_source_id.h"

namespace engine {

class AudioMixer {
 public:
  static constexpr int kDefaultSampleRate = 48000;
  /// Largest block Render submits at once.
  static constexpr size_t kBlockFrames = 1024;
  /// Most one Render call mixes; a longer stall is not made up.
  static constexpr double kMaxRenderSeconds = 0.25;

  /// A rate <= 0 logs an error and falls back to kDefaultSampleRate.
  explicit AudioMixer(int sampleRate = kDefaultSampleRate);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int sampleRate() const { return sampleRate_; }

  /// A new silent source; its id stays valid until DestroySource.
  MixerSourceId CreateSource();
  /// The source behind id, or nullptr once it is destroyed (or for a default id).
  MixerSource* GetSource(MixerSourceId id) { return Find(id); }
  const MixerSource* GetSource(MixerSourceId id) const { return Find(id); }
  /// Silences the source (one-shots included) and frees it at once. Unknown ids are ignored.
  void DestroySource(MixerSourceId id);
  size_t sourceCount() const { return sourceCount_; }

  /// Master volume over every source, clamped to [0, 1].
  float volume() const { return volume_; }
  void SetVolume(float volume);
  /// Global pause (focus loss): output is silent and no voice advances; time runs on.
  bool paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

  /// Seconds of output mixed so far.
  double time() const;
  /// Receives every playback start; not owned, may be nullptr. It must outlive its use.
  void SetObserver(AudioObserver* observer) { observer_ = observer; }
  AudioObserver* observer() const { return observer_; }

  /// Fills out with `frames` interleaved stereo frames (2 * frames floats).
  void Mix(float* out, size_t frames);
  /// Moves every voice on by `frames` output frames exactly as Mix would, making no sound.
  void Advance(size_t frames);
  /// Mixes `seconds` worth of whole frames, carrying the fraction to the next call, and submits
  /// them in blocks of at most kBlockFrames; to a backend that does not listen, it only
  /// advances. Seconds past kMaxRenderSeconds are dropped; negative or non-finite seconds mix
  /// nothing.
  void Render(double seconds, AudioBackend& backend);

  /// The frames a one-shot of clip sounds at step clip frames per output frame
  /// (MixerSource::Resample), made on the clip's first one-shot and kept while it lives.
  std::shared_ptr<const std::vector<float>> ResampledOf(const std::shared_ptr<const AudioClip>& clip, double step);

 private:
  struct Slot {
    std::unique_ptr<MixerSource> source;
    std::uint32_t generation = 1;
  };

  MixerSource* Find(MixerSourceId id) const;

  int sampleRate_ = kDefaultSampleRate;
  float volume_ = 1.0f;
  bool paused_ = false;
  std::uint64_t framesMixed_ = 0;
  double renderedSeconds_ = 0.0;
  std::uint64_t renderedFrames_ = 0;
  AudioObserver* observer_ = nullptr;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  size_t sourceCount_ = 0;
  std::vector<float> block_;
  struct Resampled {
    std::weak_ptr<const AudioClip> clip;  ///< the clip it was made from, to tell a new one at the same address
    std::shared_ptr<const std::vector<float>> frames;
  };
  std::unordered_map<const AudioClip*, Resampled> resampled_;
};

}  // namespace engine
