#pragma once
// FixedCamera: makes the main camera show the same width of the world on every screen
// shape, the width the game was designed for (GameMode's resolution at orthographicSize).
// Taller screens see more height. A scene opened without the settings object keeps the
// camera as authored.
#include "platform/object/behaviour.h"

namespace evacgame {

class FixedCamera : public engine::Behaviour {
 public:
  /// Half the visible width, world units; set at start.
  float fixedWidth = 0.0f;
  /// The orthographic size the design resolution was laid out at.
  float orthographicSize = 3.8f;

  void Start() override;
  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
