#pragma once
// PaidSupportButton: the HUD button of a support weapon bought with coins during play. It
// shows its price ("50金币") and, when pressed, refuses with a tip while the coins fall
// short; otherwise it performs its weapon's action, then takes the price from the saved
// coins. An action with nothing to act on (no soldier, no rocket manager) charges nothing.
#include <string>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace evacgame {

class GameMode;

class PaidSupportButton : public engine::Behaviour {
 public:
  static constexpr const char* kCoinsUnit = "金币";
  static constexpr const char* kNotEnoughCoins = "金币不足";

  engine::Ref<engine::Text> priceTxt;

  int Price() const { return price; }

  void Start() override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  /// This button's price among the game mode's settings.
  virtual int PriceOf(const GameMode& mode) const = 0;
  /// Performs the bought action; false when there was nothing to act on.
  virtual bool Act() = 0;
  /// The press: refusal, or the action and its charge.
  void Buy();

 private:
  void ReadPrice();

  int price = 0;  ///< stays 0 without a game mode object
};

}  // namespace evacgame
