#pragma once
// TryGunButton: a shop card's "try" button. It takes the card's gun, locked or not, to the
// firing range at its stored upgrade; back from the range, the shop opens on this card and
// the card lights up for a moment so the eye finds it again.
#include <string>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"
#include "weapons/gun_type_id.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class TryGunButton : public engine::Behaviour {
 public:
  engine::Ref<GunTypeID> gunID;
  std::string gunName;                        ///< the name the card shows, for the range's board
  engine::Ref<engine::GameObject> highlight;  ///< the card's lit frame, hidden but after a trial
  float highlightSeconds = 2.5f;
  std::string rangeScene = "Range";

  /// Opens the range with this card's gun, behind the home menu's loading panel.
  void Try();
  /// Shows the lit frame for highlightSeconds.
  void Highlight();

  void Awake() override;
  /// A shop closed while the card is lit opens with it unlit next time.
  void OnDisable() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  engine::Routine HideHighlightLater();

  engine::RoutineHandle hiding;
};

}  // namespace evacgame
