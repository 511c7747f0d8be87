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
  if (const GameMode* mode = GameMode::Instance()) price = PriceOf(*mode);
  if (engine::Text* label = priceTxt.Get()) label->SetText(std::to_string(price) + kCoinsUnit);
}

void PaidSupportButton::Buy() {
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
