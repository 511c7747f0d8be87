// The game's own home scene: written by its generator, built without a content error, with
// a level button for every level of three worlds, a shop card and a choice card for every
// gun of the catalogue, and the splash leading to it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/session/game_session.h"
#include "frontend/flash_scene.h"
#include "frontend/level.h"
#include "frontend/map_controller_ui.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/scene/scene_manager.h"
#include "progress/choose_item_ui.h"
#include "progress/shop_character_upgrade.h"
#include "progress/weapon_chooser.h"
#include "weapons/gun_manager.h"

namespace evacgame {
namespace {

namespace fs = std::filesystem;

TEST(MenuContent, CommittedFilesMatchTheGenerator) {
  const fs::path python = "/usr/bin/python3";
  // A machine without this interpreter skips the test instead of failing it.
  if (!fs::exists(python)) GTEST_SKIP() << "no " << python;
  const std::string command =
      python.string() + " " + (fs::path(EVAC_SOURCE_DIR) / "tools/content/make_menu.py").string() + " --check";
  // The generator's exit code carries the result. The message cuts the last 8 characters, "
  // --check", leaving the command that writes the files.
  EXPECT_EQ(std::system(command.c_str()), 0) << "regenerate with: " << command.substr(0, command.size() - 8);
}

class HomeContent : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(session.Start("Logo", error)) << error;
    // The splash's target is noted before "Menu" replaces the scene. If no splash is found the
    // name stays empty, and the comparison in the first test fails instead of an index past the
    // end.
    const auto splashes = All<FlashScene>();
    if (!splashes.empty()) splashTarget = splashes[0]->sceneLoad;
    engine::SceneManager::LoadScene("Menu");
    session.engine().Step(1.0f / 60.0f);
  }
  template <class T>
  std::vector<T*> All() {
    // The argument true includes inactive objects, needed because the map, the shop and the gun
    // choice are hidden when the home scene opens.
    return session.engine().world().template FindObjectsOfType<T>(true);
  }
  // Repeated guns fall together in the set, and a null entry counts as "none" instead of being
  // dereferenced.
  static std::set<std::string> Ids(const std::vector<engine::Ref<GunTypeID>>& guns) {
    std::set<std::string> ids;
    for (const auto& gun : guns) ids.insert(gun ? gun->gunID : "none");
    return ids;
  }

  std::string splashTarget;
  // Declared before the session, so it is built first and destroyed last and can catch errors
  // logged while the session is set up.
  engine::LogCapture log;
  // The preferences live in memory, so each test starts without saved progress and leaves none
  // behind.
  evacapp::GameSession session{{{}, 0, {}}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}}};
};

TEST_F(HomeContent, TheSplashLeadsToTheHomeSceneRightAfterTheStartScene) {
  EXPECT_EQ(splashTarget, "Menu");
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Menu");
  EXPECT_EQ(session.engine().scenes().IndexOf("Menu"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(HomeContent, EveryLevelOfThreeWorldsHasAButtonOnItsWorldsPage) {
  std::set<int> levels;
  for (const Level* button : All<Level>()) {
    levels.insert(button->level);
    // Ten levels make a world: level 10 gives 9 / 10 + 1 = 1, level 11 gives 2 and level 30 gives
    // 3.
    EXPECT_EQ(button->world, (button->level - 1) / 10 + 1) << "level " << button->level;
    EXPECT_EQ(button->stars.size(), 3u);
    EXPECT_NE(button->gameObject()->GetComponentInParent<MapControllerUI>(), nullptr);
  }
  // Thirty different whole numbers with 1 the smallest and 30 the largest leave no gap, so every
  // level has its button.
  EXPECT_EQ(levels.size(), 30u);
  EXPECT_EQ(*levels.begin(), 1);
  EXPECT_EQ(*levels.rbegin(), 30);
  const auto maps = All<MapControllerUI>();
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0]->howManyBlocks, 3);
}

TEST_F(HomeContent, EveryGunOfTheCatalogueHasAShopCardAndAChoiceCardInItsSlot) {
  std::set<std::string> catalogue, cards, choices;
  for (const auto& gun : GunManager::Instance()->listGun) catalogue.insert(gun->gunID);
  for (const ShopCharacterUpgrade* card : All<ShopCharacterUpgrade>()) cards.insert(card->gunID->gunID);
  for (const ChooseItemUI* card : All<ChooseItemUI>()) choices.insert(card->gunID->gunID);
  EXPECT_EQ(cards, catalogue);
  EXPECT_EQ(choices, catalogue);
  const auto choosers = All<WeaponChooser>();
  ASSERT_EQ(choosers.size(), 1u);
  for (const auto& gun : choosers[0]->listGunA) EXPECT_EQ(gun->gunType, GUNTYPE::typeA) << gun->gunID;
  for (const auto& gun : choosers[0]->listGunB) EXPECT_EQ(gun->gunType, GUNTYPE::typeB) << gun->gunID;
  // The lists hold different gun types, so no gun is in both, and their distinct ids add up to the
  // catalogue's count when each gun has its place.
  EXPECT_EQ(Ids(choosers[0]->listGunA).size() + Ids(choosers[0]->listGunB).size(), catalogue.size());
}

}  // namespace
}  // namespace evacgame
