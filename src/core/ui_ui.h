#pragma once
// UI_UI: the play display's counters — the saved coins, the bullets left in the soldier's
// gun and that gun's icon, written every frame — and its next-gun button. Without a soldier
// holding a gun the gun's counter and icon keep what they show.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace evacgame {

class UI_UI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> gunIcon;
  engine::Ref<engine::Text> bulletLeft;
  engine::Ref<engine::Text> coinTxt;

  /// The next-gun button: GunManager.Instance.NextGun(); nothing without a gun manager.
  void NextGun();

  void Update() override;
  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
