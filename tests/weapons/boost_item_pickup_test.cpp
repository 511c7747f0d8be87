// Boost items picked up in a level: stored in the saved stock at once and usable from the
// boost panel straight away, except while a boost of that kind is still running.
#include <gtest/gtest.h>

#include <string>

#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progress/global_value.h"
#include "weapons/boost_item_ui.h"
#include "weapons/zone_level.h"

namespace evacgame::test {
namespace {

class BoostItemPickupTest : public ZoneLevel {
 protected:
  void SetUp() override {
    ZoneLevel::SetUp();
    Step(62);
    panel = BoostItemUI::Instance();
    ASSERT_TRUE(panel);
  }
  void BeforeLevel() override { GlobalValue::ItemFreeze(0); }

  /// A pickup of that kind laid on the soldier, and the physics step that hands it to him.
  engine::Ref<engine::GameObject> PickUp(const std::string& kind) {
    const engine::Vec3 soldier = Find("Soldier")->transform()->position();
    engine::Ref<engine::GameObject> pickup(
        Instantiate(("Pickups/Boost_" + kind).c_str(), {soldier.x, soldier.y + 0.5f}));
    Step(3);
    return pickup;
  }
  static bool Usable(const BoostItemUI::Boost& boost) { return boost.button->interactable; }

  BoostItemUI* panel = nullptr;
};

TEST_F(BoostItemPickupTest, EachItemPickedUpIsStoredAndShownReadyOnThePanel) {
  struct Case {
    const char* kind;
    int (*saved)();
    BoostItemUI::Boost BoostItemUI::*boost;
    int before;
  };
  const Case cases[] = {
      {"Double", &GlobalValue::ItemDoubleArrow, &BoostItemUI::doubleArrow, 3},
      {"Poison", &GlobalValue::ItemPoison, &BoostItemUI::poisonArrow, 3},
      {"Freeze", &GlobalValue::ItemFreeze, &BoostItemUI::freezeArrow, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const BoostItemUI::Boost& boost = panel->*c.boost;
    EXPECT_EQ(Usable(boost), c.before > 0);
    const engine::Ref<engine::GameObject> pickup = PickUp(c.kind);
    EXPECT_FALSE(pickup) << "collected and gone";
    EXPECT_EQ(c.saved(), c.before + 1);
    EXPECT_EQ(boost.remainTxt->text(), "x" + std::to_string(c.before + 1));
    EXPECT_TRUE(Usable(boost));
  }
  EXPECT_EQ(Played("Sounds/Pickup_Boost"), 3u);
}

TEST_F(BoostItemPickupTest, AnItemEarnedWhileItsBoostRunsWaitsForTheBoostToEnd) {
  panel->ActivePoisonArrow();
  PickUp("Poison");
  PickUp("Freeze");
  EXPECT_EQ(GlobalValue::ItemPoison(), 3);
  EXPECT_EQ(panel->poisonArrow.remainTxt->text(), "x3");
  EXPECT_FALSE(Usable(panel->poisonArrow));
  EXPECT_FALSE(Usable(panel->freezeArrow)) << "the poison arrow still locks the freeze arrow";
  EXPECT_EQ(panel->currentEffect, WEAPON_EFFECT::POISON);
  StepSeconds(30.1f);
  EXPECT_TRUE(Usable(panel->poisonArrow));
  EXPECT_TRUE(Usable(panel->freezeArrow));
}

}  // namespace
}  // namespace evacgame::test
