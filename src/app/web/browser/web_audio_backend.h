#pragma once
// WebAudioBackend: hands each mixed block to the page, which queues it on its Web Audio
// context. Browsers start sound only after the player's first touch or key; until then the
// page drops the blocks, so the game never waits for sound.
#include "platform/audio/audio_backend.h"

namespace evacapp {

class WebAudioBackend final : public engine::AudioBackend {
 public:
  void Submit(const float* interleaved, size_t frames, int sampleRate) override;
};

}  // namespace evacapp
