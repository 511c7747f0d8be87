/*
 * Converts points between world, viewport and screen space for an orthographic camera, and
 * registers the camera for rendering while it is enabled. The viewport is the middle step:
 * conversions between world and screen go through it. It runs from 0 to 1 with y up, while screen
 * pixels have y down; z carries the depth relative to the camera.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/content/field_visitor.h"
#include "platform/engine/engine.h"
#include "platform/object/game_object.h"
#include "platform/render/screen.h"

namespace engine {

Camera::~Camera() {
  // Covers a camera destroyed while still registered, which would leave a dangling pointer in the
  // registry.
  if (slot_.registry) slot_.registry->Remove(*this);
}

Camera* Camera::main() {
  const RenderRegistry* registry = RenderRegistry::Find(Engine::Current());
  if (!registry) return nullptr;
  Camera* best = nullptr;
  for (Camera* camera : registry->cameras()) {
    if (!camera->CompareTag("MainCamera")) continue;
    // The earliest created tagged camera wins, whatever the registry's order.
    if (!best || camera->creationSerial() < best->creationSerial()) best = camera;
  }
  return best;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

// The floor keeps the divisions by this height finite when orthographicSize is zero or negative.
float Camera::halfHeight() const { return std::max(orthographicSize, 1e-4f); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 eye = transform()->position();
  const float half = halfHeight();
  // With a half height of 5, a point 5 above the camera gives 5 / 10 + 0.5 = 1, the top edge.
  return {(world.x - eye.x) / (2.0f * half * aspect()) + 0.5f, (world.y - eye.y) / (2.0f * half) + 0.5f,
          world.z - eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 eye = transform()->position();
  const float half = halfHeight();
  return {eye.x + (viewport.x - 0.5f) * 2.0f * half * aspect(), eye.y + (viewport.y - 0.5f) * 2.0f * half,
          eye.z + viewport.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  // Flips y: on a 600 pixel high screen, viewport y 0.25 is pixel 450.
  return {viewport.x * static_cast<float>(Screen::width()), (1.0f - viewport.y) * static_cast<float>(Screen::height()),
          viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  return {screen.x / static_cast<float>(Screen::width()), 1.0f - screen.y / static_cast<float>(Screen::height()),
          screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

ViewTransform Camera::view() const {
  const auto height = static_cast<float>(Screen::height());
  // The second value is pixels per world unit: 600 pixels over a half height of 5 gives 60.
  return {transform()->position().xy(), height / (2.0f * halfHeight()), static_cast<float>(Screen::width()), height};
}

void Camera::Fields(FieldVisitor& visitor) {
  visitor("orthographicSize", orthographicSize);
  visitor("backgroundColor", backgroundColor);
}

void Camera::OnEnable() { RenderRegistry::Of(Engine::Current()).Add(*this); }

void Camera::OnDisable() {
  if (slot_.registry) slot_.registry->Remove(*this);
}

}  // namespace engine
