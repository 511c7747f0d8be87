/*
 * Starts one timed coroutine at each switch-on, which ends by deactivating or destroying the
 * object.
 */
#include "frontend/auto_destroy.h"

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"

namespace evacgame {

void AutoDestroy::Init(float delay) { destroyAfterTime = delay; }

void AutoDestroy::OnEnable() { StartCoroutine(EndLater()); }

engine::Routine AutoDestroy::EndLater() {
  co_await engine::NextFrame();
  // The time is read here, after the frame's wait; a later Init doesn't change the wait already
  // under way.
  co_await engine::Seconds(destroyAfterTime);
  if (onlyDisactive) {
    gameObject()->SetActive(false);
  } else {
    engine::Destroy(gameObject());
  }
}

void AutoDestroy::Fields(engine::FieldVisitor& v) {
  v("onlyDisactive", onlyDisactive);
  v("destroyAfterTime", destroyAfterTime);
}

}  // namespace evacgame
