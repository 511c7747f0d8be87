/*
 * Polls the main camera's x on a repeating timer and compares it with the last one seen to decide
 * whether a hint object is shown. Awake removes the component if the hint was dismissed earlier;
 * otherwise Start takes the first position and time, which CheckCameraIdle then keeps up to date.
 */
#include "frontend/helper_swipe.h"

#include "core/game_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace evacgame {

namespace {
constexpr float kFirstCheck = 5.0f;
constexpr float kCheckInterval = 0.1f;

}  // namespace

void Helper_Swipe::Awake() {
  if (engine::PlayerPrefs::GetInt(kDontShowAgainKey, 0) != 1) return;
  HideHelper();
  engine::Destroy(this);
}

void Helper_Swipe::Start() {
  HideHelper();
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Error("Helper_Swipe: the scene has no main camera to watch; the move-on hint stays hidden");
    return;
  }
  cameraMain = camera->transform();
  cameraLastPos = cameraMain->position().x;
  lastMoveTime = engine::Time::time();
  InvokeRepeating("CheckCameraIdle", kFirstCheck, kCheckInterval);
}

void Helper_Swipe::CheckCameraIdle() {
  // Leaving play hides the hint but keeps lastMoveTime and isShown, so time spent here still
  // counts as idle if x has not changed.
  if (!GameManager::IsPlaying() || !cameraMain) {
    HideHelper();
    return;
  }
  const float x = cameraMain->position().x;
  // Compared exactly, so the smallest change of x counts as a move, while a purely vertical one
  // does not.
  if (x == cameraLastPos) {
    if (engine::Time::HasElapsed(lastMoveTime, showHelperIfCameraIdle)) {
      if (!isShown && helperObj) helperObj->SetActive(true);
      isShown = true;
    }
    return;
  }
  cameraLastPos = x;
  lastMoveTime = engine::Time::time();
  HideHelper();
}

void Helper_Swipe::DontShowAgain() {
  engine::PlayerPrefs::SetInt(kDontShowAgainKey, 1);
  HideHelper();
  engine::Destroy(this);
}

void Helper_Swipe::HideHelper() { engine::SetActiveIfSet(helperObj, false); }

void Helper_Swipe::Fields(engine::FieldVisitor& v) {
  v("showHelperIfCameraIdle", showHelperIfCameraIdle);
  v("helperObj", helperObj);
}

}  // namespace evacgame
