#pragma once
// NullAudioBackend: drops every block (headless runs, machines without sound). It still
// counts frames so a run can tell how much audio it would have played.
#include <cstddef>

#include "platform/audio/audio_backend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  void Submit(const float*, size_t frames, int) override { framesSubmitted_ += frames; }
  size_t framesSubmitted() const { return framesSubmitted_; }

 private:
  size_t framesSubmitted_ = 0;
};

}  // namespace engine
