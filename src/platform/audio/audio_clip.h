#pragma once
// AudioClip: a sound held in memory as interleaved float PCM at its own sample rate. Clips
// are immutable once built and shared (std::shared_ptr<const AudioClip>), so a voice keeps
// its clip alive while it plays even if the asset is unloaded meanwhile.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;
  /// samples are interleaved (L R L R ... for stereo). A channel count other than 1 or 2, or a
  /// sample rate <= 0, logs an error and leaves the clip empty; non-finite samples become 0 and
  /// a trailing partial frame is dropped, both with an error line.
  AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels);

  /// Resource path the clip was loaded from (or the synthesiser's name for it).
  const std::string& name() const { return name_; }
  /// Interleaved samples, frames() * channels() of them.
  std::span<const float> samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  size_t frames() const { return frames_; }
  /// Length in seconds: frames / sample rate.
  double length() const;
  /// Sample of one channel at a frame; callers stay in range.
  float Sample(size_t frame, int channel) const {
    return samples_[frame * static_cast<size_t>(channels_) + static_cast<size_t>(channel)];
  }

 private:
  std::string name_;
  std::vector<float> samples_;
  int sampleRate_ = 48000;
  int channels_ = 1;
  size_t frames_ = 0;
};

}  // namespace engine
