#pragma once
// HandDirectionUI: the move-on hint's two hands, which would point towards the helicopter
// that ends the level. Levels have no helicopter yet, so each hint shows both hands as
// content (or the last hint) left them.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class HandDirectionUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> leftHand;
  engine::Ref<engine::GameObject> rightHand;

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
