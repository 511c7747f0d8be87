#pragma once
// HelicopterUI: on the play display, an arrow at the left or right screen edge pointing the
// way to the helicopter while it is shown and away from the middle of the view, until the
// level is lost or won.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class HelicopterUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> helicopterLeft;
  engine::Ref<engine::GameObject> helicopterRight;

  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  /// Points both arrows, or hides them when neither applies.
  void Point(bool left, bool right);
};

}  // namespace evacgame
