/*
 * Puts the home menu back as it was before a firing-range trial. RememberPanels stores the open
 * state of keptPanels in RangeTrial::homePanels; a later Start that gets a gun id from RangeTrial
 * reopens those panels, then the shop, then the card's tab, and lights the card. The flags are
 * matched to panels by position, so keptPanels needs the same order when they are written and
 * read.
 */
#include "progress/shop_range_return.h"

#include <string>

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "progress/range_trial.h"
#include "progress/shop_manager.h"
#include "progress/try_gun_button.h"

namespace evacgame {

namespace {
TryGunButton* CardOf(const engine::GameObject& shop, const std::string& gunID) {
  for (TryGunButton* card : shop.GetComponentsInChildren<TryGunButton>(true)) {
    // Compared by id text, because a string is what RangeTrial hands back. Cards with no gun are
    // passed over and the first match wins.
    if (card->gunID && card->gunID->gunID == gunID) return card;
  }
  return nullptr;
}
}  // namespace

// At Start, after the home menu's Awake has closed every panel.
void ShopRangeReturn::Start() {
  const std::string gunID = RangeTrial::TakeReturn();
  if (!gunID.empty()) ReopenOn(gunID);
}

void ShopRangeReturn::ReopenOn(const std::string& gunID) {
  engine::GameObject* window = shop.Get();
  if (!window) {
    engine::Log::Error("ShopRangeReturn: no shop set to come back to");
    return;
  }
  ReopenPanels();
  window->SetActive(true);
  TryGunButton* card = CardOf(*window, gunID);
  ShopManager* manager = window->GetComponentInChildren<ShopManager>(true);
  // The window is already open at this point, so a missing card costs only the tab change and the
  // highlight.
  if (!card || !manager) {
    engine::Log::Warning("ShopRangeReturn: the shop has no card for the gun '" + gunID + "'");
    return;
  }
  if (engine::GameObject* panel = PanelOf(*manager, *card)) manager->SwichPanel(panel);
  card->Highlight();
}

void ShopRangeReturn::RememberPanels() const {
  // Emptied first so that flag i belongs to panel i. An unset panel still adds a false for the
  // same reason: open, unset, open is stored as true, false, true.
  RangeTrial::homePanels.clear();
  for (const engine::Ref<engine::GameObject>& panel : keptPanels)
    RangeTrial::homePanels.push_back(panel && panel->activeSelf());
}

void ShopRangeReturn::ReopenPanels() const {
  // Stops at the shorter list, so with no flags stored nothing is reopened. Panels noted as closed
  // are left alone, not closed.
  for (size_t i = 0; i < keptPanels.size() && i < RangeTrial::homePanels.size(); ++i) {
    if (RangeTrial::homePanels[i]) engine::SetActiveIfSet(keptPanels[i], true);
  }
}

engine::GameObject* ShopRangeReturn::PanelOf(const ShopManager& manager, const TryGunButton& card) {
  // Climbs from the card through its parents until an object is one of the shop's panels, so the
  // card may be nested at any depth.
  for (engine::Transform* at = card.transform(); at; at = at->parent()) {
    for (const engine::Ref<engine::GameObject>& panel : manager.shopPanels) {
      if (panel && panel.Get() == at->gameObject()) return panel.Get();
    }
  }
  return nullptr;
}

void ShopRangeReturn::Fields(engine::FieldVisitor& v) {
  v("shop", shop);
  v("keptPanels", keptPanels);
}

}  // namespace evacgame
