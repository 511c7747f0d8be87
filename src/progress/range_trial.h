#pragma once
// RangeTrial: which gun the firing range puts in the soldier's hands, and the shop card
// (and the home menu's panels under the shop) to come back to. Run-time values only, like GlobalValue's: a trial is
// never saved, and a restarted game opens on its start panel as usual.
#include <string>
#include <vector>

namespace evacgame {

class RangeTrial {
 public:
  RangeTrial() = delete;

  /// The gun on trial (a gunID); empty for the gun the soldier carries anyway.
  static inline std::string gunID;
  /// Its name as the shop shows it.
  static inline std::string gunName;
  /// Which of the home menu's panels kept under the shop were open when the range was
  /// opened (ShopRangeReturn's keptPanels, in order).
  static inline std::vector<bool> homePanels;

  /// A card's try button: this gun, and its card once the range is left.
  static void Begin(const std::string& id, const std::string& name);
  /// The range's back button: the home menu is to open the shop on the gun's card.
  static void ReturnToShop();
  /// The gunID of the card to show, once: the first call after ReturnToShop gives it, every
  /// other call gives "".
  static std::string TakeReturn();

 private:
  static inline bool returning = false;
};

}  // namespace evacgame
