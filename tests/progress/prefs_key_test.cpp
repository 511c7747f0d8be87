/*
 * Checks that PrefsKey joins two strings, or a string and an int, with nothing between them,
 * including parts too long for its in-place room.
 */
#include "progress/prefs_key.h"

#include <gtest/gtest.h>

#include <string>

namespace evacgame {
namespace {

TEST(PrefsKeyTest, JoinsItsPartsWhateverTheirLength) {
  const std::string longId(150, 'g');  // past the in-place room
  struct Case {
    std::string first;
    std::string second;
    std::string expected;
  };
  const Case cases[] = {
      {"gunID", "pistol", "gunIDpistol"},
      {"pistol", "UpgradeRangeDamage", "pistolUpgradeRangeDamage"},
      {"", "", ""},
      {longId, "UpgradeRangeDamage", longId + "UpgradeRangeDamage"},
  };
  for (const Case& c : cases) EXPECT_EQ(std::string_view(PrefsKey(c.first, c.second)), c.expected);

  EXPECT_EQ(std::string_view(PrefsKey("LevelStars", 12)), "LevelStars12");
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would not be
  // an int literal.
  EXPECT_EQ(std::string_view(PrefsKey("GetBullet", -2147483647 - 1)), "GetBullet-2147483648");
  EXPECT_EQ(std::string_view(PrefsKey(longId, 7)), longId + "7");
}

}  // namespace
}  // namespace evacgame
