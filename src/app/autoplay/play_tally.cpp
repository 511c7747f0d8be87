/*
 * Compares gun stocks and saved coins with their values at the previous look, adding up falls in
 * stock and rises in coins.
 */
#include "app/autoplay/play_tally.h"

#include "progress/global_value.h"
#include "weapons/gun_manager.h"

namespace evacapp {

void PlayTally::Reset() {
  shots_ = 0;
  coins_ = 0;
  stock_.clear();
  Observe();
  // Observe measures coins against the previous look, so a rise from before the reset, say 100 to
  // 120, is dropped here.
  shots_ = 0;
  coins_ = 0;
}

void PlayTally::Observe() {
  const int coins = evacgame::GlobalValue::SavedCoins();
  if (coins > lastCoins_) coins_ += coins - lastCoins_;
  lastCoins_ = coins;
  const evacgame::GunManager* guns = evacgame::GunManager::Instance();
  if (!guns) return;
  for (const auto& carried : guns->listGunPicked) {
    const evacgame::GunTypeID* gun = carried.Get();
    if (!gun) continue;
    const int now = gun->bullet();
    auto [seen, fresh] = stock_.try_emplace(gun->gunID, now);
    if (!fresh && now < seen->second) shots_ += seen->second - now;
    seen->second = now;
  }
}

}  // namespace evacapp
