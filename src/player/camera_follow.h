#pragma once
// CameraFollow: the level's camera keeps the soldier in view, its visible area held inside
// a rectangle of the level. While a wave is fought the rectangle's horizontal range can be
// narrowed (TempLimitCamera) and released again (SetDefaultLimit). Sits on the camera
// object and moves it; the bounds are sized by the view of ViewCamera.
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"

namespace evacgame {

class CameraFollow : public engine::Behaviour {
 public:
  /// The level's following camera; nullptr when the scene has none.
  static CameraFollow* Instance();

  bool followX = true;
  bool followY = false;
  /// Default bounds of the visible area, world units.
  float limitLeft = -5.0f;
  float limitRight = 50.0f;
  float limitDown = -3.0f;
  float limitUp = 5.0f;
  /// Fraction of the remaining distance covered per frame; 1 snaps.
  float smooth = 1.0f;
  /// Added to the soldier's position.
  engine::Vec2 offset;
  /// The bounds in force: lower left and upper right of the visible area.
  engine::Vec2 _min;
  engine::Vec2 _max;
  /// Set by content for levels whose camera is moved by other means.
  bool manualControl = false;

  void SetDefaultLimit();
  /// Narrows the horizontal bounds; the vertical ones stay.
  void TempLimitCamera(float minX, float maxX);
  /// One step towards the soldier; nothing without a hub or a soldier.
  void DoFollowPlayer();
  /// Half the visible width, world units; 0 without a camera.
  float CameraHalfWidth() const;

  void Awake() override;
  void Start() override;
  /// After every other frame hook, so it sees where the soldier ended the frame.
  void LateUpdate() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  float HalfHeight() const;
};

}  // namespace evacgame
