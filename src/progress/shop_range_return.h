#pragma once
// ShopRangeReturn: on the home menu, it brings the player back where the firing range was
// opened from: once after the range's back button, the shop opens on the panel that holds
// the tried gun's card and that card lights up. Any other visit leaves the menu as it is.
#include <string>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class ShopManager;
class TryGunButton;

class ShopRangeReturn : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> shop;  ///< the shop window, with its ShopManager

  void Start() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  void ReopenOn(const std::string& gunID);
  /// The panel of the shop's that holds the card, or nullptr.
  static engine::GameObject* PanelOf(const ShopManager& manager, const TryGunButton& card);
};

}  // namespace evacgame
