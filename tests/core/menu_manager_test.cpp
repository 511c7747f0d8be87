/*
 * Drives the level's menu through its public operations and checks the visible panels, the hub's
 * state, the time scale, the sounds and the advert calls that follow. Time passes only when a test
 * steps frames, so a delay is checked once shortly before and once shortly after it ends. The menu
 * and hub belong to the loaded scene, while the level number and the sound switches are static and
 * carry over from one scene to the next. That is why tests set the statics before a load and fetch
 * the objects again after it.
 */
#include "core/menu_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "core/menu_session.h"
#include "frontend/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/time/time.h"
#include "progress/global_value.h"
#include "sdk/sdk_fixture.h"

namespace evacgame {
namespace {

using test::MenuSession;

// Writes down every value a label shows, late in each frame (after the routines), so a
// value shown in the frame a scene is left is seen too.
class LabelLog : public engine::Behaviour {
 public:
  // Shared by all logs and kept outside any object, so the values can still be read after the
  // scene holding the log is gone. It has to be cleared before each use.
  static std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
  }
  engine::Ref<engine::Text> label;
  void LateUpdate() override {
    // A value is added only when it differs from the last one, so a label that stays the same for
    // many frames gives one entry.
    if (label && (Seen().empty() || Seen().back() != label->text())) Seen().push_back(label->text());
  }
};

// The menu test level on the Android platform, with a pretend host that has an
// interstitial ready.
class MenuManagerTest : public Tarn::testing::SdkTest {
 protected:
  void SetUp() override {
    // Fatal, like the checks below, because the tests use menu and hub without testing them for
    // null.
    ASSERT_TRUE(game.Start("Level"));
    menu = MenuManager::Instance();
    hub = GameManager::Instance();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(hub, nullptr);
    Tarn::TarnSdk::Instance();
  }

  // Past the opening second, with play begun.
  void Play() {
    game.Run(1.1f);
    menu->BeginGame();
  }
  long Adverts() { return Fake().Count("ShowInters"); }
  // Uses at(), so a sound manager with too few sources throws instead of reading past the end.
  engine::AudioSource* Source(size_t index) const {
    return game.Find("SoundManager")->GetComponents<engine::AudioSource>().at(index);
  }
  std::string Picture(const char* image) const { return game.Get<engine::Image>(image)->sprite.path(); }

