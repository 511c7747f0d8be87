/*
 * Shows the page each non-empty block as a view of the game's own memory.
 */
#include "app/web/browser/web_audio_backend.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

namespace evacapp {
namespace {

// HEAPF32 counts in floats, so the byte address is divided by 4; each frame holds two samples, so
// 512 frames span 1024 floats.
EM_JS(void, evac_audio_submit, (const float* samples, int frames, int rate), {
  if (Module.evacShell) Module.evacShell.audio(HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * 2), rate);
});

}  // namespace

void WebAudioBackend::Submit(const float* interleaved, size_t frames, int sampleRate) {
  if (frames > 0) evac_audio_submit(interleaved, static_cast<int>(frames), sampleRate);
}

}  // namespace evacapp
