/*
 * Runs small menu components in a test level and steps frames by hand, so that delays and fades
 * can be checked at known times. The fixture opens a fresh session for each test, and the
 * components are reached by object name or added to new objects. The last test leaves the fixture
 * and opens the game's own level scene instead, to check that the references and button handlers
 * written in content lead to real objects and methods.
 */
#include "core/menu_components.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/black_screen_ui.h"
#include "core/menu_manager.h"
#include "core/menu_session.h"
#include "core/tutorial.h"
#include "core/ui_ui.h"
#include "platform/content/content.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/player_controller.h"
#include "progress/global_value.h"
#include "weapons/gun_type_id.h"

namespace evacgame {
namespace {

using test::MenuSession;

class MenuComponentsTest : public ::testing::Test {
 protected:
  // A fatal failure here makes the test framework skip the test body, so the tests can rely on a
  // started level.
  void SetUp() override { ASSERT_TRUE(game.Start("Level")); }

  MenuSession game;
};

TEST_F(MenuComponentsTest, ThePlayDisplayWritesTheCoinsAndTheSoldiersGunEveryFrame) {
  // Gets past the opening second, after which the menu shows the play display.
  game.Run(1.1f);
  GlobalValue::SavedCoins(345);
  game.Step();
  EXPECT_EQ(game.Get<engine::Text>("Coins")->text(), "345");
  EXPECT_EQ(game.Get<engine::Text>("Bullets")->text(), "-");  // no soldier, no gun: left alone

  ASSERT_NE(game.Make("Guns/TestGuns"), nullptr);
  ASSERT_NE(game.Make("Player/TestSoldier"), nullptr);
  game.Step();  // the soldier starts with the first carried gun, full
  EXPECT_EQ(game.Get<engine::Text>("Bullets")->text(), "12");
  EXPECT_EQ(game.Get<engine::Image>("GunIcon")->sprite.path(), "Sprites/UI/Pistol");
  // Changes the gun's count directly, without a shot, so the new text can only come from the
  // display reading the gun again.
  game.Get<GunTypeID>("Pistol")->bullet(11);
  GlobalValue::SavedCoins(300);
  game.Step();
  EXPECT_EQ(game.Get<engine::Text>("Bullets")->text(), "11");
  EXPECT_EQ(game.Get<engine::Text>("Coins")->text(), "300");

  // The next-gun button goes through the gun manager, which hands the soldier the rifle.
  game.Get<UI_UI>("UI")->NextGun();
  game.Step();
  EXPECT_EQ(game.Get<PlayerController>("Soldier")->gunTypeID.Get(), game.Get<GunTypeID>("Rifle"));
  EXPECT_EQ(game.Get<engine::Text>("Bullets")->text(), "30");
  EXPECT_EQ(game.Get<engine::Image>("GunIcon")->sprite.path(), "Sprites/UI/Rifle");
}

TEST_F(MenuComponentsTest, TheTutorialHintShowsAfterItsDelayUnlessAnArrowWasShotFirst) {
  struct Case {
    float arrowAt;  // seconds after the start an arrow is shot; 0 for never, below 0 before the start
    bool shown;
  };
  // The rows cover no arrow at all, an arrow one second into the wait, and an arrow that is there
  // before the hint exists.
  for (const Case& c : {Case{0.0f, true}, Case{1.0f, false}, Case{-1.0f, false}}) {
    engine::GameObject* arrow = c.arrowAt < 0.0f ? game.Make("Projectiles/Arrow") : nullptr;
    engine::GameObject* hint = engine::GameObject::Create("Hint");
    auto* group = hint->AddComponent<engine::CanvasGroup>();
    auto* tutorial = hint->AddComponent<Tutorial>();
    tutorial->canvasG = group;
    game.Step();
    EXPECT_EQ(group->alpha, 0.0f);
    if (c.arrowAt > 0.0f) {
      game.Run(c.arrowAt);
      arrow = game.Make("Projectiles/Arrow");
    }
    // Brings each row to about 3.5 s after the hint's first frame. The arrow at 1.0 leaves 2.5 s
    // to run; for -1.0 the max gives 0, so the full 3.5 s are run.
    game.Run(3.5f - std::max(c.arrowAt, 0.0f));
    EXPECT_EQ(group->alpha, c.shown ? 1.0f : 0.0f) << c.arrowAt;
    EXPECT_EQ(hint->activeSelf(), c.shown) << c.arrowAt;
    EXPECT_EQ(tutorial->IsInvoking(), c.shown) << c.arrowAt;  // the watch goes on until an arrow
    engine::Destroy(hint);
    if (arrow) engine::Destroy(arrow);
    // Lets the removals take effect before the next row, where a leftover arrow would count as one
    // already shot.
    game.Step();
  }
}

TEST_F(MenuComponentsTest, TheBlackScreenEasesInAndOutAndLandsOnItsTarget) {
  engine::GameObject* cover = engine::GameObject::Create("Cover");
  auto* group = cover->AddComponent<engine::CanvasGroup>();
  auto* image = cover->AddComponent<engine::Image>();
  auto* screen = cover->AddComponent<BlackScreenUI>();
  // The instance is set during the component's first frame, not when it is added.
  EXPECT_EQ(BlackScreenUI::instance(), nullptr);
  game.Step();
  EXPECT_EQ(BlackScreenUI::instance(), screen);

  struct Case {
    void (*fade)(BlackScreenUI&);
    engine::Color color;
    float fifth;  // the opacity a fifth of the way through, eased by 3t^2 - 2t^3
    float end;
  };
  const Case cases[] = {
      {[](BlackScreenUI& s) {
         s.Show(0.5f, engine::Color{1, 0, 0, 1});
       },
       {1, 0, 0, 1},
       0.104f,
       1.0f},
      {[](BlackScreenUI& s) { s.Show(0.5f); }, engine::Color::Black(), 0.104f, 1.0f},
      {[](BlackScreenUI& s) { s.Hide(0.5f); }, engine::Color::Black(), 0.896f, 0.0f},
  };
  // The rows share one screen and run in order, so each fade has to set its own colour and
  // starting opacity. The second Show follows a red one that ended at 1, yet must begin black and
  // at 0.
  for (const Case& c : cases) {
    c.fade(*screen);
    EXPECT_EQ(image->color, c.color);
    EXPECT_EQ(group->alpha, 1.0f - c.end);  // a fade in starts clear, a fade out opaque
    // A fade of 0.5 s takes 30 frames, so 6 frames are t = 0.2: 3 * 0.04 - 2 * 0.008 = 0.104, and
    // a fade out gives 1 - 0.104 = 0.896.
    game.Step(6);
    EXPECT_NEAR(group->alpha, c.fifth, 1e-3f);
    // Frame 15 is the midpoint, where the easing gives 0.75 - 0.25 = 0.5 in both directions.
    game.Step(9);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    // Frame 31, one past the end: the opacity must be exactly the target, with no rounding left
    // over and no overshoot.
    game.Step(16);
    EXPECT_EQ(group->alpha, c.end);
  }
  // A zero duration takes effect inside the call, with no frame stepped and no division by the
  // duration showing in the result. The Hide before it left the opacity at 0.
  screen->Show(0.0f);
  EXPECT_EQ(group->alpha, 1.0f);
}

// The level scene of the game's own content, with its menus as the player gets them.
TEST(LevelMenusContentTest, EveryPanelIsSetAndEveryButtonReachesAnOperation) {
  engine::LogCapture log;
  evacapp::GameSession session({}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}});
  std::string error;
  ASSERT_TRUE(session.Start("Playing", error)) << error;
  for (const engine::LogLine& line : log.Lines()) {
    // The session opens straight on the level scene, so the one error about not coming from the
    // logo scene is expected. Another error fails the test and prints its text.
    EXPECT_TRUE(line.level != engine::LogLevel::Error || line.text == "PLAY GAME CORRECTLY FROM THE LOGO SCENE")
        << line.text;
  }
  MenuManager* menu = MenuManager::Instance();
  ASSERT_NE(menu, nullptr);
  // Pointers to the common base let references to different component types be checked in one
  // loop.
  const engine::RefBase* panels[] = {&menu->StartUI,    &menu->UI,         &menu->VictotyUI,     &menu->FailUI,
                                     &menu->PauseUI,    &menu->LoadingUI,  &menu->TestOption,    &menu->MissionInfor,
                                     &menu->soundImage, &menu->musicImage, &menu->handDirection, &menu->levelTxt,
                                     &menu->TipGroup,   &menu->TipText,    &menu->slider,        &menu->progressText};
  for (const engine::RefBase* panel : panels) EXPECT_NE(panel->GetObject(), nullptr);
  for (const engine::AssetRef<engine::Sprite>* picture :
       {&menu->soundImageOn, &menu->soundImageOff, &menu->musicImageOn, &menu->musicImageOff}) {
    EXPECT_TRUE(*picture) << picture->path();
  }

