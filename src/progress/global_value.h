#pragma once
// GlobalValue: the player's progress, class-wide only. Run-time values live for one run of
// the program; persisted values read or write the preferences store on every access, with
// no cache, under fixed keys (a key with a level or id appends it in plain decimal).
#include <string>

namespace evacgame {

class GlobalValue {
 public:
  GlobalValue() = delete;

  // Run-time values, back to these at every program start.
  static inline bool isFirstOpenMainMenu = true;
  static inline int worldPlaying = 1;
  static inline int levelPlaying = 1;
  static inline std::string WorldReached = "WorldReached";
  static inline bool isSound = true;
  static inline bool isMusic = true;

  /// "Coins", default 200. Writing first sets isEarnCoin, then stores the balance.
  static int SavedCoins();
  static void SavedCoins(int value);
  /// "LevelReached": the highest finished level, 0 for none.
  static int LevelPass();
  static void LevelPass(int value);
  /// "LevelStars" + level, default 0.
  static int LevelStar(int level);
  static void LevelStar(int level, int stars);
  /// "isNewGame", stored inverted: 0 (the default) means true.
  static bool isNewGame();
  static void isNewGame(bool value);
  /// "isEarnCoin": 1 means true, default false.
  static bool isEarnCoin();
  static void isEarnCoin(bool value);
  static int lastDayShowNativeAd1();
  static void lastDayShowNativeAd1(int value);
  static int lastDayShowNativeAd2();
  static void lastDayShowNativeAd2(int value);
  static int lastDayShowNativeAd3();
  static void lastDayShowNativeAd3(int value);
  /// "GetBullet" + ID, with the caller's default.
  static int GetBullet(int ID, int defaultBullet);
  static void SetBullet(int ID, int value);
  /// Boost item stocks: defaults 3, 1, 3 and 3.
  static int ItemDoubleArrow();
  static void ItemDoubleArrow(int value);
  static int ItemTripleArrow();
  static void ItemTripleArrow(int value);
  static int ItemPoison();
  static void ItemPoison(int value);
  static int ItemFreeze();
  static void ItemFreeze(int value);

  /// Whether the gun is the one chosen for its carry slot: the string under "GUNTYPE" +
  /// the slot's name ("typeA", "typeB") equals its gunID exactly. Takes a gun record
  /// (GunTypeID); only its gunType and gunID are read.
  template <class Gun>
  static bool isPicked(const Gun& gun) {
    return isPicked(static_cast<int>(gun.gunType), gun.gunID);
  }
  /// Makes the gun the choice of its carry slot, replacing the earlier one.
  template <class Gun>
  static void pickGun(const Gun& gun) {
    pickGun(static_cast<int>(gun.gunType), gun.gunID);
  }
  static bool isPicked(int gunType, const std::string& gunID);
  static void pickGun(int gunType, const std::string& gunID);
  /// The store key of a carry slot: "GUNTYPEtypeA" for 0, "GUNTYPEtypeB" for 1; another
  /// value is written as its number, as an enumeration without a member name prints.
  static std::string SlotKey(int gunType);
};

}  // namespace evacgame
