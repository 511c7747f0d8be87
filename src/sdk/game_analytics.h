#pragma once
// GameAnalytics: the analytics events the game's screens report, one operation per event, so
// each event's name and members are written in one place, the one its readers look up. Each
// goes through the facade: without a host (or with the layer off) nothing is sent.
//
//   level_start, level_win, level_fail   {"level":N}
//   gun_unlock                           {"gun":ID,"coins":PRICE}
//   gun_upgrade                          {"gun":ID,"step":STEP,"coins":PRICE}
//   item_buy                             {"item":NAME,"coins":PRICE}   (bought in play or the shop)
//   free_coins                           {"coins":REWARD}              (paid after a video)
#include <string>

namespace Tarn {

class GameAnalytics {
 public:
  static constexpr const char* kLevelStart = "level_start";
  static constexpr const char* kLevelWin = "level_win";
  static constexpr const char* kLevelFail = "level_fail";
  static constexpr const char* kGunUnlock = "gun_unlock";
  static constexpr const char* kGunUpgrade = "gun_upgrade";
  static constexpr const char* kItemBuy = "item_buy";
  static constexpr const char* kFreeCoins = "free_coins";

  /// Play of that level number began (its start button).
  static void LevelStart(int level);
  static void LevelWin(int level);
  static void LevelFail(int level);
  /// A gun was paid for; price is what it cost.
  static void GunUnlock(const std::string& gunID, int price);
  /// A gun reached upgrade step `step` for price coins.
  static void GunUpgrade(const std::string& gunID, int step, int price);
  /// A support item was bought with coins during play, or a boost item in the shop.
  static void ItemBuy(const std::string& item, int price);
  /// A rewarded video paid its coins.
  static void FreeCoins(int coins);
};

}  // namespace Tarn
