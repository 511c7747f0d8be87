// The boost panel of the play display: spending items, the boosts' timers, the exclusion of
// the poison and freeze arrows, the panel's closing by itself, and the boosts on the shots.
#include <gtest/gtest.h>

#include <string>

#include "platform/object/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/player_controller.h"
#include "player/player_level.h"
#include "progress/global_value.h"
#include "weapons/boost_item_ui.h"
#include "weapons/zone_level.h"

namespace evacgame::test {
namespace {

// Works on the panel of a real level. The saved stock, the labels and the buttons are checked
// together, since a use must change all three.
class BoostItemUITest : public ZoneLevel {
 protected:
  void SetUp() override {
    ZoneLevel::SetUp();
    Step(62);
    panel = BoostItemUI::Instance();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use panel
    // without checking it.
    ASSERT_TRUE(panel);
  }
  // A single freeze item, against three of each other kind, so that one use empties that stock and
  // shows the button staying off after its timer.
  void BeforeLevel() override { GlobalValue::ItemFreeze(1); }

  static bool Usable(const BoostItemUI::Boost& boost) { return boost.button->interactable; }
  static bool Running(const BoostItemUI::Boost& boost) { return boost.icon->activeSelf(); }

  BoostItemUI* panel = nullptr;
};

TEST_F(BoostItemUITest, TheButtonsShowTheSavedItemsAndNothingRuns) {
  EXPECT_EQ(panel->doubleArrow.remainTxt->text(), "x3");
  EXPECT_EQ(panel->freezeArrow.remainTxt->text(), "x1");
  EXPECT_TRUE(Usable(panel->doubleArrow));
  EXPECT_FALSE(Running(panel->poisonArrow));
  EXPECT_FALSE(panel->activeIcons->activeSelf());
  // With no effect running the result is a null pointer, not an effect of kind NONE, and the
  // pellet factor is a neutral 1.
  EXPECT_EQ(BoostItemUI::ShotEffect(), nullptr);
  EXPECT_EQ(BoostItemUI::PelletFactor(), 1);
}

// Both cases run on the same panel, one after the other, and the order matters: the poison case
// expects the freeze button back afterwards, which holds only while the one freeze item is
// unspent.
TEST_F(BoostItemUITest, PoisonAndFreezeArrowsLockEachOtherForTheWholeTimer) {
  struct Case {
    const char* what;
    WEAPON_EFFECT effect;
    bool poisonUsableAfter;  // one freeze item only: that button stays off once it is spent
    bool freezeUsableAfter;
  };
  const Case cases[] = {
      {"poison", WEAPON_EFFECT::POISON, true, true},
      {"freeze", WEAPON_EFFECT::FREEZE, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.effect == WEAPON_EFFECT::POISON) {
      panel->ActivePoisonArrow();
    } else {
      panel->ActiveFrezzeArrow();
    }
    Step();
    EXPECT_EQ(panel->currentEffect, c.effect);
    ASSERT_NE(BoostItemUI::ShotEffect(), nullptr);
    EXPECT_EQ(BoostItemUI::ShotEffect()->effectType, c.effect);
    EXPECT_FALSE(Usable(panel->poisonArrow));
    EXPECT_FALSE(Usable(panel->freezeArrow));
    EXPECT_TRUE(Usable(panel->doubleArrow)) << "the double arrow runs beside either";
    EXPECT_TRUE(panel->activeIcons->activeSelf());
    // With the frame above, a little over 29 of the 30 s are gone. The remaining fraction of a
    // second reads as 0 on the label while both buttons are still locked.
    StepSeconds(29.0f);
    EXPECT_FALSE(Usable(panel->poisonArrow)) << "30 s";
    EXPECT_FALSE(Usable(panel->freezeArrow));
    const BoostItemUI::Boost& boost = c.effect == WEAPON_EFFECT::POISON ? panel->poisonArrow : panel->freezeArrow;
    EXPECT_EQ(boost.timerTxt->text(), "0") << "whole seconds left";
    // Brings the total to just over 30.1 s, past the end of the timer.
    StepSeconds(1.1f);
    EXPECT_EQ(panel->currentEffect, WEAPON_EFFECT::NONE);
    EXPECT_EQ(Usable(panel->poisonArrow), c.poisonUsableAfter);
    EXPECT_EQ(Usable(panel->freezeArrow), c.freezeUsableAfter);
    EXPECT_FALSE(Running(boost));
    EXPECT_FALSE(panel->activeIcons->activeSelf());
  }
  // The stock is charged once for each use: poison goes from 3 to 2, freeze from 1 to 0.
  EXPECT_EQ(GlobalValue::ItemPoison(), 2);
  EXPECT_EQ(GlobalValue::ItemFreeze(), 0);
  EXPECT_EQ(panel->poisonArrow.remainTxt->text(), "x2");
  EXPECT_EQ(panel->freezeArrow.remainTxt->text(), "x0");
  EXPECT_EQ(Played("Sounds/Zones/Boost_Use"), 2u);
}

// The two timers run independently: at 25.1 s the double arrow's 25 s are over while the poison
// arrow's 30 s are not, so the shared icon row has to stay up.
TEST_F(BoostItemUITest, TheDoubleArrowDoublesThePelletsForTwentyFiveSeconds) {
  panel->ActiveDoubleArror();
  panel->ActivePoisonArrow();
  EXPECT_FALSE(Usable(panel->doubleArrow));
  EXPECT_EQ(BoostItemUI::PelletFactor(), 2);
  EXPECT_EQ(GlobalValue::ItemDoubleArrow(), 2);
  StepSeconds(25.1f);
  EXPECT_EQ(BoostItemUI::PelletFactor(), 1);
  EXPECT_TRUE(Usable(panel->doubleArrow));
  EXPECT_EQ(panel->currentEffect, WEAPON_EFFECT::POISON) << "the poison arrow has 5 s left";
  EXPECT_TRUE(panel->activeIcons->activeSelf());
}

// Opened at 0 s and used at 2 s, the panel is still open at 4.5 s, although the first wait would
// have ended at 3 s. It closes at 5 s, which the check at 5.1 s sees.
TEST_F(BoostItemUITest, ThePanelClosesThreeSecondsAfterItWasLastOpenedOrUsed) {
  panel->BoostItem();
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_TRUE(panel->boostPanel->activeSelf());
  StepSeconds(2.0f);
  panel->ActiveDoubleArror();  // a use starts the wait over
  StepSeconds(2.5f);
  EXPECT_TRUE(panel->IsOpen());
  StepSeconds(0.6f);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(panel->boostPanel->activeSelf());

  // The second call closes the panel at once, and the wait begun by the first must end with it. If
  // it lived on, it would play the hide sound a third time within the 3.5 s below.
  panel->BoostItem();
  panel->BoostItem();
  EXPECT_FALSE(panel->IsOpen()) << "the toggle closes it too";
  EXPECT_EQ(Played("Sounds/Zones/Panel_Open"), 2u);
  EXPECT_EQ(Played("Sounds/Zones/Panel_Hide"), 2u);
  StepSeconds(3.5f);
  EXPECT_EQ(Played("Sounds/Zones/Panel_Hide"), 2u) << "the old wait was dropped";
}

// Sets the panel's fields directly, without items or timers, to test only what a shot takes from
// them. One press of the single-shot weapon must then land two hits, each carrying the freeze
// effect.
TEST(BoostShotsTest, RunningBoostsDoubleThePelletsAndLendTheirEffectToEveryHit) {
  PlayerLevel level;
  ASSERT_TRUE(level.Open());
  level.Arm("Single");
  DamageProbe* wall = level.AddTarget("Wall", {5, -1}, {0.5f, 30});
  auto* boosts = engine::GameObject::Create("Boosts")->AddComponent<BoostItemUI>();
  boosts->currentNumberOfArrows = NumberArrow::Double;
  boosts->currentEffect = WEAPON_EFFECT::FREEZE;
  level.Press("Shoot", 2);
  ASSERT_EQ(wall->taken.size(), 2u);
  for (const DamageTaken& hit : wall->taken) {
    ASSERT_TRUE(hit.effect);
    EXPECT_EQ(hit.effect->effectType, WEAPON_EFFECT::FREEZE);
  }
}

}  // namespace
}  // namespace evacgame::test
