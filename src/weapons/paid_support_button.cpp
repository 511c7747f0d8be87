#include "weapons/paid_support_button.h"

#include "core/game_mode.h"
#include "core/menu_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/ui/text.h"
#include "progress/global_value.h"
#include "sdk/game_analytics.h"

namespace evacgame {

void PaidSupportButton::Start() {
  ReadPrice();
  if (engine::Text* label = priceTxt.Get()) label->SetText(std::to_string(price) + kCoinsUnit);
}

void PaidSupportButton::ReadPrice() {
  if (const GameMode* mode = GameMode::Instance()) price = PriceOf(*mode);
}

void PaidSupportButton::Buy() {
  // A press can come before Start (a script reaching a button not yet shown): the price is
  // read again so that such a press is never free.
  ReadPrice();
  if (GlobalValue::SavedCoins() < price) {
    if (MenuManager* menu = MenuManager::Instance()) menu->ShowTip(kNotEnoughCoins);
    return;
  }
  if (!Act()) return;
  GlobalValue::SavedCoins(GlobalValue::SavedCoins() - price);
  Tarn::GameAnalytics::ItemBuy(gameObject()->name(), price);
}

void PaidSupportButton::Fields(engine::FieldVisitor& v) {
  v("priceTxt", priceTxt);
  v("price", price);
}

}  // namespace evacgame
