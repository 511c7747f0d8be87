#pragma once
// AnimationHelper: two questions about an animator's clips, for timing things to them (an
// effect that switches itself off when its clip ends, the wait before a dead enemy is
// removed).
#include <string_view>

namespace engine {
class Animator;
}

namespace evacgame {

class AnimationHelper {
 public:
  /// Seconds of one pass of the clip named animName in the animator's set; 0 when the
  /// animator has no set or the set no such clip. No animator logs an error and reads 0.
  static float getAnimationLength(const engine::Animator* animator, std::string_view animName);
  /// Seconds played of the current clip of that layer: its length times the current state's
  /// normalised time. An animator has the one layer 0; any other layer, or no animator, logs
  /// an error and reads 0.
  static float getCurrentStateTime(engine::Animator* animator, int layer);
};

}  // namespace evacgame