  int buttons = 0;
  engine::Engine& engine = session.engine();
  // The argument true takes in inactive objects; without it the buttons on hidden panels would be
  // passed over.
  for (engine::Button* button : engine.world().FindObjectsOfType<engine::Button>(true)) {
    ++buttons;
    ASSERT_FALSE(button->onClick.empty()) << button->name();
    for (const engine::ButtonHandler& handler : button->onClick) {
      // A handler names its type and method as text, so a misspelt name would otherwise come to
      // light only when the button is clicked. The type is looked up first because the method
      // search needs it.
      const auto* entry = session.content().registry().Find(handler.type);
      ASSERT_NE(entry, nullptr) << button->name() << ": " << handler.type;
      EXPECT_NE(handler.target.Get(), nullptr) << button->name();
      EXPECT_NE(engine.methods().Find(entry->type, handler.method), nullptr)
          << button->name() << ": " << handler.method;
    }
  }
  // Keeps the loop above from passing because it found few buttons or none.
  EXPECT_GE(buttons, 14);

  // Pressing start on the mission panel begins play.
  engine.Step(1.0f / 60.0f);
  // Clicks the real button rather than calling the menu, so the handler written in content is what
  // begins play.
  engine.world().Find("StartButton", true)->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(GameManager::Instance()->State, GameState::Playing);
  EXPECT_FALSE(engine.world().Find("MissionInfor", true)->activeSelf());
}

}  // namespace
}  // namespace evacgame
