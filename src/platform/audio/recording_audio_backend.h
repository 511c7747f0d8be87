#pragma once
// RecordingAudioBackend: a backend and observer for tests. It lists every playback start
// (which clip, on which source, when, how loud) and, when asked, keeps the mixed samples.
// In an engine: pass it to the AudioService as its backend and set it as the service's
// observer. On a bare mixer: mixer.SetObserver(&recorder) and mixer.Render(dt, recorder).
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_observer.h"

namespace engine {

class RecordingAudioBackend final : public AudioBackend, public AudioObserver {
 public:
  void Submit(const float* interleaved, size_t frames, int sampleRate) override;
  void OnPlaybackStarted(const PlaybackStart& start) override;

  /// Every start in the order they happened.
  const std::vector<PlaybackStart>& starts() const { return starts_; }
  /// The starts of one clip, in order.
  std::vector<PlaybackStart> StartsOf(std::string_view clip) const;

  /// Whether submitted samples are kept (off by default: a long run would hold them all).
  void SetKeepSamples(bool keep) { keepSamples_ = keep; }
  /// Interleaved stereo samples submitted while keeping was on.
  const std::vector<float>& samples() const { return samples_; }
  size_t framesSubmitted() const { return framesSubmitted_; }
  /// Rate of the last block submitted; 0 before the first.
  int sampleRate() const { return sampleRate_; }
  void Clear();

 private:
  std::vector<PlaybackStart> starts_;
  std::vector<float> samples_;
  bool keepSamples_ = false;
  size_t framesSubmitted_ = 0;
  int sampleRate_ = 0;
};

}  // namespace engine
