/*
 * Fades a full-screen cover by driving its canvas group's alpha from a coroutine. Start looks up
 * the components on its own object; Show and Hide set the starting alpha, and FadeTo eases from
 * there, one step per frame.
 */
#include "core/black_screen_ui.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"

namespace evacgame {

namespace {
engine::Ref<BlackScreenUI> live;

// Flat at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.15625, and t = 0.5 gives 0.5.
float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

BlackScreenUI* BlackScreenUI::instance() { return live.Get(); }

void BlackScreenUI::Start() {
  live = this;
  canvas = gameObject()->GetComponent<engine::CanvasGroup>();
  image = gameObject()->GetComponent<engine::Image>();
  if (!canvas) engine::Log::Error("BlackScreenUI '" + gameObject()->name() + "': no CanvasGroup on its object");
}

void BlackScreenUI::Show(float timer, engine::Color _color) {
  if (engine::Image* cover = image.Get()) cover->color = _color;
  if (engine::CanvasGroup* group = canvas.Get()) group->alpha = 0.0f;
  StartCoroutine(FadeTo(1.0f, timer));
}

void BlackScreenUI::Show(float timer) { Show(timer, engine::Color::Black()); }

void BlackScreenUI::Hide(float timer) {
  if (engine::CanvasGroup* group = canvas.Get()) group->alpha = 1.0f;
  StartCoroutine(FadeTo(0.0f, timer));
}

engine::Routine BlackScreenUI::FadeTo(float target, float duration) {
  engine::CanvasGroup* group = canvas.Get();
  if (!group) co_return;
  const float from = group->alpha;
  // A fade of no length lands on the target at once rather than dividing by zero.
  float t = duration > 0.0f ? 0.0f : 1.0f;
  while (t < 1.0f) {
    group->alpha = from + (target - from) * SmoothStep(t);
    t += engine::Time::deltaTime() / duration;
    co_await engine::NextFrame();
    // The group may be destroyed during the wait, so it is fetched again before the next write.
    group = canvas.Get();
    if (!group) co_return;
  }
  // The loop's last write falls short of the target, so the exact value is set here.
  group->alpha = target;
}

}  // namespace evacgame
