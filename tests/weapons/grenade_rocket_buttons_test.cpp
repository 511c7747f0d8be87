/*
 * Presses the grenade and rocket buttons of a real level and compares the saved coins, the tip
 * text and the active objects before and after. Buys() describes both buttons in one table, so the
 * same checks run over each. A press must either charge the price and make one object, or change
 * neither.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "platform/ui/text.h"
#include "weapons/grenade_btn.h"
#include "weapons/grenade_rocket_level.h"
#include "weapons/rocket_btn.h"
#include "weapons/rocket_manager.h"

namespace evacgame {
namespace {

// Each HUD button with what a press of it makes: a thrown grenade or a falling rocket.
struct Buy {
  const char* button;
  // Name under which Active() finds the object that was made.
  const char* made;
  int price;
  // Looks its button up only when called, so a Buy can be listed before anything is pressed.
  std::function<void()> press;
};

class GrenadeRocketButtonsTest : public test::GrenadeRocketLevel {
 protected:
  // The order is relied on below: 0 is the grenade, 1 the rocket. The lambdas hold this fixture
  // and must not outlive it.
  std::vector<Buy> Buys() {
    return {{"GrenadeButton", "Grenade", 50, [this]() { Button<GrenadeBtn>("GrenadeButton")->ThrowGrenade(); }},
            {"RocketButton", "Rocket", 100, [this]() { Button<RocketBtn>("RocketButton")->FireRocket(); }}};
  }
  std::string PriceLabel(const char* button) { return Find(button)->GetComponentInChildren<engine::Text>()->text(); }
};

TEST_F(GrenadeRocketButtonsTest, EachButtonShowsTheSettingsPriceInCoins) {
  EXPECT_EQ(Button<GrenadeBtn>("GrenadeButton")->Price(), 50);
  EXPECT_EQ(Button<RocketBtn>("RocketButton")->Price(), 100);
  EXPECT_EQ(PriceLabel("GrenadeButton"), "50金币");
  EXPECT_EQ(PriceLabel("RocketButton"), "100金币");
}

// Covers the boundary: coins equal to the price are enough.
TEST_F(GrenadeRocketButtonsTest, ExactlyThePriceBuysOneAndLeavesNothing) {
  for (const Buy& buy : Buys()) {
    SCOPED_TRACE(buy.button);
    GlobalValue::SavedCoins(buy.price);
    const size_t before = Active(buy.made).size();
    buy.press();
    EXPECT_EQ(Active(buy.made).size(), before + 1);
    EXPECT_EQ(GlobalValue::SavedCoins(), 0);
    EXPECT_NE(Tip(), PaidSupportButton::kNotEnoughCoins);
  }
}

TEST_F(GrenadeRocketButtonsTest, ShortOfThePriceATipShowsAndNothingIsBoughtOrCharged) {
  for (const Buy& buy : Buys()) {
    SCOPED_TRACE(buy.button);
    // Both rounds expect the same tip, so it is cleared first; otherwise the rocket round could
    // pass on the text left by the grenade round.
    MenuManager::Instance()->TipText->SetText("");
    GlobalValue::SavedCoins(buy.price - 1);
    buy.press();
    EXPECT_TRUE(Active(buy.made).empty());
    EXPECT_EQ(GlobalValue::SavedCoins(), buy.price - 1);
    EXPECT_EQ(Tip(), "金币不足");
  }
}

// 120 coins pay for two grenades at 50 and leave 20, too few for the third.
TEST_F(GrenadeRocketButtonsTest, TwoQuickPressesBuyTwoWhenTheCoinsLast) {
  GlobalValue::SavedCoins(120);
  auto* button = Button<GrenadeBtn>("GrenadeButton");
  button->ThrowGrenade();
  button->ThrowGrenade();
  button->ThrowGrenade();
  EXPECT_EQ(Active("Grenade").size(), 2u);
  EXPECT_EQ(GlobalValue::SavedCoins(), 20);
  EXPECT_EQ(Tip(), "金币不足") << "the third press is refused";
}

TEST_F(GrenadeRocketButtonsTest, APressBeforeTheButtonStartedStillCostsThePrice) {
  engine::GameObject* spare = engine::GameObject::Create("SpareGrenadeButton");
  // Switched off before the component is added, so the button has had no chance to start when it
  // is pressed. The price of 50 must still apply: 60 - 50 = 10.
  spare->SetActive(false);
  auto* button = spare->AddComponent<GrenadeBtn>();
  GlobalValue::SavedCoins(60);
  button->ThrowGrenade();
  EXPECT_EQ(Active("Grenade").size(), 1u);
  EXPECT_EQ(GlobalValue::SavedCoins(), 10);
}

TEST_F(GrenadeRocketButtonsTest, WithNothingToActOnAPressDoesNothingAndChargesNothing) {
  // No rocket manager in the level, then no soldier to throw.
  const std::vector<engine::GameObject*> gone = {RocketManager::Instance()->gameObject(), soldier->gameObject()};
  // Listed in reverse to match the objects in gone: the rocket button loses its manager, then the
  // grenade button its soldier.
  const Buy buys[] = {Buys()[1], Buys()[0]};
  for (size_t i = 0; i < gone.size(); ++i) {
    SCOPED_TRACE(buys[i].button);
    engine::Destroy(gone[i]);
    // The step lets the destruction take effect before the press.
    Step();
    // Enough for either purchase, so a refusal cannot come from a lack of coins.
    GlobalValue::SavedCoins(500);
    buys[i].press();
    EXPECT_TRUE(Active(buys[i].made).empty());
    EXPECT_EQ(GlobalValue::SavedCoins(), 500);
  }
  EXPECT_EQ(RocketManager::Instance(), nullptr);
  EXPECT_EQ(GameManager::RegisteredSoldier(), nullptr);
}

}  // namespace
}  // namespace evacgame
