#pragma once
// ShopManager: the shop window's three tabbed panels (upgrades, the second panel, coins).
// One panel is shown at a time and its tab is highlighted; it opens on the first.
#include <vector>

#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class ShopManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> shopPanels;
  engine::AssetRef<engine::Sprite> buttonActiveImage;
  engine::AssetRef<engine::Sprite> buttonInActiveImage;
  engine::Ref<engine::Image> upgradeBut;      ///< tab of panel 0
  engine::Ref<engine::Image> upgradeWallBtn;  ///< tab of panel 1
  engine::Ref<engine::Image> buyCoinBut;      ///< tab of panel 2

  /// Shows the panel given and highlights its tab; an object that is no panel changes nothing.
  /// Clicks either way.
  void SwichPanel(engine::GameObject* obj);

  void Awake() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  void ShowPanel(size_t index);
  /// Every tab dimmed, then tab index lit; an index past the three tabs lights none.
  void SetActiveTab(size_t index);
};

}  // namespace evacgame
