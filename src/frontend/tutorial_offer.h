#pragma once
// TutorialOffer: the home menu's word to a new player. The first time the start panel opens
// for a player who has not been offered the tutorial, a callout points at the tutorial
// button; that visit counts as the offer, so later visits leave the player alone. The
// button itself stays for replaying, with a mark once the tutorial has been finished.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class TutorialOffer : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> offerUI;   ///< the callout
  engine::Ref<engine::GameObject> doneMark;  ///< on the button, once finished

  /// The callout's close button.
  void Dismiss();

  void Start() override;
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace evacgame
