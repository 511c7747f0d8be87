/*
 * Calls the finish button's operation directly, first in a scene without a hub, where it must log
 * and return, then in a level, where the hub must report success before any frame is stepped.
 */
#include "core/test_finish_level_btn.h"

#include <gtest/gtest.h>

#include "core/level_session.h"
#include "platform/log/log.h"

namespace evacgame {
namespace {

TEST(TestFinishLevelBtnTest, WinsTheLevelAtOnceOrSaysThereIsNoLevel) {
  engine::LogCapture log;
  test::LevelSession game;
  ASSERT_TRUE(game.Start("Empty"));
  auto* button = engine::GameObject::Create("Finish")->AddComponent<TestFinishLevelBtn>();
  button->FinishLevel();
  EXPECT_TRUE(log.Contains("TestFinishLevelBtn.FinishLevel: there is no GameManager in the scene"));

  game.Load("Level");
  // The first button went with its scene.
  button = engine::GameObject::Create("Finish")->AddComponent<TestFinishLevelBtn>();
  button->FinishLevel();
  EXPECT_EQ(GameManager::Instance()->State, GameState::Success);
}

}  // namespace
}  // namespace evacgame