  MenuSession game;
  // Valid for the scene loaded last by SetUp; a test that loads again and needs them must fetch
  // them anew.
  MenuManager* menu = nullptr;
  GameManager* hub = nullptr;
};

TEST_F(MenuManagerTest, OpensOnTheMissionPanelWithTheTitleAndShowsThePlayDisplayAfterOneSecond) {
  // Set before the load, because the title is already expected right after it, before any frame is
  // stepped.
  GlobalValue::levelPlaying = 12;
  game.Load("Level");
  EXPECT_EQ(game.Get<engine::Text>("LevelTitle")->text(), "关卡 12");
  for (const char* hidden : {"VictotyUI", "FailUI", "PauseUI", "LoadingUI", "HandDirection", "UI"}) {
    EXPECT_FALSE(game.Shown(hidden)) << hidden;
  }
  EXPECT_TRUE(game.Shown("MissionInfor"));
  EXPECT_TRUE(game.Shown("TestOption"));  // no settings object: as the content left it
  game.Step();                            // the menu starts
  EXPECT_TRUE(game.Shown("StartUI"));

  // 0.93 s is 56 frames, 57 with the step above, or 0.95 s. The next 6 frames make 63, or 1.05 s,
  // so the change is caught between the two.
  game.Run(0.93f);
  EXPECT_TRUE(game.Shown("StartUI"));
  EXPECT_FALSE(game.Shown("UI"));
  game.Run(0.1f);
  EXPECT_FALSE(game.Shown("StartUI"));
  EXPECT_TRUE(game.Shown("UI"));
  EXPECT_TRUE(game.Shown("MissionInfor"));  // it waits for the start button
}

TEST_F(MenuManagerTest, TheSettingsObjectDecidesWhetherTheTestOptionsShow) {
  for (bool show : {false, true}) {
    game.Load("Start");
    // Set in the start scene and read in the level, so the settings object has to outlive the
    // scene it came from.
    GameMode::Instance()->showTestOption = show;
    game.Load("Level");
    EXPECT_EQ(game.Shown("TestOption"), show);
  }
}

TEST_F(MenuManagerTest, BeginGameStartsPlayClosesTheMissionPanelAndShowsAReadyInterstitial) {
  for (bool ready : {true, false}) {
    game.Load("Level");
    menu = MenuManager::Instance();
    Fake().intersFlag = ready;
    // Earlier calls and sounds are dropped so that the counts below belong to this row alone.
    Fake().calls.clear();
    game.audio->Clear();
    menu->BeginGame();
    EXPECT_EQ(GameManager::Instance()->State, GameState::Playing);
    EXPECT_FALSE(game.Shown("MissionInfor"));
    EXPECT_EQ(game.Plays("Sounds/Click"), 1u);
    EXPECT_EQ(Adverts(), ready ? 1 : 0);
  }
  menu->ShowMissionInfor(true);
  EXPECT_TRUE(game.Shown("MissionInfor"));
}

TEST_F(MenuManagerTest, PauseFreezesTimeAndResumeRestoresTheSpeedItHad) {
  Play();
  // The second speed shows that resume restores a remembered value: a fixed 1 would pass the first
  // round only.
  for (float speed : {1.0f, 2.0f}) {
    engine::Time::SetTimeScale(speed);
    game.audio->Clear();
    menu->Pause();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(hub->State, GameState::Pause);
    EXPECT_FALSE(game.Shown("UI"));
    EXPECT_TRUE(game.Shown("PauseUI"));
    EXPECT_TRUE(Source(0)->mute());
    // Frames stepped while time is frozen must not end the pause.
    game.Step(5);

    menu->Pause();
    EXPECT_EQ(engine::Time::timeScale(), speed);
    EXPECT_EQ(hub->State, GameState::Playing);
    EXPECT_TRUE(game.Shown("UI"));
    EXPECT_FALSE(game.Shown("PauseUI"));
    EXPECT_FALSE(Source(0)->mute());
    // One sound for the pause and one for the resume, counted since the clear above.
    EXPECT_EQ(game.Plays("Sounds/Pause"), 2u);
  }
}

TEST_F(MenuManagerTest, PauseWhileTimeIsStoppedForAnotherReasonResumesAtNormalSpeed) {
  Play();
  engine::Time::SetTimeScale(0.0f);
  // The call goes by the time scale, not by the hub's state: at 0 it acts as a resume. No earlier
  // pause has stored a speed, so the scale becomes 1.
  menu->Pause();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(hub->State, GameState::Playing);
  EXPECT_TRUE(game.Shown("UI"));
  EXPECT_FALSE(game.Shown("PauseUI"));
}

TEST_F(MenuManagerTest, PauseAndResumeOnTheMissionPanelLeavePlayToTheStartButton) {
  // The pause button toggles, so "pause" twice is a pause and a resume.
  enum Press { kPause, kStart };
  struct Case {
    const char* name;
    std::vector<Press> presses;
    GameState state;
    bool panelShown;
  };
  // A resume goes back to the state that the pause interrupted. Before start that is Menu, with
  // the mission panel still open; going to Playing there would begin the level behind the panel.
  const Case cases[] = {
      {"pause, resume", {kPause, kPause}, GameState::Menu, true},
      {"pause, resume, start", {kPause, kPause, kStart}, GameState::Playing, false},
      {"start, pause, resume", {kStart, kPause, kPause}, GameState::Playing, false},
      {"pause and resume twice", {kPause, kPause, kPause, kPause}, GameState::Menu, true},
  };
  for (const Case& c : cases) {
    game.Load("Level");
    MenuManager* level = MenuManager::Instance();
    ASSERT_NE(level, nullptr);
    game.Run(1.1f);
    for (Press press : c.presses) {
      if (press == kPause) {
        level->Pause();
      } else {
        level->BeginGame();
      }
    }
    EXPECT_EQ(GameManager::Instance()->State, c.state) << c.name;
    EXPECT_EQ(game.Shown("MissionInfor"), c.panelShown) << c.name;
    // Each row holds an even number of pause presses, so time must be running again at the end.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << c.name;
  }
}

TEST_F(MenuManagerTest, SoundAndMusicTogglesFlipTheirSwitchPictureAndVolumeWithoutAClick) {
  struct Toggle {
    void (*turn)(MenuManager&);
    bool* flag;
    const char* image;
    const char* on;
    const char* off;
    float (*volume)();
    float onVolume;
  };
  const Toggle toggles[] = {
      {[](MenuManager& m) { m.TurnSound(); }, &GlobalValue::isSound, "SoundButton", "Sprites/UI/SoundOn",
       "Sprites/UI/SoundOff", &SoundManager::SoundVolume, 1.0f},
      {[](MenuManager& m) { m.TurnMusic(); }, &GlobalValue::isMusic, "MusicButton", "Sprites/UI/MusicOn",
       "Sprites/UI/MusicOff", &SoundManager::MusicVolume, 0.8f},
  };
  // Gives the menu its first frame before the pictures are read.
  game.Step();
  for (const Toggle& t : toggles) {
    EXPECT_EQ(Picture(t.image), t.on);
    t.turn(*menu);
    EXPECT_FALSE(*t.flag);
    EXPECT_EQ(Picture(t.image), t.off);
    EXPECT_EQ(t.volume(), 0.0f);
    t.turn(*menu);
    EXPECT_TRUE(*t.flag);
    EXPECT_EQ(Picture(t.image), t.on);
    // Music comes back at 0.8 and sound at 1.0, so switching on restores each one's own volume.
    EXPECT_FLOAT_EQ(t.volume(), t.onVolume);
  }
  // Counted over all four toggles above.
  EXPECT_EQ(game.Plays("Sounds/Click"), 0u);

  // A level opened with both switched off starts silent and shows the off pictures.
  GlobalValue::isSound = false;
  // Both switches are static and are put back to true by the session's destructor, so later tests
  // are not silenced.
  GlobalValue::isMusic = false;
  game.Load("Level");
  game.Step();
  EXPECT_EQ(Picture("SoundButton"), "Sprites/UI/SoundOff");
  EXPECT_EQ(Picture("MusicButton"), "Sprites/UI/MusicOff");
  EXPECT_EQ(SoundManager::SoundVolume(), 0.0f);
  EXPECT_EQ(SoundManager::MusicVolume(), 0.0f);
}

TEST_F(MenuManagerTest, ResultPanelsShowOneAndAHalfSecondsAfterTheEndOfTheLevelAndTheHandHintGoesAtOnce) {
  struct Case {
    void (*end)(GameManager&);
    const char* panel;
    const char* other;
  };
  const Case cases[] = {{[](GameManager& h) { h.Victory(); }, "VictotyUI", "FailUI"},
                        {[](GameManager& h) { h.GameOver(); }, "FailUI", "VictotyUI"}};
  for (const Case& c : cases) {
    game.Load("Level");
    menu = MenuManager::Instance();
    hub = GameManager::Instance();
    Play();
    // At double speed a 1.5 s wait in game time would end after 45 frames and fail the check made
    // after 87.
    engine::Time::SetTimeScale(2.0f);  // the hub puts normal time back first
    // Five seconds is longer than the whole check, so the hint can only vanish because the level
    // ended.
    menu->ShowHandDirection(5.0f);     // a wave was just cleared
    c.end(*hub);
    EXPECT_FALSE(game.Shown("UI")) << c.panel;
    EXPECT_FALSE(game.Shown("HandDirection")) << "no way on once the level is over";
    // 1.45 s is 87 frames and the next 0.1 s brings 93, on either side of the 90 frames that 1.5 s
    // takes.
    game.Run(1.45f);
    EXPECT_FALSE(game.Shown(c.panel)) << c.panel;
    game.Run(0.1f);
    EXPECT_TRUE(game.Shown(c.panel)) << c.panel;
    EXPECT_FALSE(game.Shown(c.other)) << c.panel;
  }
}

TEST_F(MenuManagerTest, LoadingShowsTheProgressEachFrameThenSwitchesScene) {
  game.session->content().registry().Register<LabelLog>("LabelLog");
  struct Case {
    const char* name;
    void (*action)(MenuManager&);
    bool pausedFirst;
    const char* scene;
    int levelAfter;
  };
  const Case cases[] = {
      {"restart", [](MenuManager& m) { m.RestarLevel(); }, true, "Level", 4},
      {"next level", [](MenuManager& m) { m.LoadNextLevel(); }, false, "Level", 5},
      {"home", [](MenuManager& m) { m.LoadHomeMenuScene(); }, false, "Menu", 4},
  };
  for (const Case& c : cases) {
    // Each row starts from 4, so only the next level action may leave 5; restart and home keep the
    // number.
    GlobalValue::levelPlaying = 4;
    game.Load("Level");
    menu = MenuManager::Instance();
    Play();
    // Restarting from the pause panel starts with time frozen. Loading must still advance, and the
    // new scene must run at normal speed.
    if (c.pausedFirst) menu->Pause();
    game.audio->Clear();
    auto* log = engine::GameObject::Create("Log")->AddComponent<LabelLog>();
    log->label = game.Get<engine::Text>("Percent");
    LabelLog::Seen().clear();

    c.action(*menu);
    EXPECT_TRUE(game.Shown("LoadingUI")) << c.name;
    EXPECT_EQ(game.Plays("Sounds/Click"), 1u) << c.name;
    // A handle, not the address: the next scene's menu may be built where this one was.
    const engine::Ref<MenuManager> loading(menu);
    std::vector<float> bar;
    // The limit of 10 turns a load that never finishes into a failed check instead of an endless
    // loop.
    while (loading && bar.size() < 10) {
      game.Step();
      // The handle is tested again because the step itself may switch the scene. The fourth step
      // shows 100% and then switches, so the label log has four values while the bar is read three
      // times, the last at 2/3.
      if (loading) bar.push_back(game.Get<engine::Slider>("Bar")->value());
    }
    EXPECT_EQ(LabelLog::Seen(), (std::vector<std::string>{"0%", "33%", "66%", "100%"})) << c.name;
    EXPECT_EQ(bar.size(), 3u) << c.name;  // the scene switched at the end of the frame showing 100%
    EXPECT_FLOAT_EQ(bar.back(), 2.0f / 3.0f) << c.name;
    EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene) << c.name;
    EXPECT_EQ(GlobalValue::levelPlaying, c.levelAfter) << c.name;
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << c.name;
  }
}

