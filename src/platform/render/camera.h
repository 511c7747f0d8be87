#pragma once
// Camera: an orthographic view of the world centred on its object's position, showing
// orthographicSize world units above and below the centre, and as much sideways as the
// screen's aspect asks. Rotation of the camera object is ignored.
//
// Points: world in units; viewport from (0, 0) at the bottom left of the view to (1, 1) at
// the top right; screen in pixels of Screen with the origin at the top left and y down, as
// the pointer reports it.
// The z of a viewport or screen point is its distance in front of the camera along the
// world z axis (world z minus the camera's z), so a point converted there and back keeps it.
#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/vec3.h"
#include "platform/object/behaviour.h"
#include "platform/render/render_registry.h"
#include "platform/render/view_transform.h"

namespace engine {

class Camera final : public Behaviour {
 public:
  ~Camera() override;

  /// Half the view height in world units.
  float orthographicSize = 5.0f;
  /// What the screen shows where nothing is drawn.
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

  /// The earliest made camera that is enabled, on an active object tagged "MainCamera";
  /// nullptr when there is none.
  static Camera* main();

  /// Screen width over height.
  float aspect() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

  /// The mapping to DrawList pixels for the current screen.
  ViewTransform view() const;
  std::uint64_t creationSerial() const { return slot_.serial; }

  void Fields(FieldVisitor& visitor) override;
  bool UsesFrameHooks() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderRegistry;
  /// orthographicSize kept away from zero and below, so no conversion divides by it.
  float halfHeight() const;

  RenderSlot slot_;
};

}  // namespace engine
