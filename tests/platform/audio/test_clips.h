#pragma once
// Clips with samples that are easy to predict after mixing.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"

namespace engine::test {

using ClipPtr = std::shared_ptr<const AudioClip>;

inline ClipPtr ConstantClip(std::string name, float value, size_t frames, int rate) {
  return std::make_shared<const AudioClip>(std::move(name), std::vector<float>(frames, value), rate, 1);
}

/// Mono clip whose frame i holds i / frames, so a sample tells the position it came from.
inline ClipPtr RampClip(std::string name, size_t frames, int rate) {
  std::vector<float> samples(frames);
  for (size_t i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / static_cast<float>(frames);
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples), rate, 1);
}

/// Mixes `frames` frames and returns the interleaved stereo output.
inline std::vector<float> MixFrames(AudioMixer& mixer, size_t frames) {
  std::vector<float> out(frames * 2);
  mixer.Mix(out.data(), frames);
  return out;
}

/// The left channel of an interleaved stereo buffer.
inline std::vector<float> Left(const std::vector<float>& stereo) {
  std::vector<float> left(stereo.size() / 2);
  for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
  return left;
}

}  // namespace engine::test
