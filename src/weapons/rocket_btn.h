#pragma once
// RocketBtn: the HUD button that buys a rocket strike from the level's rocket manager.
#include "weapons/paid_support_button.h"

namespace evacgame {

class RocketBtn : public PaidSupportButton {
 public:
  /// The button's action.
  void FireRocket() { Buy(); }

 protected:
  int PriceOf(const GameMode& mode) const override;
  bool Act() override;
};

}  // namespace evacgame
