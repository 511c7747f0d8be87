/*
 * Starts a session for each row of a table, loads a level scene where the row names one, steps one
 * frame, and checks which level object stands there, how it is placed and what was logged. The
 * level number travels through the static GlobalValue::levelPlaying, which outlives a session, so
 * it goes back to 1 at the end. A second test gives the number to the session's constructor
 * instead.
 */
#include "core/level_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level_session.h"
#include "core/level_wave.h"
#include "platform/log/log.h"
#include "progress/global_value.h"

namespace evacgame {
namespace {

std::vector<std::string> LevelsInScene() {
  std::vector<std::string> names;
  for (LevelWave* level : engine::FindObjectsOfType<LevelWave>()) names.push_back(level->name());
  return names;
}

TEST(LevelManagerTest, PlacesTheChosenLevelOrReportsWhyNot) {
  struct Case {
    const char* first;  // scene the game starts on; "Start" holds the settings object
    const char* level;  // level scene then loaded
    int levelPlaying;
    std::vector<std::string> levels;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"Start", "Level", 10, {"Level 10"}, {}},
      // Only a helicopter wins a level: one with two is named (the mission manager gives a
      // level without one the game's own, and says so).
      {"Start", "Level", 1, {"Level 1"}, {}},
      {"Start", "Level", 2, {"Level 2"}, {"Level 2 has 2 helicopters (HellicopterFinishPoint); a level ends at one"}},
      {"Level", nullptr, 10, {"Level 1"}, {"PLAY GAME CORRECTLY FROM THE LOGO SCENE"}},
      {"Start", "Level", 7, {}, {"NO LEVEL IN RESOURCE: Level 7"}},
      {"Start", "LevelByHand", 1, {"Hand-placed level"}, {"Notice: There are a Level on this scene!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level ? c.level : c.first) + " level " + std::to_string(c.levelPlaying));
    // Built before the session, so that lines logged while the scenes load are captured too.
    engine::LogCapture log;
    GlobalValue::levelPlaying = c.levelPlaying;
    test::LevelSession game;
    ASSERT_TRUE(game.Start(c.first));
    if (c.level) game.Load(c.level);
    game.Step();

    EXPECT_EQ(LevelsInScene(), c.levels);
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.Lines()) errors.push_back(line.text);
    // The whole captured list is compared, whatever the level of a line, so an extra message fails
    // the row as well as a missing one.
    EXPECT_EQ(errors, c.errors);
    if (!c.levels.empty()) {
      ASSERT_NE(LevelWave::Instance(), nullptr);
      EXPECT_EQ(LevelWave::Instance()->name(), c.levels.front());
      EXPECT_EQ(LevelWave::Instance()->transform()->position(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
      EXPECT_EQ(LevelWave::Instance()->transform()->parent(), nullptr);
    }
    EXPECT_NE(LevelManager::Instance(), nullptr);
  }
  GlobalValue::levelPlaying = 1;
}

TEST(LevelManagerTest, TheLaunchLevelIsTheLevelPlayed) {
  test::LevelSession game(10);
  // Checked before any scene starts: the constructor alone has to set the number.
  EXPECT_EQ(GlobalValue::levelPlaying, 10);
  ASSERT_TRUE(game.Start("Start"));
  game.Load("Level");
  EXPECT_EQ(LevelsInScene(), std::vector<std::string>{"Level 10"});
  GlobalValue::levelPlaying = 1;
}

}  // namespace
}  // namespace evacgame
