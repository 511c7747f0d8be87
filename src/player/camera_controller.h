#pragma once
// CameraController: a camera the user drags sideways with the first pointer (mouse or
// touch) while the level is played; dragging left moves the view right. The camera eases
// towards where the drag asks, its view held inside [limitLeft, limitRight]. Sits on the
// camera object and moves it; the bounds are sized by the view of ViewCamera.
#include "platform/math/vec3.h"
#include "platform/object/behaviour.h"
#include "platform/routine/routine.h"

namespace evacgame {

class CameraController : public engine::Behaviour {
 public:
  /// Horizontal bounds of the visible area, world units.
  float limitLeft = -6.0f;
  float limitRight = 1000.0f;
  /// Per-frame easing towards the target, scaled by the fixed step length.
  float moveSpeed = 2.0f;
  /// World units moved per 100 pixels dragged.
  float distanceScale = 1.0f;

  /// Half the visible width, world units; 0 without a camera.
  float CameraHalfWidth() const;

  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  /// Waits a frame so that the view is sized (FixedCamera) before the bounds are read.
  engine::Routine BeginWorking();
  void FollowPointer();
  float ClampX(float x) const;

  float beginX = 0.0f;  ///< pointer x at drag start, screen pixels
  float beginCamreaPosX = 0.0f;
  bool isDragging = false;
  engine::Vec3 target;
  bool allowWorking = false;
};

}  // namespace evacgame
