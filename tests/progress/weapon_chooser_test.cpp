// The gun choice: the default of each slot on a visit, choosing a gun from its card, the
// cards' looks and the play button.
#include "progress/weapon_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progress/choose_item_ui.h"
#include "progress/shop_scene.h"

namespace evacgame {
namespace {

class GunChoiceTest : public test::ShopSceneTest {
 protected:
  // Opens the choice and runs two frames before a test reads the slots, the stored picks or the
  // cards.
  void ShowChoice() {
    Home().ShowChooseWeapon(true);
    game.Step(2);
  }
  std::string Slot(const char* name) const { return Get<engine::Image>(name)->sprite.path(); }
  std::string Stored(const char* key) const { return engine::PlayerPrefs::GetString(key); }
  // Reads the ids in the order of the manager's picked list, which the tests expect to hold slot
  // A's gun before slot B's.
  std::vector<std::string> Carried() const {
    std::vector<std::string> names;
    for (const auto& gun : GunManager::Instance()->listGunPicked) names.push_back(gun->gunID);
    return names;
  }
};

TEST_F(GunChoiceTest, AnEmptySlotAGetsItsFirstGunAndSlotBItsLastUnlockedOneOrNone) {
  struct Case {
    std::vector<const char*> unlocked;
    std::string storedB;
    std::string slotB;
    std::vector<std::string> carried;
  };
  // With no B gun unlocked the stored pick and the picture path both stay empty and A1 is carried
  // alone. With B1 and B2 unlocked the later one, B2, wins.
  const Case cases[] = {
      {{}, "", "", {"A1"}},
      {{"B1"}, "B1", "Sprites/UI/GunB1", {"A1", "B1"}},
      {{"B1", "B2"}, "B2", "Sprites/UI/GunB2", {"A1", "B2"}},
  };
  OpenShop();
  for (const Case& c : cases) {
    // Without the wipe, the default stored by one case would count as an earlier choice in the
    // next. The unlocks go in before the scene is loaded.
    engine::PlayerPrefs::DeleteAll();
    for (const char* gun : c.unlocked) engine::PlayerPrefs::SetInt(std::string("isUnlocked") + gun, 1);
    game.Load("Shop");
    ShowChoice();
    EXPECT_EQ(Stored("GUNTYPEtypeA"), "A1");
    EXPECT_EQ(Slot("SlotA"), "Sprites/UI/GunA1");
    EXPECT_EQ(Stored("GUNTYPEtypeB"), c.storedB);
    EXPECT_EQ(Slot("SlotB"), c.slotB);
    EXPECT_EQ(Carried(), c.carried);
  }
}

TEST_F(GunChoiceTest, SlotADefaultsToItsFirstGunEvenWhenThatIsLocked) {
  OpenShop();
  // The list is turned round before the choice opens, because the default is picked on opening. A2
  // is locked here and still gets the slot.
  Get<WeaponChooser>("ChooseWeapon")->listGunA = {Gun("A2"), Gun("A1")};
  ShowChoice();
  EXPECT_EQ(Stored("GUNTYPEtypeA"), "A2");
  EXPECT_EQ(Slot("SlotA"), "Sprites/UI/GunA2");
}

TEST_F(GunChoiceTest, AnEarlierChoiceIsShownAndKept) {
  // With B2 unlocked the default for slot B would be B2, so seeing B1 proves that the stored pick
  // wins. Slot 0 is A and slot 1 is B.
  engine::PlayerPrefs::SetInt("isUnlockedB2", 1);
  GlobalValue::pickGun(0, "A2");
  GlobalValue::pickGun(1, "B1");
  OpenShop();
  ShowChoice();
  EXPECT_EQ(Slot("SlotA"), "Sprites/UI/GunA2");
  EXPECT_EQ(Slot("SlotB"), "Sprites/UI/GunB1");
  EXPECT_EQ(Stored("GUNTYPEtypeB"), "B1");
}

TEST_F(GunChoiceTest, ACardChoosesItsGunForItsSlotAndTheLevelCarriesIt) {
  // The unlock has to come first, as a locked card's button is not interactable.
  engine::PlayerPrefs::SetInt("isUnlockedA2", 1);
  OpenShop();
  ShowChoice();
  Get<engine::Button>("Choose A2")->Click();
  EXPECT_EQ(Stored("GUNTYPEtypeA"), "A2");
  EXPECT_EQ(Slot("SlotA"), "Sprites/UI/GunA2");
  // The new gun replaces A1 in the list instead of joining it, and no B gun is unlocked to follow
  // it.
  EXPECT_EQ(Carried(), (std::vector<std::string>{"A2"}));
  game.Step();
  EXPECT_EQ(Plays("Sounds/Choose"), 1u);
}

TEST_F(GunChoiceTest, ALockedCardTakesNoPressShowsItsLockAndNoMark) {
  OpenShop();
  ShowChoice();
  EXPECT_FALSE(Get<engine::Button>("Choose A2")->interactable);
  EXPECT_TRUE(Shown("ChooseLock A2"));
  EXPECT_FALSE(Shown("Pick A2"));
  EXPECT_TRUE(Get<engine::Button>("Choose A1")->interactable);
  EXPECT_FALSE(Shown("ChooseLock A1"));
  EXPECT_TRUE(Shown("Pick A1"));
  EXPECT_EQ(Get<engine::Image>("Pick A1")->color, engine::Color::White()) << "the chosen one";

  // The unlock is written while the choice is open, and one frame is enough for the card to
  // notice. Its mark is now shown in black, since white belongs to the chosen gun.
  engine::PlayerPrefs::SetInt("isUnlockedA2", 1);
  game.Step();
  EXPECT_EQ(Get<engine::Image>("Pick A2")->color, engine::Color::Black());
}

TEST_F(GunChoiceTest, TheLockOpensTheShopAndPlayLoadsTheLevelBehindTheLoadingPanel) {
  OpenShop();
  ShowChoice();
  Get<ChooseItemUI>("Choose A2")->OpenShop();
  EXPECT_TRUE(Shown("Shop"));
  Get<WeaponChooser>("ChooseWeapon")->PlayGame();
  EXPECT_TRUE(Shown("Loading"));
  // Waits at most ten frames for the level, so a load that never happens ends in a failed check
  // and not in an endless loop.
  for (int frame = 0; frame < 10 && Scene() == "Shop"; ++frame) game.Step();
  EXPECT_EQ(Scene(), "Playing");
}

}  // namespace
}  // namespace evacgame
