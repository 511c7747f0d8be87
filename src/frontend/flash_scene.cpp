/*
 * Runs the splash as a countdown in Update: while time remains it drives the notice's alpha, and
 * once it has run out the loading coroutine is started. Login resets the countdown and the started
 * flag, so a later call replays both the notice and the load.
 */
#include "frontend/flash_scene.h"

#include <utility>

#include "frontend/load_progress.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "sdk/tarn_sdk.h"

namespace evacgame {

void FlashScene::Awake() {
  Tarn::TarnSdk::Instance().Login();
  Login();
}

void FlashScene::Login() {
  // Of the 2.5 seconds, 1.5 are at full strength and the last one fades.
  showTime = kNoticeSeconds;
  isLogin = false;
}

// The group saturates its alpha at 1, so the notice stands at full strength until its
// last second and fades through it.
void FlashScene::Update() {
  if (showTime > 0.0f) {
    showTime -= engine::Time::deltaTime();
    if (engine::CanvasGroup* notice = AdviceNodeGroup.Get()) notice->alpha = showTime;
  } else if (!isLogin) {
    // Set as the load starts, so the following frames don't start another.
    isLogin = true;
    StartCoroutine(LoadAsynchronously(sceneLoad));
  }
}

// The name is taken by value because the coroutine still needs it after the first wait, when a
// reference might no longer be valid.
engine::Routine FlashScene::LoadAsynchronously(std::string scene) {
  engine::SetActiveIfSet(LoadingObj, true);
  co_await engine::Seconds(delay);
  co_await LoadProgress::LoadScene({.bar = slider, .percent = progressText, .clamped = false}, std::move(scene));
}

void FlashScene::Fields(engine::FieldVisitor& v) {
  v("sceneLoad", sceneLoad);
  v("delay", delay);
  v("LoadingObj", LoadingObj);
  v("slider", slider);
  v("progressText", progressText);
  v("AdviceNodeGroup", AdviceNodeGroup);
}

}  // namespace evacgame
