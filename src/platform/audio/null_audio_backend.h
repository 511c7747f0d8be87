#pragma once
// NullAudioBackend: no one listens (headless runs, machines without sound), so the mixer
// hands it no blocks and only keeps its voices' time.
#include <cstddef>

#include "platform/audio/audio_backend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  void Submit(const float*, size_t, int) override {}
  bool listens() const override { return false; }
};

}  // namespace engine
