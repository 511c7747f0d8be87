// The home menu over the test home scene: its panels as it opens, the first visit's
// opening sound, the coin labels and the tip line, the sound switches, the panels behind
// an interstitial, the exit by button and back key with and without the host's own exit
// dialog, scene loads and the test operations.
#include "frontend/main_menu_home_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/home_scene.h"
#include "platform/engine/application.h"
#include "platform/input/input_system.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace evacgame {
namespace {

using test::HomeSceneTest;

// Asked for on each use, so a test that loads "Menu" again talks to the home scene now open and
// not to an earlier one.
MainMenuHomeScene& Home() { return *MainMenuHomeScene::Instance(); }

class HomeOpening : public HomeSceneTest {
 protected:
  // The flag says whether TestOption is expected, the one difference between the two ways into the
  // home scene; the other panels must look the same in both.
  void ExpectTheStartPanelAlone(bool testPanel) const {
    for (const char* panel : {"MapUI", "Loading", "Shop", "Settings", "ChooseWeapon", "ExitUI"}) {
      EXPECT_FALSE(Shown(panel)) << panel;
    }
    EXPECT_TRUE(Shown("StartUI"));
    EXPECT_EQ(Shown("TestOption"), testPanel);
  }
};

TEST_F(HomeOpening, OpenedDirectlyItShowsTheStartPanelAloneAndNoTestPanel) {
  Open();
  ExpectTheStartPanelAlone(false);
}

// Open(true) goes through "Start" first, so the settings object comes along into the home scene
// with its test panel switch on.
TEST_F(HomeOpening, FromTheStartSceneTheSettingsObjectShowsTheTestPanel) {
  Open(true);
  ExpectTheStartPanelAlone(true);
}

TEST_F(HomeSceneTest, TheFirstVisitPlaysTheOpeningSoundUnderMutedMusicAndLaterVisitsDoNot) {
  Open();
  EXPECT_FALSE(GlobalValue::isFirstOpenMainMenu);
  EXPECT_EQ(Plays("Sounds/Opening"), 1u);
  EXPECT_TRUE(Music()->mute());
  const float length = static_cast<float>(SoundManager::Instance()->beginSoundInMainMenu->length());
  // Counted while the opening still plays, so the check below sees only the start that follows it.
  const size_t musicStarts = Plays("Music/Loop");
  // The wait is the clip's own length and three frames more (0.05 s at 60 a second), which puts it
  // just past the end.
  Seconds(length + 0.05f);
  EXPECT_FALSE(Music()->mute());
  EXPECT_EQ(Plays("Music/Loop"), musicStarts + 1) << "the menu music starts again after the opening";

  // The first-visit flag is static and already false, so loading the scene again must leave the
  // opening's count at one.
  game.Load("Menu");
  game.Step();
  EXPECT_EQ(Plays("Sounds/Opening"), 1u);
  EXPECT_FALSE(Music()->mute());
}

TEST_F(HomeSceneTest, CoinLabelsFollowTheBalanceAndATipFadesOutOverTwoSeconds) {
  Open();
  GlobalValue::SavedCoins(1234);
  // The labels are read after a frame, which gives them the chance to pick up the new balance.
  game.Step();
  EXPECT_EQ(Get<engine::Text>("Coins 1")->text(), "1234");
  EXPECT_EQ(Get<engine::Text>("Coins 2")->text(), "1234");

  Home().ShowTip("金币不足");
  EXPECT_EQ(Get<engine::Text>("TipText")->text(), "金币不足");
  auto* tip = Get<engine::CanvasGroup>("Tip");
  EXPECT_EQ(tip->alpha, 1.0f);
  // The fade is linear from 1 to 0 over two seconds, so 60 frames leave about half. The tolerance
  // of 0.02 covers roughly two frames, each worth 1/120.
  Seconds(1.0f);
  EXPECT_NEAR(tip->alpha, 0.5f, 0.02f);
  // Another 63 frames make 123, a little past the 120 of the fade, so rounding can't leave a
  // remainder.
  Seconds(1.05f);
  EXPECT_LE(tip->alpha, 0.0f);
}

TEST_F(HomeSceneTest, SoundAndMusicSwitchesFlipLookAndVolumeWithoutAClickAndOutliveTheScene) {
  Open();
  Seconds(3.0f);
  const size_t clicks = Plays("Sounds/Click");
  Home().TurnSound();
  Home().TurnMusic();
  EXPECT_FALSE(GlobalValue::isSound);
  EXPECT_FALSE(GlobalValue::isMusic);
  EXPECT_EQ(Get<engine::Image>("SoundButton")->sprite.path(), "Sprites/UI/SoundOff");
  EXPECT_EQ(Get<engine::Image>("MusicButton")->sprite.path(), "Sprites/UI/MusicOff");
  EXPECT_EQ(SoundManager::SoundVolume(), 0.0f);
  EXPECT_EQ(SoundManager::MusicVolume(), 0.0f);
  EXPECT_EQ(Plays("Sounds/Click"), clicks);

  game.Load("Menu");
  game.Step();
  EXPECT_EQ(SoundManager::SoundVolume(), 0.0f) << "the switch is the run's, not the scene's";
  Home().TurnSound();
  Home().TurnMusic();
  EXPECT_EQ(Get<engine::Image>("SoundButton")->sprite.path(), "Sprites/UI/SoundOn");
  EXPECT_EQ(SoundManager::SoundVolume(), 1.0f);
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.8f);
}

