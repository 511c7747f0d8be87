#pragma once
// SdlAudioBackend: plays the engine's mixed blocks on the sound card through SDL's queue.
// No sound device is not an error: Open reports it in one line and the game runs silent.
#include <memory>

#include "platform/audio/audio_backend.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
 public:
  /// A backend on the default device, or nullptr (one line logged) when there is none.
  static std::unique_ptr<SdlAudioBackend> Open(int sampleRate);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void Submit(const float* interleaved, size_t frames, int sampleRate) override;

 private:
  SdlAudioBackend(unsigned device, int sampleRate) : device_(device), sampleRate_(sampleRate) {}

  unsigned device_;
  int sampleRate_;
};

}  // namespace engine
