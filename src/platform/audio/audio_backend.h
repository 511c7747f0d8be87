#pragma once
// AudioBackend: where mixed sound goes (a sound card, Web Audio, nothing, a test recorder).
// Push model: AudioMixer::Render hands the backend finished blocks from the frame loop, so
// backends never see sources or clips and the mixer needs no thread of its own.
#include <cstddef>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// One mixed block: frames * 2 interleaved stereo floats in [-1, 1], valid only during the
  /// call. Blocks arrive in order without gaps.
  virtual void Submit(const float* interleaved, size_t frames, int sampleRate) = 0;
  /// Whether anyone hears the blocks. One that does not (no sound device) is handed none:
  /// the mixer then only moves its voices on, so sounds still end when they would.
  virtual bool listens() const { return true; }
};

}  // namespace engine
