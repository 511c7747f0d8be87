#pragma once
// WavCodec: RIFF/WAVE bytes to clips and back. Reads 8- and 16-bit PCM and 32-bit float, mono or
// stereo, at any sample rate (the mixer resamples); writes 16-bit PCM. The reader treats its
// input as untrusted: every size is checked against the bytes actually present.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

class WavCodec {
 public:
  /// A clip named `name` from the file's bytes, or nullptr after one error line naming the
  /// clip and the fault (truncated file, chunk past the end, unsupported format ...).
  static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::uint8_t> bytes);
  /// The clip as a 16-bit PCM file at its own rate and channel count; samples outside
  /// [-1, 1] are clamped. Empty (after an error line) for a clip too long for a RIFF file.
  static std::vector<std::uint8_t> Encode16(const AudioClip& clip);
};

}  // namespace engine
