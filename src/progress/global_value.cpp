/*
 * Keeps coins, level results, flags, ammunition, boost stocks and chosen guns in PlayerPrefs, one
 * key per value. The reader and writer of a value must spell the same key, and the reader carries
 * the fallback that applies while nothing is stored. Renaming a key therefore cuts existing saves
 * off from their value and brings the fallback back. PrefsKey joins numbered keys, while SlotKey
 * names the carry slots for both isPicked and pickGun.
 */
#include "progress/global_value.h"

#include "platform/prefs/player_prefs.h"
#include "progress/prefs_key.h"

namespace evacgame {

using engine::PlayerPrefs;

namespace {
// These apply only while a key is absent: a balance spent down to 0 reads back as 0, not 200.
constexpr int kCoinsDefault = 200;
constexpr int kDoubleArrowDefault = 3;
constexpr int kTripleArrowDefault = 1;
constexpr int kPoisonDefault = 3;
constexpr int kFreezeDefault = 3;
}  // namespace

int GlobalValue::SavedCoins() { return PlayerPrefs::GetInt("Coins", kCoinsDefault); }
void GlobalValue::SavedCoins(int value) {
  // Raised on every write, not just on gains: a purchase that lowers the balance sets it too.
  isEarnCoin(true);
  PlayerPrefs::SetInt("Coins", value);
}

int GlobalValue::LevelPass() { return PlayerPrefs::GetInt("LevelReached", 0); }
void GlobalValue::LevelPass(int value) { PlayerPrefs::SetInt("LevelReached", value); }

int GlobalValue::LevelStar(int level) { return PlayerPrefs::GetInt(PrefsKey("LevelStars", level), 0); }
void GlobalValue::LevelStar(int level, int stars) { PlayerPrefs::SetInt(PrefsKey("LevelStars", level), stars); }

// An absent key reads 0 and so counts as a new game; any other stored number means false.
bool GlobalValue::isNewGame() { return PlayerPrefs::GetInt("isNewGame", 0) == 0; }
void GlobalValue::isNewGame(bool value) { PlayerPrefs::SetInt("isNewGame", value ? 0 : 1); }

bool GlobalValue::isEarnCoin() { return PlayerPrefs::GetInt("isEarnCoin", 0) == 1; }
void GlobalValue::isEarnCoin(bool value) { PlayerPrefs::SetInt("isEarnCoin", value ? 1 : 0); }

int GlobalValue::lastDayShowNativeAd1() { return PlayerPrefs::GetInt("lastDayShowNativeAd1", 0); }
void GlobalValue::lastDayShowNativeAd1(int value) { PlayerPrefs::SetInt("lastDayShowNativeAd1", value); }
int GlobalValue::lastDayShowNativeAd2() { return PlayerPrefs::GetInt("lastDayShowNativeAd2", 0); }
void GlobalValue::lastDayShowNativeAd2(int value) { PlayerPrefs::SetInt("lastDayShowNativeAd2", value); }
int GlobalValue::lastDayShowNativeAd3() { return PlayerPrefs::GetInt("lastDayShowNativeAd3", 0); }
void GlobalValue::lastDayShowNativeAd3(int value) { PlayerPrefs::SetInt("lastDayShowNativeAd3", value); }

int GlobalValue::GetBullet(int ID, int defaultBullet) {
  return PlayerPrefs::GetInt(PrefsKey("GetBullet", ID), defaultBullet);
}
// Shares the "GetBullet" prefix with the reader, so ID 7 is written and read under "GetBullet7".
void GlobalValue::SetBullet(int ID, int value) { PlayerPrefs::SetInt(PrefsKey("GetBullet", ID), value); }

int GlobalValue::ItemDoubleArrow() { return PlayerPrefs::GetInt("ItemDoubleArrow", kDoubleArrowDefault); }
void GlobalValue::ItemDoubleArrow(int value) { PlayerPrefs::SetInt("ItemDoubleArrow", value); }
int GlobalValue::ItemTripleArrow() { return PlayerPrefs::GetInt("ItemTripleArrow", kTripleArrowDefault); }
void GlobalValue::ItemTripleArrow(int value) { PlayerPrefs::SetInt("ItemTripleArrow", value); }
int GlobalValue::ItemPoison() { return PlayerPrefs::GetInt("ItemPoison", kPoisonDefault); }
void GlobalValue::ItemPoison(int value) { PlayerPrefs::SetInt("ItemPoison", value); }
int GlobalValue::ItemFreeze() { return PlayerPrefs::GetInt("ItemFreeze", kFreezeDefault); }
void GlobalValue::ItemFreeze(int value) { PlayerPrefs::SetInt("ItemFreeze", value); }

std::string GlobalValue::SlotKey(int gunType) {
  switch (gunType) {
    case 0:
      return "GUNTYPEtypeA";
    case 1:
      return "GUNTYPEtypeB";
    default:
      return "GUNTYPE" + std::to_string(gunType);
  }
}

bool GlobalValue::isPicked(int gunType, const std::string& gunID) {
  return PlayerPrefs::GetString(SlotKey(gunType), "") == gunID;
}

// One string per slot makes the choice exclusive: storing a second gun for slot 0 makes isPicked
// false for the first without clearing anything.
void GlobalValue::pickGun(int gunType, const std::string& gunID) { PlayerPrefs::SetString(SlotKey(gunType), gunID); }

}  // namespace evacgame
