/*
 * Ties type and method names, given as strings, to the C++ classes of the shop in the registry
 * passed in. Each Register call names one component type, and the Method calls chained on it add
 * the operations offered under that type's name.
 */
#include "progress/shop_components.h"

#include "platform/content/component_registry.h"
#include "platform/object/game_object.h"
#include "progress/choose_item_ui.h"
#include "progress/not_enough_coins.h"
#include "progress/reset_data.h"
#include "progress/reward_adsitem.h"
#include "progress/shop_boost_item.h"
#include "progress/shop_character_upgrade.h"
#include "progress/shop_manager.h"
#include "progress/shop_menu_popup_ui.h"
#include "progress/weapon_chooser.h"

namespace evacgame {

// The compiler does not compare a string with the class or method beside it, so renaming one in
// C++ leaves the registered name as it was.
void RegisterShopComponents(engine::ComponentRegistry& registry) {
  registry.Register<ShopCharacterUpgrade>("ShopCharacterUpgrade")
      .Method("Upgrade", &ShopCharacterUpgrade::Upgrade)
      .Method("UnlockPrice", &ShopCharacterUpgrade::UnlockPrice);
  // The string keeps the method's own spelling. The method takes the panel object as its argument,
  // unlike Upgrade, which takes none.
  registry.Register<ShopManager>("ShopManager").Method("SwichPanel", &ShopManager::SwichPanel);
  // No Method calls, since the class declares no operations of its own.
  registry.Register<ShopMenuPopupUI>("ShopMenuPopupUI");
  registry.Register<ShopBoostItem>("ShopBoostItem").Method("Buy", &ShopBoostItem::Buy);
  registry.Register<ChooseItemUI>("ChooseItemUI")
      .Method("SetGun", &ChooseItemUI::SetGun)
      .Method("OpenShop", &ChooseItemUI::OpenShop);
  registry.Register<WeaponChooser>("WeaponChooser")
      .Method("PlayGame", &WeaponChooser::PlayGame)
      .Method("SetGun", &WeaponChooser::SetGun);
  registry.Register<RewardAdsitem>("RewardAdsitem").Method("WatchVideoAd", &RewardAdsitem::WatchVideoAd);
  registry.Register<NotEnoughCoins>("NotEnoughCoins")
      .Method("ShowUp", &NotEnoughCoins::ShowUp)
      .Method("Close", &NotEnoughCoins::Close);
  registry.Register<ResetData>("ResetData")
      .Method("Reset", &ResetData::Reset)
      .Method("ResetGame", &ResetData::ResetGame);
}

}  // namespace evacgame
