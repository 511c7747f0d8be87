#pragma once
// HandDirectionUI: the move-on hint's two hands. Each time the hint comes up they point the
// way from the soldier to the helicopter that ends the level.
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
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
