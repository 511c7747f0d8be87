// The shop's gun cards: what they show for each upgrade level, unlocking and upgrading for
// coins, the tips when coins are short or the gun before is still locked.
#include "progress/shop_character_upgrade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "progress/shop_scene.h"

namespace evacgame {
namespace {

// The card pointer stays null until ShowShop looks it up, so a test opens the shop scene first and
// calls ShowShop again after each load of the scene.
class GunCardTest : public test::ShopSceneTest {
 protected:
  void ShowShop() {
    Home().OpenShop(true);
    card = Get<ShopCharacterUpgrade>("Card A2");
  }
  // Gives one character per dot in the card's order, "o" for the lit sprite and "." for any other,
  // so a gun on level 1 of three steps reads "oo.".
  std::string Dots() const {
    std::string lit;
    for (const engine::Ref<engine::Image>& dot : card->Dots())
      lit += dot->sprite.path() == "Sprites/UI/DotOn" ? "o" : ".";
    return lit;
  }
  bool StepShown() const { return Find("Step A2")->activeSelf(); }

  ShopCharacterUpgrade* card = nullptr;
};

TEST_F(GunCardTest, ACardShowsTheDamageTheNextStepAndALitDotPerLevel) {
  struct Case {
    int stored;  // the stored upgrade level, -1 for none
    std::string damage, step, price, dots;
    bool max;
  };
  // Levels count from 0 and light one dot more than their number: level 1 shows 25 damage, offers
  // 32 for 300 and lights two dots. With nothing stored the card stands on level 0.
  const Case cases[] = {
      {-1, "20", "-> 25", "150", "o..", false},
      {1, "25", "-> 32", "300", "oo.", false},
      {2, "32", "", "MAX", "ooo", true},
      // A stored level with no step reads as -1: step 0 is shown as the next one.
      {3, "20", "-> 20", "0", "...", false},
  };
  OpenShop();
  for (const Case& c : cases) {
    // The wipe keeps one case's level out of the next. The values are written before the scene is
    // loaded, so the new card is built from them.
    engine::PlayerPrefs::DeleteAll();
    if (c.stored >= 0) engine::PlayerPrefs::SetInt("A2upgradeCurrent", c.stored);
    // Damage is stored only for a level that has a step. The case with level 3 stores none and so
    // shows the starting 20.
    if (c.stored >= 0 && c.stored < 3) engine::PlayerPrefs::SetInt("A2UpgradeRangeDamage", std::stoi(c.damage));
    game.Load("Shop");
    ShowShop();
    EXPECT_EQ(TextOf("Damage A2"), c.damage) << c.stored;
    // On the last level the step text is hidden, so only its visibility is checked.
    if (!c.max) {
      EXPECT_EQ(TextOf("Step A2"), c.step) << c.stored;
    }
    EXPECT_EQ(StepShown(), !c.max) << c.stored;
    EXPECT_EQ(TextOf("Price A2"), c.price) << c.stored;
    EXPECT_EQ(Dots(), c.dots) << c.stored;
    EXPECT_EQ(card->IsMax(), c.max) << c.stored;
  }
}

TEST_F(GunCardTest, ALockedCardShowsItsPriceInCoinsAndAnUnlockedOneNoLock) {
  OpenShop();
  ShowShop();
  EXPECT_TRUE(Shown("Locked A2"));
  EXPECT_EQ(TextOf("UnlockPrice A2"), "900金币");
  EXPECT_FALSE(Shown("Locked A1")) << "unlocked by default";
}

TEST_F(GunCardTest, UnlockingNeedsTheWholePriceAndLeavesTheRest) {
  OpenShop();
  ShowShop();
  card->UnlockPrice();
  EXPECT_EQ(Tip(), "金币不足!");
  EXPECT_EQ(GlobalValue::SavedCoins(), 200) << "a fresh install's coins stay";
  EXPECT_FALSE(Gun("A2")->isUnlocked());
  EXPECT_EQ(Plays("Sounds/Unlock"), 0u);

  // Exactly the price is enough: 900 - 900 leaves 0, so the comparison must let equal amounts
  // through.
  GlobalValue::SavedCoins(900);
  card->UnlockPrice();
  EXPECT_EQ(GlobalValue::SavedCoins(), 0);
  EXPECT_TRUE(Gun("A2")->isUnlocked());
  EXPECT_FALSE(Shown("Locked A2"));
  game.Step();
  EXPECT_EQ(Plays("Sounds/Unlock"), 1u);
}

TEST_F(GunCardTest, AGunWhoseRequiredGunIsLockedIsRefusedBeforeTheCoinsAreLookedAt) {
  OpenShop();
  Home().OpenShop(true);
  auto* b2 = Get<ShopCharacterUpgrade>("Card B2");
  // 5000 coins would easily cover the 700 for B2, so the refusal can only come from B1 being
  // locked.
  GlobalValue::SavedCoins(5000);
  b2->UnlockPrice();
  EXPECT_EQ(Tip(), "请先解锁上一档枪械!");
  EXPECT_EQ(GlobalValue::SavedCoins(), 5000);
  Get<ShopCharacterUpgrade>("Card B1")->UnlockPrice();
  b2->UnlockPrice();
  EXPECT_TRUE(Gun("B2")->isUnlocked());
  EXPECT_EQ(GlobalValue::SavedCoins(), 5000 - 500 - 700);
}

TEST_F(GunCardTest, UpgradingPaysEachStepUntilTheLastWithoutLookingAtTheLock) {
  OpenShop();
  ShowShop();
  // A2 is still locked here and the upgrade goes through all the same: 200 - 150 leaves 50.
  card->Upgrade();
  EXPECT_EQ(GlobalValue::SavedCoins(), 50);
  EXPECT_EQ(Gun("A2")->CurrentUpgrade(), 1);
  EXPECT_EQ(Gun("A2")->UpgradeRangeDamage(), 25);
  EXPECT_EQ(TextOf("Step A2"), "-> 32");
  EXPECT_EQ(TextOf("Price A2"), "300");
  EXPECT_EQ(Dots(), "oo.");

  // The next step costs 300 against 50 coins, so nothing changes. This tip has no exclamation
  // mark, unlike the one for a failed unlock.
  card->Upgrade();
  EXPECT_EQ(Tip(), "金币不足");
  EXPECT_EQ(GlobalValue::SavedCoins(), 50);
  EXPECT_EQ(Gun("A2")->CurrentUpgrade(), 1);

  GlobalValue::SavedCoins(300);
  card->Upgrade();
  EXPECT_EQ(GlobalValue::SavedCoins(), 0);
  EXPECT_TRUE(card->IsMax());
  EXPECT_EQ(TextOf("Price A2"), "MAX");
  EXPECT_FALSE(StepShown());
  EXPECT_EQ(Dots(), "ooo");
  // On the last level there is nothing left to buy, so even a rich player keeps every coin and the
  // level stays at 2.
  GlobalValue::SavedCoins(1000);
  card->Upgrade();
  EXPECT_EQ(GlobalValue::SavedCoins(), 1000);
  EXPECT_EQ(Gun("A2")->CurrentUpgrade(), 2);
  game.Step();
  // Four calls to Upgrade but two sounds: the one short of coins and the one past the last step
  // play none.
  EXPECT_EQ(Plays("Sounds/Upgrade"), 2u);
}

TEST_F(GunCardTest, EachStepGetsADotPlacedAfterTheLast) {
  OpenShop();
  ShowShop();
  ASSERT_EQ(card->Dots().size(), 3u);
  const engine::GameObject* holder = Find("Dots A2");
  // The three dots sit at 0, 24 and 48 under the same holder, so the spacing is per index and not
  // from the dot before.
  for (size_t i = 0; i < 3; ++i) {
    const engine::GameObject* dot = card->Dots()[i]->gameObject();
    EXPECT_EQ(dot->transform()->parent(), holder->transform()) << i;
    EXPECT_FLOAT_EQ(dot->GetComponent<engine::UiRect>()->anchoredPosition.x, 24.0f * static_cast<float>(i)) << i;
  }
  EXPECT_EQ(Get<ShopCharacterUpgrade>("Card A1")->Dots().size(), 1u);
}

}  // namespace
}  // namespace evacgame
