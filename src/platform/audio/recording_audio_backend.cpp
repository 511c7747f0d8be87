/*
 * Stores what it is handed in plain vectors and counters for later reading; Clear resets these but
 * leaves the keep-samples setting alone.
 */
#include "platform/audio/recording_audio_backend.h"

namespace engine {

void RecordingAudioBackend::Submit(const float* interleaved, size_t frames, int sampleRate) {
  framesSubmitted_ += frames;
  sampleRate_ = sampleRate;
  // Frames and rate are noted even when samples are not kept. Stereo means two floats a frame, so
  // 256 frames append 512.
  if (keepSamples_) samples_.insert(samples_.end(), interleaved, interleaved + frames * 2);
}

void RecordingAudioBackend::OnPlaybackStarted(const PlaybackStart& start) { starts_.push_back(start); }

std::vector<PlaybackStart> RecordingAudioBackend::StartsOf(std::string_view clip) const {
  std::vector<PlaybackStart> found;
  for (const PlaybackStart& start : starts_) {
    if (start.clip == clip) found.push_back(start);
  }
  return found;
}

void RecordingAudioBackend::Clear() {
  starts_.clear();
  samples_.clear();
  framesSubmitted_ = 0;
  sampleRate_ = 0;
}

}  // namespace engine
