/*
 * Times an effect by its clip: Awake keeps the authored scale, then each OnEnable schedules
 * Disable and draws a new look. The authored scale is read just once, because OnEnable overwrites
 * the transform's scale.
 */
#include "frontend/anim_disable_auto.h"

#include "frontend/animation_helper.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/time/random.h"

namespace evacgame {

void AnimDisableAuto::Awake() { oriSize = transform()->localScale(); }

void AnimDisableAuto::OnEnable() {
  // A timer left from an earlier switch-on could otherwise cut the new run short.
  CancelInvoke();
  if (!anim) anim = GetComponent<engine::Animator>();
  // Without an animator or a matching clip the length is 0, so Disable is due with no delay.
  Invoke("Disable", AnimationHelper::getAnimationLength(anim.Get(), clipName));
  // x before y: a replay from the same seed draws the same scales.
  const float x = engine::Random::Range(minScale.x, maxScale.x);
  const float y = engine::Random::Range(minScale.y, maxScale.y);
  transform()->SetLocalScale({x, y, oriSize.z});
  if (SpriteRandom && !RandomSprite.empty()) {
    SpriteRandom->sprite = engine::Random::Pick(RandomSprite);
  }
}

void AnimDisableAuto::Disable() { gameObject()->SetActive(false); }

void AnimDisableAuto::Fields(engine::FieldVisitor& v) {
  v("clipName", clipName);
  v("minScale", minScale);
  v("maxScale", maxScale);
  v("RandomSprite", RandomSprite);
  v("SpriteRandom", SpriteRandom);
}

}  // namespace evacgame
