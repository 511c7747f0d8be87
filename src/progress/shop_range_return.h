#pragma once
// ShopRangeReturn: on the home menu, it brings the player back where the firing range was
// opened from: once after the range's back button, the panels that were open under the
// shop (the map, the gun choice) open again, the shop opens on the tab that holds the
// tried gun's card and that card lights up. Any other visit leaves the menu as it is.
#include <string>
#include <vector>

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
  /// Panels the shop may open over, reopened as they were.
  std::vector<engine::Ref<engine::GameObject>> keptPanels;

  /// Notes which kept panels are open, for the way back from the range.
  void RememberPanels() const;

  void Start() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  void ReopenOn(const std::string& gunID);
  void ReopenPanels() const;
  /// The panel of the shop's that holds the card, or nullptr.
  static engine::GameObject* PanelOf(const ShopManager& manager, const TryGunButton& card);
};

}  // namespace evacgame
