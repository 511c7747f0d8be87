#pragma once
// HandDirectionUI: the move-on hint's two hands; each time the hint is shown, the one
// pointing towards the helicopter is shown and the other hidden.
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

  /// Without a hub, a soldier or a helicopter both hands keep their state.
  void OnEnable() override;
  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
