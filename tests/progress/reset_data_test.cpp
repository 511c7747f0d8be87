// The two reset buttons and the coins panel.
#include "progress/reset_data.h"

#include <gtest/gtest.h>

#include "platform/prefs/player_prefs.h"
#include "progress/not_enough_coins.h"
#include "progress/shop_scene.h"

namespace evacgame {
namespace {

using ResetsTest = test::ShopSceneTest;

TEST_F(ResetsTest, ResetStartsTheLevelsOverAndKeepsTheRest) {
  GlobalValue::LevelPass(7);
  GlobalValue::SavedCoins(800);
  GlobalValue::LevelStar(2, 3);
  OpenShop();
  Get<ResetData>("Resets")->Reset();
  EXPECT_EQ(GlobalValue::LevelPass(), 0);
  // The stored flag and the accessor read opposite ways here: the store holds 1 while isNewGame()
  // returns false.
  EXPECT_FALSE(GlobalValue::isNewGame());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isNewGame"), 1);
  EXPECT_EQ(GlobalValue::SavedCoins(), 800);
  EXPECT_EQ(GlobalValue::LevelStar(2), 3);
  // The click is looked for only after a frame has run.
  game.Step();
  EXPECT_EQ(Plays("Sounds/Click"), 1u);
}

TEST_F(ResetsTest, ResetGameErasesEverythingAndOpensTheSceneAgain) {
  GlobalValue::SavedCoins(800);
  OpenShop();
  Get<ResetData>("Resets")->ResetGame();
  // Read before any frame runs, so the store is seen just as ResetGame left it.
  EXPECT_EQ(engine::PlayerPrefs::Entries().size(), 0u);
  // Stops once "Resets" is inactive, and after five frames at most, so a reload that never comes
  // can't hang the test.
  for (int frame = 0; frame < 5 && Find("Resets")->activeSelf(); ++frame) game.Step();
  EXPECT_EQ(Scene(), "Shop");
  // The saved 800 is gone and the balance reads as the starting 200.
  EXPECT_EQ(GlobalValue::SavedCoins(), 200);
}

TEST_F(ResetsTest, TheCoinsPanelIsHiddenUntilAskedFor) {
  OpenShop();
  EXPECT_FALSE(Shown("NotEnoughPanel"));
  NotEnoughCoins::Instance()->ShowUp();
  EXPECT_TRUE(Shown("NotEnoughPanel"));
  NotEnoughCoins::Instance()->Close();
  EXPECT_FALSE(Shown("NotEnoughPanel"));
}

}  // namespace
}  // namespace evacgame
