#include "backend/sdl/sdl_audio_backend.h"

#include <SDL.h>

#include <string>

#include "platform/log/log.h"

namespace engine {
namespace {

// More sound queued than this means frames came faster than real time (or the device
// stalled); dropping the surplus keeps sound in step with the picture.
constexpr float kMaxQueuedSeconds = 0.2f;

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(int sampleRate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no sound device, running silent (") + SDL_GetError() + ")");
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    Log::Warning(std::string("audio: no sound device, running silent (") + SDL_GetError() + ")");
    return nullptr;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device, sampleRate));
}

SdlAudioBackend::~SdlAudioBackend() { SDL_CloseAudioDevice(device_); }

void SdlAudioBackend::Submit(const float* interleaved, size_t frames, int sampleRate) {
  if (sampleRate != sampleRate_ || frames == 0) return;
  const Uint32 bytesPerFrame = 2 * sizeof(float);
  const Uint32 limit = static_cast<Uint32>(kMaxQueuedSeconds * static_cast<float>(sampleRate_)) * bytesPerFrame;
  if (SDL_GetQueuedAudioSize(device_) > limit) SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, interleaved, static_cast<Uint32>(frames) * bytesPerFrame);
}

}  // namespace engine
