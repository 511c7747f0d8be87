/*
 * Checks the settings object that begins in the Start scene and lives on through scene loads: its
 * frame rate, its on-screen text, its developer keys and its data reset. Tests step frames or
 * press keys through a level session, then read the draw list, the stored values or the active
 * scene's name. The fixture shares one session within a test, while the key test builds a new one
 * for each row.
 */
#include "core/game_mode.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "core/level_session.h"
#include "platform/object/ref.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "progress/global_value.h"

namespace evacgame {
namespace {

using K = engine::KeyCode;

class GameModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start("Start"));
    mode = GameMode::Instance();
    ASSERT_NE(mode, nullptr);
  }

  test::LevelSession game;
  GameMode* mode = nullptr;
};

TEST_F(GameModeTest, SurvivesSceneChangesAndSetsTheFrameRateWhenItStarts) {
  game.Step();
  EXPECT_EQ(engine::Time::targetFrameRate(), 30);
  const engine::Ref<GameMode> survivor(mode);
  game.Load("Level");
  game.Load("Empty");
  ASSERT_TRUE(survivor);
  EXPECT_EQ(GameMode::Instance(), mode);
  EXPECT_EQ(game.Find("GameMode"), mode->gameObject());
}

TEST_F(GameModeTest, TheOverlayShowsTheSmoothedFrameTimeWhateverTheTimeScale) {
  // The texts the last of that many frames shows.
  auto labels = [&](int frames) {
    game.Step(frames);
    std::vector<engine::DrawText> texts;
    for (const engine::DrawCommand& command : game.session->drawList().commands) {
      if (const auto* text = std::get_if<engine::DrawText>(&command)) texts.push_back(*text);
    }
    return texts;
  };

  // The average starts from 0: the first frames show a short time and a high rate.
  engine::Time::SetTimeScale(0.0f);
  std::vector<engine::DrawText> first = labels(1);
  ASSERT_EQ(first.size(), 2u);
  // A frame lasts 16.7 ms and the first one shows a tenth of it, so each frame moves the average a
  // tenth of the way: 1.7 ms reads as 600 fps. After 300 more the remaining gap is too small to
  // show.
  EXPECT_EQ(first[0].text, "1.7 ms (600 fps)");
  EXPECT_EQ(labels(300).at(0).text, "16.7 ms (60 fps)");
  engine::Time::SetTimeScale(1.0f);

  const engine::Color blue{0.0f, 0.0f, 0.5f, 1.0f};
  const auto upperLeft = engine::TextAlign::UpperLeft;
  std::vector<engine::DrawText> shown = labels(1);
  EXPECT_EQ(shown.at(0), (engine::DrawText{"16.7 ms (60 fps)", {0, 0, 1280, 14}, 14.0f, blue, upperLeft}));
  EXPECT_EQ(shown.at(1), (engine::DrawText{"1280x720", {250, 0, 1280, 14}, 14.0f, blue, upperLeft}));
  // The font size is a whole number of pixels, rounded down.
  game.session->SetScreenSize(800, 99);
  // Both heights agree with a fiftieth of the screen cut to a whole number: 720 gives 14.4 and so
  // 14, 99 gives 1.98 and so 1.
  EXPECT_EQ(labels(1).at(1), (engine::DrawText{"800x99", {250, 0, 800, 1}, 1.0f, blue, upperLeft}));

  mode->showInfor = false;
  EXPECT_TRUE(labels(1).empty());
}

TEST(GameModeKeysTest, DeveloperKeysNeedLeftControl) {
  struct Case {
    std::initializer_list<K> keys;
    int coinsBefore;
    int coins;
    int levelPass;
    bool backToStart;
  };
  // Adding 999999 to max - 5 would overflow an int, so that row expects the coins to stop at max.
  const int max = std::numeric_limits<int>::max();
  const Case cases[] = {
      {{K::LeftControl, K::U}, 50, 50, 999, true},
      {{K::LeftControl, K::R}, 50, 200, 0, true},
      {{K::LeftControl, K::G}, 50, 50 + 999999, 5, false},
      {{K::LeftControl, K::G}, max - 5, max, 5, false},
      {{K::LeftControl, K::A}, 50, 50, 999999, false},
      {{K::U}, 50, 50, 5, false},
      {{K::G}, 50, 50, 5, false},
  };
  for (const Case& c : cases) {
    test::LevelSession game;
    ASSERT_TRUE(game.Start("Start"));
    // Leaving Start first makes a return to it visible; rows that should not change the scene must
    // still be in Empty.
    game.Load("Empty");
    GlobalValue::SavedCoins(c.coinsBefore);
    GlobalValue::LevelPass(5);
    game.Press(c.keys);
    EXPECT_EQ(GlobalValue::SavedCoins(), c.coins);
    EXPECT_EQ(GlobalValue::LevelPass(), c.levelPass);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), c.backToStart ? "Start" : "Empty");
  }
}

TEST_F(GameModeTest, ResetDataErasesTheStoreAndGoesBackToTheStartScene) {
  game.Load("Empty");
  GlobalValue::SavedCoins(5);
  GlobalValue::LevelStar(2, 3);
  mode->ResetDATA();
  // Runs a frame so that the scene change has taken place before the checks.
  game.Step();
  // Empty means the reset writes no default values back, either.
  EXPECT_TRUE(engine::PlayerPrefs::Entries().empty());
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Start");
}

}  // namespace
}  // namespace evacgame
