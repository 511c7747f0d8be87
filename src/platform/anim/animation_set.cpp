#include "platform/anim/animation_set.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return AnimationSet::kNone;
}

}  // namespace

int AnimationSet::Clip::FrameAt(float seconds) const {
  if (frames.empty()) return -1;
  float local = std::max(seconds, 0.0f);
  if (loop && length > 0.0f) local = std::fmod(local, length);
  // Past its end a clip that does not loop holds its last frame; the clamp also catches a
  // product that rounds up to the frame count at the very end of a pass.
  const double frame = std::floor(static_cast<double>(local) * frameRate);
  const double last = static_cast<double>(frames.size() - 1);
  return static_cast<int>(std::clamp(frame, 0.0, last));
}

int AnimationSet::FindParameter(std::string_view name) const { return IndexByName(parameters, name); }
int AnimationSet::FindClip(std::string_view name) const { return IndexByName(clips, name); }
int AnimationSet::FindState(std::string_view name) const { return IndexByName(states, name); }

const AnimationSet::Clip* AnimationSet::ClipOf(int state) const {
  if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
  const int clip = states[static_cast<size_t>(state)].clip;
  return clip == kNone ? nullptr : &clips[static_cast<size_t>(clip)];
}

}  // namespace engine