TEST_F(HomeSceneTest, PanelsAskForAnInterstitialOpeningAndClosingOnlyWhenOneIsReady) {
  Open();
  // Clearing the calls makes each pass count its own requests. The four panel moves ask for four
  // interstitials when one is ready and for none otherwise; the four clicks and the panels come
  // either way.
  for (bool ready : {false, true}) {
    Fake().intersFlag = ready;
    Fake().calls.clear();
    const size_t clicks = Plays("Sounds/Click");
    Home().OpenShop(true);
    EXPECT_TRUE(Shown("Shop")) << "shown at once";
    Home().OpenShop(false);
    Home().Setting(true);
    EXPECT_TRUE(Shown("Settings"));
    Home().Setting(false);
    EXPECT_EQ(Fake().Count("ShowInters"), ready ? 4 : 0);
    game.Step();
    EXPECT_EQ(Plays("Sounds/Click"), clicks + 4);
  }
}

TEST_F(HomeSceneTest, TheMapOpensAFrameLaterBehindTheFadeAndClosesTheSameWay) {
  Open();
  Fake().intersFlag = false;
  Home().OpenMap(true);
  EXPECT_FALSE(Shown("MapUI"));
  game.Step();
  EXPECT_TRUE(Shown("MapUI"));
  // The music goes with the panel: the map has its own clip, and closing it brings the menu's
  // back.
  EXPECT_EQ(Music()->clip().path(), "Music/Map");
  // After 18 frames the fade must be over. The check accepts values below zero, since the last
  // step of a fade can overshoot.
  Seconds(0.3f);
  EXPECT_LE(Get<engine::CanvasGroup>("BlackScreen")->alpha, 0.0f) << "the cover is gone again";
  Home().OpenMap(false);
  game.Step();
  EXPECT_FALSE(Shown("MapUI"));
  EXPECT_EQ(Music()->clip().path(), "Music/Loop");
}

TEST_F(HomeSceneTest, PanelHandlersShowAndHideTheirPanelsWithAClick) {
  Open();
  Fake().supportExit = false;  // a host's own exit dialog would take the place of ExitUI
  const size_t clicks = Plays("Sounds/Click");
  Home().OpenExitGame(true);
  EXPECT_TRUE(Shown("ExitUI"));
  Home().OpenExitGame(false);
  EXPECT_FALSE(Shown("ExitUI"));
  Home().ShowChooseWeapon(true);
  EXPECT_TRUE(Shown("ChooseWeapon"));
  Home().OpenMenuScene();
  EXPECT_FALSE(Shown("StartUI"));
  game.Step();
  // One click for each of the four handler calls above, hiding included.
  EXPECT_EQ(Plays("Sounds/Click"), clicks + 4);
}

TEST_F(HomeSceneTest, QuittingAndTheSocialLinksGoToTheProgramAroundTheGame) {
  Open();
  std::vector<int> exits;
  std::vector<std::string> urls;
  // The handlers stand in for the program around the game: they only note the exit code or
  // address, so the test process goes on and no browser opens.
  engine::Application::SetQuitHandler([&](int code) { exits.push_back(code); });
  engine::Application::SetUrlHandler([&](const std::string& url) { urls.push_back(url); });
  Home().QuitGame();
  Home().ExitGame();
  Home().Facebook();
  Home().Twitter();
  // The handlers are static and hold references to the local vectors, so they must be taken off
  // before the vectors go out of scope.
  engine::Application::SetQuitHandler({});
  engine::Application::SetUrlHandler({});
  EXPECT_EQ(exits, (std::vector<int>{0, 0}));
  EXPECT_EQ(urls, (std::vector<std::string>{"https://example.org/evac", "https://twitter.com/"}));
}

