/*
 * Turns gameplay moments into analytics calls on the TarnSdk singleton and keeps no state of its
 * own. Events with one number go through DotEvent; those with several members go through
 * DoEventMultiple as one flat list in which each key is followed by its value.
 */
#include "sdk/game_analytics.h"

#include <string>

#include "sdk/tarn_sdk.h"

namespace Tarn {

using namespace std::string_literals;

void GameAnalytics::LevelStart(int level) { TarnSdk::Instance().DotEvent(kLevelStart, "level", level); }

void GameAnalytics::LevelWin(int level) { TarnSdk::Instance().DotEvent(kLevelWin, "level", level); }

void GameAnalytics::LevelFail(int level) { TarnSdk::Instance().DotEvent(kLevelFail, "level", level); }

void GameAnalytics::GunUnlock(const std::string& gunID, int price) {
  TarnSdk::Instance().DoEventMultiple(kGunUnlock, {"gun"s, gunID, "coins"s, price});
}

// Keys and values must stay paired: "g1", step 3 and price 200 become gun, g1, step, 3, coins,
// 200.
void GameAnalytics::GunUpgrade(const std::string& gunID, int step, int price) {
  TarnSdk::Instance().DoEventMultiple(kGunUpgrade, {"gun"s, gunID, "step"s, step, "coins"s, price});
}

void GameAnalytics::ItemBuy(const std::string& item, int price) {
  TarnSdk::Instance().DoEventMultiple(kItemBuy, {"item"s, item, "coins"s, price});
}

void GameAnalytics::FreeCoins(int coins) { TarnSdk::Instance().DotEvent(kFreeCoins, "coins"s, coins); }

}  // namespace Tarn
