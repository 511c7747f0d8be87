/*
 * Draws one gun's shop card and spends saved coins on it. Awake builds the dots and works out
 * isMax; UnlockPrice and Upgrade then check the coins, change the saved state and end in Refresh,
 * which redraws the card from the gun's present values. isMax is kept on the card instead of being
 * asked of the gun at each redraw, so it has to be up to date before Refresh runs.
 */
#include "progress/shop_character_upgrade.h"

#include <string>

#include "frontend/main_menu_home_scene.h"
#include "frontend/sound_manager.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/ui/ui_rect.h"
#include "progress/global_value.h"
#include "sdk/game_analytics.h"

namespace evacgame {

namespace {
void Tip(const std::string& text) {
  if (MainMenuHomeScene* home = MainMenuHomeScene::Instance()) home->ShowTip(text);
}

// Takes a pointer to member, so the clip is read from the manager only once one is known to exist;
// without a manager nothing plays.
void PlaySound(SoundManager::Clip SoundManager::*clip) {
  if (SoundManager* sound = SoundManager::Instance()) SoundManager::PlaySfx(sound->*clip);
}

int StepCount(const GunTypeID& gun) { return static_cast<int>(gun.UpgradeSteps.size()); }

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->SetText(text);
}
}  // namespace

GunTypeID* ShopCharacterUpgrade::Gun() const {
  GunTypeID* gun = gunID.Get();
  if (!gun) engine::Log::Error("ShopCharacterUpgrade '" + gameObject()->name() + "': no gun set");
  return gun;
}

void ShopCharacterUpgrade::Awake() {
  GunTypeID* gun = Gun();
  if (!gun) return;
  MakeDots(*gun);
  // CurrentUpgrade() is an index from 0. With 5 steps, index 3 gives 5 <= 4, so step 4 is still
  // for sale; index 4 gives 5 <= 5, the maximum.
  isMax = StepCount(*gun) <= gun->CurrentUpgrade() + 1;
  Refresh();
}

void ShopCharacterUpgrade::MakeDots(const GunTypeID& gun) {
  upgradeDots.clear();
  engine::GameObject* model = dot.Get();
  if (!model) return;
  upgradeDots.emplace_back(model->GetComponent<engine::Image>());
  engine::GameObject* holder = dotHoder.Get();
  const engine::UiRect* place = model->GetComponent<engine::UiRect>();
  // Starts at 1 because the model itself is dot 0; a gun with one step or none makes no copies.
  for (int i = 1; i < StepCount(gun); ++i) {
    engine::GameObject* copy = engine::Instantiate(model);
    if (holder) copy->transform()->SetParent(holder->transform(), false);
    if (engine::UiRect* rect = copy->GetComponent<engine::UiRect>(); rect && place) {
      rect->anchoredPosition = place->anchoredPosition;
      // Measured from the model, not from the previous copy: at a spacing of 24, dot 2 sits 48 to
      // the right of dot 0.
      rect->anchoredPosition.x += dotSpacing * static_cast<float>(i);
    }
    upgradeDots.emplace_back(copy->GetComponent<engine::Image>());
  }
}

void ShopCharacterUpgrade::Refresh() {
  GunTypeID* gun = Gun();
  if (!gun) return;
  engine::SetActiveIfSet(lockedObj, !gun->isUnlocked());
  SetText(unlockPriceTxt, std::to_string(gun->unlockPrice) + "金币");
  SetText(currentRangeDamage, std::to_string(gun->UpgradeRangeDamage()));
  if (isMax) {
    if (engine::Text* step = upgradeRangeDamageStep.Get()) step->gameObject()->SetActive(false);
    SetText(price, "MAX");
  } else {
    ShowNextStep(*gun);
  }
  // An index turned into a count: at upgrade 2, three dots are lit, 0 to 2.
  const int lit = gun->CurrentUpgrade() + 1;
  for (size_t i = 0; i < upgradeDots.size(); ++i) {
    if (engine::Image* shown = upgradeDots[i].Get())
      shown->sprite = static_cast<int>(i) < lit ? dotImageOn : dotImageOff;
  }
}

void ShopCharacterUpgrade::ShowNextStep(const GunTypeID& gun) const {
  // The index is not checked here, so the caller must have ruled out isMax; at the last step it
  // would point past the end of UpgradeSteps.
  const UpgradeStep& next = gun.UpgradeSteps[static_cast<size_t>(gun.CurrentUpgrade() + 1)];
  SetText(price, std::to_string(next.price));
  SetText(upgradeRangeDamageStep, "-> " + std::to_string(next.damage));
}

void ShopCharacterUpgrade::UnlockPrice() {
  GunTypeID* gun = Gun();
  if (!gun) return;
  // Tested before the coins, so a player who lacks both is told about the missing gun first. An
  // unset NeedGun sets no condition.
  if (GunTypeID* needed = NeedGun.Get(); needed && !needed->isUnlocked()) {
    Tip("请先解锁上一档枪械!");
    return;
  }
  if (GlobalValue::SavedCoins() < gun->unlockPrice) {
    Tip("金币不足!");
    return;
  }
  PlaySound(&SoundManager::soundUnlockGun);
  GlobalValue::SavedCoins(GlobalValue::SavedCoins() - gun->unlockPrice);
  gun->isUnlocked(true);
  Tarn::GameAnalytics::GunUnlock(gun->gunID, gun->unlockPrice);
  Refresh();
}

void ShopCharacterUpgrade::Upgrade() {
  GunTypeID* gun = Gun();
  if (!gun || isMax) return;
  // Read before UpgradeCharacter, so the sum checked, taken and reported is the price of the step
  // being bought. The isMax test above keeps the index in range.
  const int cost = gun->UpgradeSteps[static_cast<size_t>(gun->CurrentUpgrade() + 1)].price;
  if (GlobalValue::SavedCoins() < cost) {
    Tip("金币不足");
    return;
  }
  GlobalValue::SavedCoins(GlobalValue::SavedCoins() - cost);
  PlaySound(&SoundManager::soundUpgrade);
  gun->UpgradeCharacter();
  Tarn::GameAnalytics::GunUpgrade(gun->gunID, gun->CurrentUpgrade(), cost);
  // Has to come before Refresh: with 5 steps and index 4 just reached, a stale false would send
  // Refresh to ShowNextStep for step 5, which does not exist.
  if (StepCount(*gun) <= gun->CurrentUpgrade() + 1) isMax = true;
  Refresh();
}

void ShopCharacterUpgrade::Fields(engine::FieldVisitor& v) {
  v("gunID", gunID);
  v("currentRangeDamage", currentRangeDamage);
  v("upgradeRangeDamageStep", upgradeRangeDamageStep);
  v("price", price);
  v("lockedObj", lockedObj);
  v("unlockPriceTxt", unlockPriceTxt);
  v("dot", dot);
  v("dotHoder", dotHoder);
  v("dotImageOn", dotImageOn);
  v("dotImageOff", dotImageOff);
  v("dotSpacing", dotSpacing);
  v("NeedGun", NeedGun);
}

}  // namespace evacgame
