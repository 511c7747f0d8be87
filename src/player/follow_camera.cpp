/*
 * Copies the camera's world position on the followed axes in the late update; the object stays
 * where it is while there is no main camera.
 */
#include "player/follow_camera.h"

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"

namespace evacgame {

void FollowCamera::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vec3 eye = camera->transform()->position();
  const engine::Vec3 own = transform()->position();
  transform()->SetPosition({followX ? eye.x : own.x, followY ? eye.y : own.y, 0.0f});
}

void FollowCamera::Fields(engine::FieldVisitor& v) {
  v("followX", followX);
  v("followY", followY);
}

}  // namespace evacgame
