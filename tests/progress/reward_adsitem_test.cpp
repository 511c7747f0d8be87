// The free-coins button with and without a rewarded video to show.
#include "progress/reward_adsitem.h"

#include <gtest/gtest.h>

#include "progress/shop_scene.h"

namespace evacgame {
namespace {

using FreeCoinsTest = test::ShopSceneTest;

TEST_F(FreeCoinsTest, WithoutAVideoATipSaysSoAndNoCoinsCome) {
  OpenShop();
  // Set before the button is pressed, so the request finds no video and ShowVideo is never called.
  Fake().videoFlag = false;
  Get<RewardAdsitem>("FreeCoins")->WatchVideoAd();
  EXPECT_EQ(Tip(), "暂无广告");
  EXPECT_EQ(Fake().Count("ShowVideo"), 0);
  EXPECT_EQ(GlobalValue::SavedCoins(), 200);
}

TEST_F(FreeCoinsTest, AWatchedVideoPaysOnlyThroughItsSuccessAnswer) {
  OpenShop();
  Get<RewardAdsitem>("FreeCoins")->WatchVideoAd();
  EXPECT_EQ(Fake().Count("ShowVideo"), 1);
  EXPECT_EQ(GlobalValue::SavedCoins(), 200) << "nothing before the host answers";
  // The fake host keeps the callback, so the test decides when the answer comes. Success pays 300:
  // 200 becomes 500.
  Fake().videoResult(true);
  EXPECT_EQ(GlobalValue::SavedCoins(), 500);
  game.Step();
  EXPECT_EQ(Plays("Sounds/Purchase"), 1u);
}

}  // namespace
}  // namespace evacgame