// The host's exit dialog where it has one (the back key's own watcher lives with the host's
// bridge, absent here), else the game's confirmation, which the back key also closes; the
// back key leaves alone a start panel covered by another panel.
TEST_F(HomeSceneTest, LeavingAsksTheHostsExitDialogWhereThereIsOneElseTheGamesOwn) {
  // Holds the key for one frame and lets it go for the next, so two calls in a row count as two
  // separate presses.
  auto backKey = [this] {
    game.session->input().SetKey(engine::KeyCode::Escape, true);
    game.Step();
    game.session->input().SetKey(engine::KeyCode::Escape, false);
    game.Step();
  };
  auto exitButton = [] { Home().OpenExitGame(true); };
  struct Case {
    const char* name;
    bool hostDialog;
    std::function<void()> leave;
    long hostExits;
    bool confirmationShown;
  };
  // With a host dialog the exit button calls the host's Exit once and ExitUI stays hidden. In
  // "back key twice" the first press opens ExitUI and the second closes it, so it ends hidden.
  const Case cases[] = {
      {"exit button, host dialog", true, exitButton, 1, false},
      {"exit button, no host dialog", false, exitButton, 0, true},
      {"back key, host dialog", true, backKey, 0, false},
      {"back key, no host dialog", false, backKey, 0, true},
      {"back key twice", false,
       [&] {
         backKey();
         backKey();
       },
       0, false},
      {"back key over the shop", false,
       [&] {
         Home().OpenShop(true);
         backKey();
       },
       0, false},
  };
  Open();
  Fake().intersFlag = false;
  for (const Case& c : cases) {
    // A newly loaded scene keeps a panel left open by one case from deciding the next. The calls
    // are cleared after the load, so only what the case itself does is counted.
    game.Load("Menu");
    Fake().calls.clear();
    Fake().supportExit = c.hostDialog;
    c.leave();
    EXPECT_EQ(Fake().Count("Exit"), c.hostExits) << c.name;
    EXPECT_EQ(Shown("ExitUI"), c.confirmationShown) << c.name;
  }
}

// Writes down each new percent label late in the frame, so the switching frame's is seen too.
class PercentLog : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> percent;
  // Borrowed from the test, which owns the vector. Both this and percent must be set before the
  // next frame, because LateUpdate uses them without a check.
  std::vector<std::string>* seen = nullptr;

  void LateUpdate() override {
    if (seen->empty() || seen->back() != percent->text()) seen->push_back(percent->text());
  }
};

TEST_F(HomeSceneTest, LoadSceneShowsTheLoadingPanelAndItsProgressAndOpensTheLevelScene) {
  Open();
  std::vector<std::string> seen;
  // Added before the load is asked for, so the first label, "0%", is caught as well.
  auto* watch = Find("Home")->AddComponent<PercentLog>();
  watch->percent = Get<engine::Text>("Percent");
  watch->seen = &seen;
  Home().LoadScene();
  EXPECT_TRUE(Shown("Loading"));
  // Stops as soon as the scene changes. The limit of ten frames turns a load that never ends into
  // a failed check instead of a hanging test.
  for (int frame = 0; frame < 10 && Scene() == "Menu"; ++frame) game.Step();
  EXPECT_EQ(Scene(), "Playing");
  // Repeated labels are written down once, so the list doesn't depend on how many frames each
  // lasts. Two thirds reads "66%", not "67%": the label drops the fraction.
  EXPECT_EQ(seen, (std::vector<std::string>{"0%", "33%", "66%", "100%"}));
}

TEST_F(HomeSceneTest, ALoadOfASceneMissingFromTheBuildGivesTheMenuBack) {
  Open();
  // A failed load has to take the Loading panel down again, or the player would be stuck behind
  // it.
  Home().LoadScene("Nowhere");
  game.Step(3);
  EXPECT_EQ(Scene(), "Menu");
  EXPECT_FALSE(Shown("Loading"));
}

TEST_F(HomeSceneTest, TutorialOpensItsSceneAtOnce) {
  Open();
  Home().Tutorial();
  // One frame is enough here, whereas LoadScene spends several on its progress panel.
  game.Step();
  EXPECT_EQ(Scene(), "Tutorial");
}

TEST_F(HomeSceneTest, TestOperationsChangeTheProgressAndStartTheGameAgain) {
  struct Case {
    // A member pointer lets both operations go through the same checks: each stores 99999 under
    // its own key and leads to "Start".
    void (MainMenuHomeScene::*operation)();
    const char* key;
  };
  Open();
  for (const Case& c :
       {Case{&MainMenuHomeScene::SetMaxCoin, "Coins"}, Case{&MainMenuHomeScene::UnlockAll, "LevelReached"}}) {
    (Home().*c.operation)();
    game.Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key), 99999) << c.key;
    EXPECT_EQ(Scene(), "Start") << c.key;
    // The operation ended in "Start", so the home scene must be open again before the next one is
    // called on it.
    game.Load("Menu");
  }
}

TEST_F(HomeSceneTest, ResetDataErasesTheStoreOnlyThroughTheSettingsObject) {
  // Opened directly, without "Start", so there is no settings object yet.
  Open();
  GlobalValue::SavedCoins(500);
  Home().ResetData();
  game.Step();
  EXPECT_EQ(Scene(), "Menu") << "without the settings object nothing happens";
  EXPECT_EQ(GlobalValue::SavedCoins(), 500);

  // Passing through "Start" brings the settings object into the home scene, and the same call now
  // erases.
  game.Load("Start");
  game.Load("Menu");
  Home().ResetData();
  game.Step();
  EXPECT_EQ(Scene(), "Start");
  // With the stored 500 erased the balance reads 200, its starting value, and not 0.
  EXPECT_EQ(GlobalValue::SavedCoins(), 200);
}

}  // namespace
}  // namespace evacgame
