#pragma once
// GrenadeBtn: the HUD button that buys a grenade, thrown at once by the soldier.
#include "weapons/paid_support_button.h"

namespace evacgame {

class GrenadeBtn : public PaidSupportButton {
 public:
  /// The button's action.
  void ThrowGrenade() { Buy(); }

 protected:
  int PriceOf(const GameMode& mode) const override;
  bool Act() override;
};

}  // namespace evacgame
