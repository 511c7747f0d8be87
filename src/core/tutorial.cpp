/*
 * Runs two timers from Start, a repeating check for an arrow and a single delayed reveal, and the
 * check cancels both once it succeeds.
 */
#include "core/tutorial.h"

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "weapons/arrow_projectile.h"

namespace evacgame {

namespace {
constexpr float kCheckInterval = 0.1f;
}  // namespace

void Tutorial::Start() {
  if (engine::CanvasGroup* group = canvasG.Get()) group->alpha = 0.0f;
  InvokeRepeating("CheckArrow", 0.0f, kCheckInterval);
  Invoke("ShowHint", delayShow);
}

void Tutorial::CheckArrow() {
  if (!engine::FindObjectOfType<ArrowProjectile>()) return;
  CancelInvoke("CheckArrow");
  // An arrow shot 1 s in, with delayShow at 3, drops the pending reveal, so the hint never
  // appears.
  CancelInvoke("ShowHint");
  gameObject()->SetActive(false);
}

void Tutorial::ShowHint() {
  if (engine::CanvasGroup* group = canvasG.Get()) group->alpha = 1.0f;
}

void Tutorial::Fields(engine::FieldVisitor& v) {
  v("delayShow", delayShow);
  v("canvasG", canvasG);
}

}  // namespace evacgame
