#include "player/camera_controller.h"

#include "core/game_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "player/camera_components.h"

namespace evacgame {

namespace {
constexpr float kWorldUnitsPerPixel = 0.01f;
constexpr int kFirstPointer = 0;

}  // namespace

float CameraController::CameraHalfWidth() const { return ViewHalfWidth(*this); }

void CameraController::Start() {
  if (!ViewCamera(*this)) engine::Log::Error("CameraController: no camera on its object and no main camera");
  StartCoroutine(BeginWorking());
}

engine::Routine CameraController::BeginWorking() {
  co_await engine::NextFrame();
  const engine::Vec3 position = transform()->position();
  beginCamreaPosX = position.x;
  target = {ClampX(position.x), position.y, position.z};
  allowWorking = true;
}

void CameraController::Update() {
  if (!allowWorking) return;
  const float step = engine::Mathf::Clamp01(moveSpeed * engine::Time::fixedDeltaTime());
  transform()->SetPosition(engine::Lerp(transform()->position(), target, step));
  if (GameManager::IsPlaying()) FollowPointer();
}

// A drag lasts only while the pointer is held: a press and its release can fall in one
// frame (a quick tap), and a release can come while play is paused, and neither may leave
// a drag behind for the next press to inherit. A release and a new press in one frame
// begin a fresh drag.
void CameraController::FollowPointer() {
  const engine::InputSystem& input = engine::InputSystem::Current();
  if (isDragging && input.GetMouseButtonUp(kFirstPointer)) isDragging = false;
  if (!isDragging && input.GetMouseButtonDown(kFirstPointer)) {
    isDragging = true;
    beginX = input.mousePosition().x;
    beginCamreaPosX = transform()->position().x;
  }
  if (!input.GetMouseButton(kFirstPointer)) isDragging = false;
  if (!isDragging) return;
  const engine::Vec3 camera = transform()->position();
  const float dragged = (beginX - input.mousePosition().x) * kWorldUnitsPerPixel;
  target = {ClampX(beginCamreaPosX + distanceScale * dragged), camera.y, camera.z};
}

float CameraController::ClampX(float x) const {
  const float halfWidth = CameraHalfWidth();
  return ClampViewCentre(x, limitLeft + halfWidth, limitRight - halfWidth);
}

void CameraController::Fields(engine::FieldVisitor& v) {
  v("limitLeft", limitLeft);
  v("limitRight", limitRight);
  v("moveSpeed", moveSpeed);
  v("distanceScale", distanceScale);
}

}  // namespace evacgame
