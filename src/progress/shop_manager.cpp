/*
 * Keeps the shop's panels and tab pictures in step through a shared index. Awake opens index 0;
 * SwichPanel turns a panel object into its index and hands that to ShowPanel and SetActiveTab.
 * Both switch everything off before switching one on, so neither has to remember what was open.
 */
#include "progress/shop_manager.h"

#include <array>

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"

namespace evacgame {

void ShopManager::Awake() {
  ShowPanel(0);
  SetActiveTab(0);
}

void ShopManager::ShowPanel(size_t index) {
  for (const engine::Ref<engine::GameObject>& panel : shopPanels) engine::SetActiveIfSet(panel, false);
  if (index < shopPanels.size()) engine::SetActiveIfSet(shopPanels[index], true);
}

void ShopManager::SetActiveTab(size_t index) {
  // The order here is what pairs a tab with a panel; a fourth panel, index 3, would open with no
  // tab lit.
  const std::array<engine::Image*, 3> tabs = {upgradeBut.Get(), upgradeWallBtn.Get(), buyCoinBut.Get()};
  for (engine::Image* tab : tabs) {
    if (tab) tab->sprite = buttonInActiveImage;
  }
  if (index < tabs.size() && tabs[index]) tabs[index]->sprite = buttonActiveImage;
}

void ShopManager::SwichPanel(engine::GameObject* obj) {
  for (size_t i = 0; i < shopPanels.size(); ++i) {
    // A null obj is ruled out first, or it would match the first unset entry in shopPanels.
    if (!obj || shopPanels[i].Get() != obj) continue;
    ShowPanel(i);
    SetActiveTab(i);
    break;
  }
  SoundManager::Click();
}

void ShopManager::Fields(engine::FieldVisitor& v) {
  v("shopPanels", shopPanels);
  v("buttonActiveImage", buttonActiveImage);
  v("buttonInActiveImage", buttonInActiveImage);
  v("upgradeBut", upgradeBut);
  v("upgradeWallBtn", upgradeWallBtn);
  v("buyCoinBut", buyCoinBut);
}

}  // namespace evacgame
