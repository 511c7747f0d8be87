#pragma once
// The progress the save kill test has a child write: action `seq` is one thing a player does
// that is saved (coins earned, stars won, a gun unlocked and chosen, a gun upgraded), and
// Entries lists what it leaves in the store, in the order the game writes it.
#include <array>
#include <string>
#include <vector>

#include "platform/prefs/prefs_backend.h"

namespace evacgame::test {

struct ProgressAction {
  enum class Kind { Coins, Stars, Gun, Upgrade };

  Kind kind = Kind::Coins;
  int number = 0;   ///< the coin balance, the level, the carry slot or the upgrade step
  int value = 0;    ///< stars, or the upgraded damage
  std::string gun;  ///< the gun's id, for Gun and Upgrade

  static ProgressAction At(int seq) {
    static const std::array<const char*, 3> kGuns = {"Rifle", "Shotgun", "Heavy"};
    const int round = seq / 4;
    const std::string gun = kGuns[static_cast<size_t>(round % 3)];
    switch (seq % 4) {
      case 0:
        return {Kind::Coins, 1000 + seq, 0, ""};
      case 1:
        return {Kind::Stars, 1 + round % 10, 1 + seq % 3, ""};
      case 2:
        return {Kind::Gun, round % 2, 0, gun};
      default:
        return {Kind::Upgrade, round % 5, 10 + seq, gun};
    }
  }

  std::vector<engine::PrefsEntry> Entries() const {
    switch (kind) {
      case Kind::Coins:
        return {{"isEarnCoin", 1}, {"Coins", number}};
      case Kind::Stars:
        return {{"LevelStars" + std::to_string(number), value}};
      case Kind::Gun:
        return {{"isUnlocked" + gun, 1}, {number == 0 ? "GUNTYPEtypeA" : "GUNTYPEtypeB", gun}};
      case Kind::Upgrade:
        return {{gun + "upgradeCurrent", number}, {gun + "UpgradeRangeDamage", value}};
    }
    return {};
  }
};

}  // namespace evacgame::test
