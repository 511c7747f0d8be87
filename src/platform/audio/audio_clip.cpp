/*
 * Checks decoded samples before they become a clip: unusable formats are refused with a log line,
 * while smaller damage is repaired and logged.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>
#include <utility>

#include "platform/log/log.h"

namespace engine {
namespace {

bool ReplaceNonFinite(std::vector<float>& samples) {
  bool replaced = false;
  for (float& s : samples) {
    if (!std::isfinite(s)) {
      s = 0.0f;
      replaced = true;
    }
  }
  return replaced;
}

}  // namespace

// The channel check comes first because later steps divide by the count. A refused clip keeps its
// name but takes none of the samples.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)) {
  if (channels != 1 && channels != 2) {
    Log::Error("Audio: clip '" + name_ + "' has " + std::to_string(channels) +
               " channels; only mono and stereo are supported");
    return;
  }
  if (sampleRate <= 0) {
    Log::Error("Audio: clip '" + name_ + "' has sample rate " + std::to_string(sampleRate));
    return;
  }
  if (samples.size() % static_cast<size_t>(channels) != 0) {
    Log::Error("Audio: clip '" + name_ + "' ends in a partial frame; it is dropped");
    // Five stereo samples lose the last one, leaving two whole frames.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
  }
  // A NaN would poison every voice it is mixed with, so it never enters a clip.
  if (ReplaceNonFinite(samples)) {
    Log::Error("Audio: clip '" + name_ + "' holds non-finite samples; they are silenced");
  }
  samples_ = std::move(samples);
  sampleRate_ = sampleRate;
  channels_ = channels;
  // Counted from samples_, since the parameter has been moved from.
  frames_ = samples_.size() / static_cast<size_t>(channels);
}

double AudioClip::length() const { return static_cast<double>(frames_) / static_cast<double>(sampleRate_); }

}  // namespace engine
