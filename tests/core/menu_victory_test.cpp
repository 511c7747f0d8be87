/*
 * Wins a level in two scenes and follows the victory panel from its opening to the moment its
 * buttons appear. The stars shown and saved come from the scene, and the button for the next level
 * depends on whether the scene holds a level.
 */
#include "core/menu_victory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/menu_manager.h"
#include "core/menu_session.h"
#include "platform/ui/image.h"
#include "progress/global_value.h"

namespace evacgame {
namespace {

using test::MenuSession;

TEST(MenuVictoryTest, SavesTheStarsEvenWhenLowerAndOffersItsButtonsHalfASecondAfterThePanel) {
  struct Case {
    const char* scene;
    int starsGot;  // the scene's levelStarGot
    bool next;     // the scene holds a level
  };
  for (const Case& c : {Case{"Level", 2, true}, Case{"Bare", 1, false}}) {
    MenuSession game;
    ASSERT_TRUE(game.Start(c.scene));
    GlobalValue::levelPlaying = 6;
    // Three stars are saved first, so both rows bring a lower result that must still replace them.
    GlobalValue::LevelStar(6, 3);
    game.Run(1.1f);
    MenuManager::Instance()->BeginGame();
    game.audio->Clear();
    GameManager::Instance()->Victory();
    game.Run(1.55f);  // the panel shows and starts
    ASSERT_TRUE(game.Shown("VictotyUI")) << c.scene;
    EXPECT_EQ(game.Plays("Sounds/Victory"), 1u) << c.scene;
    EXPECT_EQ(GlobalValue::LevelStar(6), c.starsGot) << c.scene;
    std::vector<std::string> stars;
    for (const char* star : {"Star1", "Star2", "Star3"}) stars.push_back(game.Get<engine::Image>(star)->sprite.path());
    std::vector<std::string> expected(3, "Sprites/UI/StarEmpty");
    // Stars fill from the left: a result of 2 expects full, full, empty.
    for (int i = 0; i < c.starsGot; ++i) expected[static_cast<size_t>(i)] = "Sprites/UI/StarFull";
    EXPECT_EQ(stars, expected) << c.scene;

    for (const char* button : {"Menu", "Restart", "Next"}) EXPECT_FALSE(game.Shown(button)) << c.scene << " " << button;
    // Counted from the victory, this is frame 120 with the buttons still hidden; the 6 frames
    // below reach 126, when they show.
    game.Run(0.45f);
    EXPECT_FALSE(game.Shown("Restart")) << c.scene;
    game.Run(0.1f);
    EXPECT_TRUE(game.Shown("Menu")) << c.scene;
    EXPECT_TRUE(game.Shown("Restart")) << c.scene;
    EXPECT_EQ(game.Shown("Next"), c.next) << c.scene;
  }
}

}  // namespace
}  // namespace evacgame
