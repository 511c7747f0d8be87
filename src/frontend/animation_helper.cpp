/*
 * Reads a clip's length and the playing state's elapsed time from an animator. A missing animator
 * or a wrong layer becomes a logged error and 0, so callers get a usable number without a check of
 * their own.
 */
#include "frontend/animation_helper.h"

#include <string>

#include "platform/anim/animator.h"
#include "platform/log/log.h"

namespace evacgame {

float AnimationHelper::getAnimationLength(const engine::Animator* animator, std::string_view animName) {
  if (!animator) {
    engine::Log::Error("AnimationHelper.getAnimationLength: no animator to read the clip '" + std::string(animName) +
                       "' from");
    return 0.0f;
  }
  return animator->GetClipLength(animName);
}

float AnimationHelper::getCurrentStateTime(engine::Animator* animator, int layer) {
  if (!animator || layer != 0) {
    engine::Log::Error(
        "AnimationHelper.getCurrentStateTime: " +
        (animator ? animator->name() + " has no layer " + std::to_string(layer) : std::string("no animator")));
    return 0.0f;
  }
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
  // A 2 second clip at normalised time 0.25 gives 0.5 seconds.
  return state.length * state.normalizedTime;
}

}  // namespace evacgame
