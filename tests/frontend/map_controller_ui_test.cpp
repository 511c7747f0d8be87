// The world map of the test home scene: three pages 720 wide, six level buttons two to a
// world, "Level 6" forced open. The map opens on the page of the next level to play, pages
// behind the fade, one turn at a time; the buttons show locked, next or passed with stars;
// the keys' focus starts on the next level.
#include "frontend/map_controller_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/home_scene.h"
#include "frontend/level.h"
#include "frontend/main_menu_home_scene.h"
#include "platform/input/input_system.h"
#include "platform/input/key_code.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace evacgame {
namespace {

class WorldMapTest : public test::HomeSceneTest {
 protected:
  /// The home scene with that many levels passed, its map opened and built.
  void OpenMap(int levelPass) {
    GlobalValue::LevelPass(levelPass);
    Open();
    Fake().intersFlag = false;
    MainMenuHomeScene::Instance()->OpenMap(true);
    // The map is shown a frame later and its buttons start on the frame after.
    game.Step(3);
    map = Get<MapControllerUI>("MapUI");
  }
  float StripX() const { return Get<engine::UiRect>("Strip")->anchoredPosition.x; }
  std::string Look(int level) const {
    const std::string n = std::to_string(level);
    std::string look;
    for (const char* part : {"Lock ", "Next ", "Passed "}) {
      if (Shown(part + n)) look += look.empty() ? part : std::string("+") + part;
    }
    return look;
  }
  bool Pressable(int level) const { return Get<engine::Button>("Level " + std::to_string(level))->interactable; }
  int LitStars(int level) const {
    int lit = 0;
    for (int k = 0; k < 3; ++k) {
      const auto* star = Get<engine::Image>("Star " + std::to_string(level) + "." + std::to_string(k));
      lit += star->sprite.path() == "Sprites/UI/StarOn" ? 1 : 0;
    }
    return lit;
  }

  void Tap(engine::KeyCode key) {
    game.session->input().SetKey(key, true);
    game.Step();
    game.session->input().SetKey(key, false);
    game.Step();
  }

  MapControllerUI* map = nullptr;
};

TEST_F(WorldMapTest, ButtonsShowPassedNextAndLockedAndTheMapOpensOnTheNextLevelsWorld) {
  GlobalValue::LevelStar(2, 2);
  OpenMap(3);
  const std::string looks[] = {"", "Passed ", "Passed ", "Passed ", "Next ", "Lock ", "Passed "};
  for (int level = 1; level <= 6; ++level) {
    EXPECT_EQ(Look(level), looks[level]) << "Level " << level;
    EXPECT_EQ(Pressable(level), level != 5) << "Level " << level;
    EXPECT_EQ(Get<engine::Text>("Number " + std::to_string(level))->text(), std::to_string(level));
  }
  EXPECT_EQ(LitStars(2), 2);
  EXPECT_EQ(LitStars(1), 0);
  EXPECT_EQ(map->CurrentPage(), 1) << "level 4 is of world 2";
  EXPECT_EQ(StripX(), -720.0f);
}

TEST_F(WorldMapTest, TheMapOpensOnThePageOfTheNextLevelFromTheFirstToTheLast) {
  struct Case {
    int levelPass;
    int next;
    float stripX;
  };
  for (const Case& c : {Case{0, 1, 0.0f}, Case{5, 6, -1440.0f}}) {
    OpenMap(c.levelPass);
    EXPECT_EQ(Look(c.next), "Next ") << c.levelPass;
    EXPECT_EQ(StripX(), c.stripX) << c.levelPass;
    EXPECT_EQ(Get<engine::Button>("PrePage")->interactable, c.stripX < 0.0f);
    EXPECT_EQ(Get<engine::Button>("NextPage")->interactable, c.stripX > -1440.0f);
    game.Load("Menu");
  }
}

TEST_F(WorldMapTest, TwoTurnsReachTheLastPageAndAThirdOnlyClicks) {
  OpenMap(0);
  for (float expected : {-720.0f, -1440.0f, -1440.0f}) {
    const size_t clicks = Plays("Sounds/Click");
    map->Next();
    Seconds(0.2f);
    EXPECT_EQ(StripX(), expected);
    EXPECT_EQ(Plays("Sounds/Click"), clicks + 1);
  }
  EXPECT_EQ(map->CurrentPage(), 2);
  EXPECT_FALSE(Get<engine::Button>("NextPage")->interactable);
  map->Pre();
  Seconds(0.2f);
  EXPECT_EQ(StripX(), -720.0f);
}

TEST_F(WorldMapTest, ThePageMovesBehindTheFadeAndASecondPressDuringATurnIsIgnored) {
  OpenMap(0);
  map->Next();
  map->Next();
  Seconds(0.1f);
  EXPECT_EQ(StripX(), 0.0f) << "the strip moves once the screen is covered";
  EXPECT_GT(Get<engine::CanvasGroup>("BlackScreen")->alpha, 0.0f);
  Seconds(0.1f);
  EXPECT_EQ(StripX(), -720.0f);
  Seconds(0.5f);
  EXPECT_EQ(StripX(), -720.0f);
  EXPECT_EQ(map->CurrentPage(), 1);
}

TEST_F(WorldMapTest, ClosingTheMapDuringATurnLeavesThePagingUsable) {
  OpenMap(0);
  map->Next();
  MainMenuHomeScene::Instance()->OpenMap(false);
  game.Step(2);
  MainMenuHomeScene::Instance()->OpenMap(true);
  game.Step(2);
  map->Next();
  Seconds(0.2f);
  EXPECT_EQ(map->CurrentPage(), 2);
}

// Played by keys, the map opens with the focus on the level to play, whichever of its
// page's buttons that is, so Return plays it.
TEST_F(WorldMapTest, TheKeysFocusStartsOnTheNextLevel) {
  for (int levelPass : {0, 3, 5}) {
    SCOPED_TRACE(levelPass);
    OpenMap(levelPass);
    GlobalValue::levelPlaying = 0;
    Tap(engine::KeyCode::DownArrow);  // the first push shows the ring where the focus is
    Tap(engine::KeyCode::Return);
    EXPECT_EQ(GlobalValue::levelPlaying, levelPass + 1);
    EXPECT_TRUE(Shown("ChooseWeapon"));
    game.Load("Menu");
  }
}

TEST_F(WorldMapTest, PressingALevelChoosesItAndOpensTheGunChoice) {
  OpenMap(3);
  Get<engine::Button>("Level 4")->Click();
  EXPECT_EQ(GlobalValue::levelPlaying, 4);
  EXPECT_TRUE(Shown("ChooseWeapon"));
}

TEST_F(WorldMapTest, UnlockAllLevelsAddsAThousandPassedLevelsAndOpensTheSceneAgain) {
  OpenMap(3);
  map->UnlockAllLevels();
  game.Step();
  EXPECT_EQ(GlobalValue::LevelPass(), 1003);
  EXPECT_EQ(Scene(), "Menu");
  EXPECT_FALSE(Shown("MapUI")) << "a new home scene";
}

}  // namespace
}  // namespace evacgame
