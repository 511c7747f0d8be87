/*
 * Registers the camera components by name and holds the view arithmetic they share. A component
 * takes the half width from here, shrinks its bounds by it, and passes the result to
 * ClampViewCentre, so that the edges of the view, not its centre, stay inside the bounds.
 */
#include "player/camera_components.h"

#include "platform/content/component_registry.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "player/back_ground_controller_x.h"
#include "player/camera_controller.h"
#include "player/camera_follow.h"
#include "player/fixed_camera.h"
#include "player/follow_camera.h"

namespace evacgame {

void RegisterCameraComponents(engine::ComponentRegistry& registry) {
  registry.Register<CameraFollow>("CameraFollow")
      .Method("SetDefaultLimit", &CameraFollow::SetDefaultLimit)
      .Method("DoFollowPlayer", &CameraFollow::DoFollowPlayer);
  registry.Register<CameraController>("CameraController");
  registry.Register<FixedCamera>("FixedCamera");
  registry.Register<FollowCamera>("FollowCamera");
  registry.Register<BackGroundControllerX>("BackGroundControllerX");
}

engine::Camera* ViewCamera(const engine::Component& owner) {
  if (auto* own = owner.GetComponent<engine::Camera>()) return own;
  return engine::Camera::main();
}

float ViewHalfWidth(const engine::Component& owner) {
  const engine::Camera* camera = ViewCamera(owner);
  // orthographicSize is half the visible height, so a size of 5 at an aspect of 1.6 gives 8.
  return camera ? camera->orthographicSize * camera->aspect() : 0.0f;
}

float ClampViewCentre(float centre, float low, float high) {
  // Bounds 0 to 10 with a half width of 8 arrive as low 8 and high 2, and the centre becomes 5.
  if (low > high) return (low + high) * 0.5f;
  return engine::Mathf::Clamp(centre, low, high);
}

}  // namespace evacgame
