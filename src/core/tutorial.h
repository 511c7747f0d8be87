#pragma once
// Tutorial: a hint that fades in delayShow seconds after it starts, and goes for good as
// soon as an arrow has been shot (an ArrowProjectile exists in the scene): the player
// has found the control the hint explains.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/canvas_group.h"

namespace evacgame {

class Tutorial : public engine::Behaviour {
 public:
  float delayShow = 3.0f;
  engine::Ref<engine::CanvasGroup> canvasG;

  /// Hides the tutorial for good once an arrow exists; runs every 0.1 s from the start.
  void CheckArrow();
  void ShowHint();

  void Start() override;
  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