TEST_F(MenuManagerTest, TheLevelAfterTheLargestNumberIsThatNumberAgain) {
  // Adding 1 to INT_MAX would overflow a signed int, which is undefined, so the number has to stay
  // where it is.
  GlobalValue::levelPlaying = INT_MAX;
  menu->LoadNextLevel();
  EXPECT_EQ(GlobalValue::levelPlaying, INT_MAX);
}

TEST_F(MenuManagerTest, AHomeSceneMissingFromTheBuildLeavesTheMenusUsable) {
  engine::LogCapture log;
  // Leaves the home scene out, so the load is refused with a log line. The loading panel must not
  // stay up, since no new scene will replace it.
  game.session->engine().scenes().SetBuildList({"Start", "Level"});
  menu->LoadHomeMenuScene();
  EXPECT_TRUE(log.Contains("scene: 'Menu' is not in the build list"));
  EXPECT_FALSE(game.Shown("LoadingUI"));
  game.Step(5);
  // The same object as before, so no scene was switched in the frames after the refusal.
  EXPECT_EQ(MenuManager::Instance(), menu);
}

TEST_F(MenuManagerTest, TheTipLineFadesOutOverOneSecondOfGameTime) {
  engine::CanvasGroup* tip = game.Get<engine::CanvasGroup>("Tip");
  menu->ShowTip("金币不足");
  EXPECT_EQ(game.Get<engine::Text>("TipLine")->text(), "金币不足");
  game.Run(0.5f);
  EXPECT_NEAR(tip->alpha, 0.5f, 0.02f);
  // 30 and 33 frames make 63, just past the 60 of one second.
  game.Run(0.55f);
  const float last = tip->alpha;
  EXPECT_LE(last, 0.0f);
  // The fade stops at the first value that is not above 0, so it may end below 0, but by less than
  // one frame's share of 1/60 plus rounding.
  EXPECT_GT(last, -1.0f / 60.0f - 1e-4f);
  // Once finished, the fade must leave the opacity alone.
  game.Step(10);
  EXPECT_EQ(tip->alpha, last);
}

TEST_F(MenuManagerTest, TheHandHintPlaysItsSoundKeepsItsHandsAsTheyAreAndHidesAfterItsDelay) {
  // A level without a helicopter has nothing to point at: each hint shows both hands as
  // content or the last hint left them.
  struct Case {
    bool left;
    bool right;
  };
  // Opposite rows, so a hint that set the hands in one fixed way would fail one of them.
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    game.Find("LeftHand")->SetActive(c.left);
    game.Find("RightHand")->SetActive(c.right);
    game.audio->Clear();
    menu->ShowHandDirection(0.5f);
    EXPECT_TRUE(game.Shown("HandDirection"));
    EXPECT_EQ(game.Plays("Sounds/MoveOn"), 1u);
    EXPECT_EQ(game.Shown("LeftHand"), c.left);
    EXPECT_EQ(game.Shown("RightHand"), c.right);
    // 27 frames, then 6 more: the hint's half second is 30 frames and ends between the two checks.
    game.Run(0.45f);
    EXPECT_TRUE(game.Shown("HandDirection"));
    game.Run(0.1f);
    EXPECT_FALSE(game.Shown("HandDirection"));
  }
}

}  // namespace
}  // namespace evacgame
