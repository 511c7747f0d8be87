/*
 * Asks the SDK for a rewarded video and credits coins from its callback, or shows a tip when none
 * is ready.
 */
#include "progress/reward_adsitem.h"

#include "frontend/main_menu_home_scene.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/math/mathf.h"
#include "progress/global_value.h"
#include "sdk/game_analytics.h"
#include "sdk/tarn_sdk.h"

namespace evacgame {

void RewardAdsitem::WatchVideoAd() {
  Tarn::TarnSdk& sdk = Tarn::TarnSdk::Instance();
  if (!sdk.HasVideo()) {
    if (MainMenuHomeScene* home = MainMenuHomeScene::Instance()) home->ShowTip("暂无广告");
    return;
  }
  // Only static faces inside: the answer may come after this button is gone.
  sdk.ShowVideo("FreeGold", [] {
    // The balance is read when the answer comes, so coins gained or spent meanwhile are kept; 200
    // becomes 500, and a sum past the int range stays at its limit.
    GlobalValue::SavedCoins(engine::Mathf::SaturatingAdd(GlobalValue::SavedCoins(), kReward));
    Tarn::GameAnalytics::FreeCoins(kReward);
    if (SoundManager* sound = SoundManager::Instance()) SoundManager::PlaySfx(sound->soundPurchased);
  });
}

void RewardAdsitem::Fields(engine::FieldVisitor& v) {
  v("but", but);
  v("rewardedTxt", rewardedTxt);
}

}  // namespace evacgame
