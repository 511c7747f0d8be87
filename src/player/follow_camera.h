#pragma once
// FollowCamera: an object that rides along with the main camera on the chosen axes (a sky,
// a screen-fixed prop), placed after the frame's other work so it sees where the camera
// went. Its z becomes 0.
#include "platform/object/behaviour.h"

namespace evacgame {

class FollowCamera : public engine::Behaviour {
 public:
  bool followX = true;
  bool followY = false;

  void LateUpdate() override;
  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
