/*
 * Sells boost packs against the saved coin balance. Stock and StoreStock map a kind to its
 * GlobalValue entry, and must be extended together when a kind is added. Buy checks the limits
 * first, then takes the coins, stores the stock, reports the purchase and redraws the card through
 * Refresh, which reads the saved stock again.
 */
#include "progress/shop_boost_item.h"

#include <algorithm>
#include <string>

#include "frontend/main_menu_home_scene.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "progress/global_value.h"
#include "sdk/game_analytics.h"

namespace evacgame {

namespace {
void Tip(const std::string& text) {
  if (MainMenuHomeScene* home = MainMenuHomeScene::Instance()) home->ShowTip(text);
}

void StoreStock(BOOST_ITEM kind, int value) {
  switch (kind) {
    case BOOST_ITEM::DoubleArrow:
      GlobalValue::ItemDoubleArrow(value);
      return;
    case BOOST_ITEM::PoisonArrow:
      GlobalValue::ItemPoison(value);
      return;
    case BOOST_ITEM::FreezeArrow:
      GlobalValue::ItemFreeze(value);
      return;
  }
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->SetText(text);
}
}  // namespace

int ShopBoostItem::Stock(BOOST_ITEM kind) {
  switch (kind) {
    case BOOST_ITEM::DoubleArrow:
      return GlobalValue::ItemDoubleArrow();
    case BOOST_ITEM::PoisonArrow:
      return GlobalValue::ItemPoison();
    case BOOST_ITEM::FreezeArrow:
      return GlobalValue::ItemFreeze();
  }
  return 0;
}

// The stock changes in levels too, so a card reads it again whenever its panel shows.
void ShopBoostItem::OnEnable() { Refresh(); }

void ShopBoostItem::Refresh() const {
  SetText(stockTxt, "x" + std::to_string(Stock(item)));
  SetText(priceTxt, std::to_string(price) + "金币");
}

void ShopBoostItem::Buy() {
  const int stock = Stock(item);
  // Checked before the coins, so a full stock costs nothing and its tip wins when both limits
  // apply.
  if (stock >= maxStock) {
    Tip("已经带满了");
    return;
  }
  if (GlobalValue::SavedCoins() < price) {
    Tip("金币不足");
    return;
  }
  // The balance is at least price here, so the result is not negative: 200 - 150 leaves 50.
  GlobalValue::SavedCoins(GlobalValue::SavedCoins() - price);
  // With 98 in stock and packs of 5, the sum 103 is cut to 99; the saturating add keeps a huge
  // amount from wrapping before the cut.
  StoreStock(item, std::min(engine::Mathf::SaturatingAdd(stock, amount), maxStock));
  Tarn::GameAnalytics::ItemBuy(gameObject()->name(), price);
  if (SoundManager* sound = SoundManager::Instance()) SoundManager::PlaySfx(sound->soundPurchased);
  Refresh();
}

void ShopBoostItem::Fields(engine::FieldVisitor& v) {
  v("item", item);
  v("price", price);
  v("amount", amount);
  v("maxStock", maxStock);
  v("stockTxt", stockTxt);
  v("priceTxt", priceTxt);
}

}  // namespace evacgame
