/*
 * Moves the camera towards the registered player after the frame's other updates. Start copies the
 * default limits into _min and _max, which DoFollowPlayer then shrinks by half the view to find
 * where the centre may go. TempLimitCamera changes the horizontal pair until SetDefaultLimit
 * restores it.
 */
#include "player/camera_follow.h"

#include "core/game_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/render/camera.h"
#include "player/camera_components.h"

namespace evacgame {

namespace {
// Each Awake overwrites this, so with two such cameras the later one to wake is returned.
engine::Ref<CameraFollow> instance;
/// The depth a 2D camera keeps in front of the level.
constexpr float kCameraZ = -10.0f;
}  // namespace

CameraFollow* CameraFollow::Instance() { return instance.Get(); }

void CameraFollow::Awake() { instance = this; }

void CameraFollow::Start() {
  // This replaces whatever _min and _max held, so limits narrowed before Start do not survive it.
  SetDefaultLimit();
  if (!ViewCamera(*this)) engine::Log::Error("CameraFollow: no camera on its object and no main camera");
}

void CameraFollow::LateUpdate() {
  // manualControl stops just this per-frame call; a direct call to DoFollowPlayer still moves the
  // camera.
  if (!manualControl) DoFollowPlayer();
}

void CameraFollow::SetDefaultLimit() {
  _min = {limitLeft, limitDown};
  _max = {limitRight, limitUp};
}

void CameraFollow::TempLimitCamera(float minX, float maxX) {
  _min.x = minX;
  _max.x = maxX;
}

float CameraFollow::CameraHalfWidth() const { return ViewHalfWidth(*this); }

float CameraFollow::HalfHeight() const {
  const engine::Camera* camera = ViewCamera(*this);
  return camera ? camera->orthographicSize : 0.0f;
}

void CameraFollow::DoFollowPlayer() {
  engine::Behaviour* player = GameManager::RegisteredPlayer();
  if (!player) return;
  const engine::Vec2 p = player->transform()->position().xy() + offset;
  const float halfWidth = CameraHalfWidth();
  const float halfHeight = HalfHeight();
  const engine::Vec3 current = transform()->position();
  // Bounds of -5 to 50 and a half width of 8 keep the centre within 3 to 42. An axis that is not
  // followed stays where it is.
  const float x = followX ? ClampViewCentre(p.x, _min.x + halfWidth, _max.x - halfWidth) : current.x;
  const float y = followY ? ClampViewCentre(p.y, _min.y + halfHeight, _max.y - halfHeight) : current.y;
  transform()->SetPosition(engine::Lerp(current, {x, y, kCameraZ}, engine::Mathf::Clamp01(smooth)));
}

void CameraFollow::Fields(engine::FieldVisitor& v) {
  v("followX", followX);
  v("followY", followY);
  v("limitLeft", limitLeft);
  v("limitRight", limitRight);
  v("limitDown", limitDown);
  v("limitUp", limitUp);
  v("smooth", smooth);
  v("offset", offset);
  v("_min", _min);
  v("_max", _max);
  v("manualControl", manualControl);
}

}  // namespace evacgame
