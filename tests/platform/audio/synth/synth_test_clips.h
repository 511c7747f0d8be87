#pragma once
// Rendering patch and music text straight to clips, and the measures the synth tests share.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/audio/synth/synth_clip_loader.h"

namespace engine::test {

inline std::shared_ptr<AudioClip> SynthClip(const std::string& json) {
  return LoadSynthClip("Sounds/Test", "resources/Sounds/Test.synth.json", json, false);
}

inline std::shared_ptr<AudioClip> MusicClip(const std::string& json) {
  return LoadSynthClip("Music/Test", "resources/Music/Test.music.json", json, true);
}

inline float Peak(const AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.samples()) peak = std::max(peak, std::abs(s));
  return peak;
}

inline double Mean(const AudioClip& clip) {
  double sum = 0.0;
  for (float s : clip.samples()) sum += s;
  return clip.frames() == 0 ? 0.0 : sum / static_cast<double>(clip.frames());
}

/// Rising zero crossings per second over the frames [begin, end): a tone's frequency.
inline double CrossingRate(const AudioClip& clip, size_t begin, size_t end) {
  int crossings = 0;
  for (size_t i = begin + 1; i < end; ++i) crossings += clip.Sample(i - 1, 0) < 0.0f && clip.Sample(i, 0) >= 0.0f;
  return crossings * clip.sampleRate() / static_cast<double>(end - begin);
}

}  // namespace engine::test
