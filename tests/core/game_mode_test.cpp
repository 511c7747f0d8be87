#include "core/game_mode.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/level_session.h"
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

  std::string TimingLabel() const { return mode->OverlayLabels(1280, 720).at(0).text; }

  test::LevelSession game;
  GameMode* mode = nullptr;
};

TEST_F(GameModeTest, SurvivesSceneChangesAndSetsTheFrameRateWhenItStarts) {
  game.Step();
  EXPECT_EQ(engine::Time::targetFrameRate(), 30);
  game.Load("Level");
  game.Load("Empty");
  EXPECT_EQ(GameMode::Instance(), mode);
  EXPECT_EQ(game.Find("GameMode"), mode->gameObject());
}

TEST_F(GameModeTest, TheOverlayShowsTheSmoothedFrameTimeWhateverTheTimeScale) {
  EXPECT_EQ(TimingLabel(), "0.0 ms (Infinity fps)");
  engine::Time::SetTimeScale(0.0f);
  game.Step();
  EXPECT_EQ(TimingLabel(), "1.7 ms (600 fps)");
  game.Step(300);
  EXPECT_EQ(TimingLabel(), "16.7 ms (60 fps)");
  engine::Time::SetTimeScale(1.0f);

  const std::vector<engine::DrawText> labels = mode->OverlayLabels(1280, 720);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[1].text, "1280x720");
  EXPECT_EQ(labels[0].box, (engine::Rect{0, 0, 1280, 14}));
  EXPECT_EQ(labels[1].box, (engine::Rect{250, 0, 1280, 14}));
  for (const engine::DrawText& label : labels) {
    EXPECT_FLOAT_EQ(label.size, 14.0f);
    EXPECT_EQ(label.color, (engine::Color{0.0f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(label.align, engine::TextAlign::UpperLeft);
  }
  // The font size is a whole number of pixels, rounded down.
  EXPECT_FLOAT_EQ(mode->OverlayLabels(800, 99).at(0).size, 1.0f);

  mode->showInfor = false;
  EXPECT_TRUE(mode->OverlayLabels(1280, 720).empty());
}

TEST(GameModeKeysTest, DeveloperKeysNeedLeftControl) {
  struct Case {
    std::initializer_list<K> keys;
    int coinsBefore;
    int coins;
    int levelPass;
    bool backToStart;
  };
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
  game.Step();
  EXPECT_TRUE(engine::PlayerPrefs::Entries().empty());
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Start");
}

}  // namespace
}  // namespace evacgame
