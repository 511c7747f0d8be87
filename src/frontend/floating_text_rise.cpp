/*
 * Starts two coroutines on each enable: one lifts the label over the whole lifetime, the other
 * waits, fades the group and deactivates the object. They share the start values that Awake
 * records and OnEnable restores.
 */
#include "frontend/floating_text_rise.h"

#include <algorithm>

#include "platform/anim/fade.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"

namespace evacgame {

namespace {

// The label's height on the screen; screen y grows downwards, so rising lowers it.
engine::FadeTarget<float> LabelHeight(engine::UiRect* label) {
  return {label ? label->Id() : engine::ObjectId{},
          [](engine::Object& rect) { return static_cast<engine::UiRect&>(rect).anchoredPosition.y; },
          [](engine::Object& rect, float y) { static_cast<engine::UiRect&>(rect).anchoredPosition.y = y; }};
}

}  // namespace

void FloatingTextRise::Awake() {
  if (label) startPosition = label->anchoredPosition;
  if (group) startAlpha = group->alpha;
}

void FloatingTextRise::OnEnable() {
  // A pooled text comes back where its last life left it.
  if (label) label->anchoredPosition = startPosition;
  if (group) group->alpha = startAlpha;
  StartCoroutine(engine::Fade(LabelHeight(label.Get()), startPosition.y - riseDistance, lifeTime));
  StartCoroutine(FadeAndSwitchOff());
}

engine::Routine FloatingTextRise::FadeAndSwitchOff() {
  // Held at zero or above because std::clamp below needs an upper bound no lower than its lower
  // one.
  const float life = std::max(lifeTime, 0.0f);
  // A fade longer than the life is cut to it: lifeTime 0.3 with fadeTime 0.4 waits 0 s and fades
  // for 0.3 s.
  const float fade = std::clamp(fadeTime, 0.0f, life);
  co_await engine::Seconds(life - fade);
  co_await engine::Fade(engine::FadeTarget<float>::Field(group.Get(), &engine::CanvasGroup::alpha), 0.0f, fade);
  gameObject()->SetActive(false);
}

void FloatingTextRise::Fields(engine::FieldVisitor& v) {
  v("label", label);
  v("group", group);
  v("riseDistance", riseDistance);
  v("lifeTime", lifeTime);
  v("fadeTime", fadeTime);
}

}  // namespace evacgame
