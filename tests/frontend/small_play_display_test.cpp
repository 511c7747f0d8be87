// The play display's small parts — the game-speed button, the move-on hint — and the
// frame-time overlay, run in a game session at 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/session/game_session.h"
#include "core/game_manager.h"
#include "frontend/fps_display.h"
#include "frontend/helper_swipe.h"
#include "frontend/increase_game_speed.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "support/screen_requests.h"

namespace evacgame {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Drives the display's small parts in a session of 1280 by 720 whose preferences live in memory.
// Components are made on a switched-off object, wired to the shared blink and helper objects, then
// switched on and stepped. The tests read those objects' switches, the time scale, the stored
// preferences and the draw list. Game time runs on from one case to the next, so loops measure
// from a noted start and destroy their component before the next one begins.
class SmallPlayDisplayTest : public ::testing::Test {
 protected:
  SmallPlayDisplayTest() { session.SetScreenSize(1280, 720); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session.engine().Step(1.0f / 60.0f);
  }
  // Steps until that much game time has passed since the session began.
  void StepTo(float seconds) {
    while (engine::Time::time() < seconds) Step();
  }
  // A component on an object switched off while its fields are set, as content builds it.
  template <class T, class Setup>
  T* Make(const char* name, Setup setup) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    setup(*component);
    object->SetActive(true);
    return component;
  }

  engine::LogCapture log;
  // The session is declared ahead of the two objects below, as they are created in its engine. The
  // preferences start empty and are gone with the fixture, so nothing is stored on the machine.
  evacapp::GameSession session{{EVAC_SOURCE_DIR "/tests/data/effects", 1, {}},
                               {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}}};
  GameObject* blink = GameObject::Create("Blink");
  GameObject* helper = GameObject::Create("Helper");
};

class IncreaseGameSpeedTest : public SmallPlayDisplayTest {
 protected:
  IncreaseGameSpeed* Button(float timeSpeedUp = 2.0f) {
    // Each button gets a label of its own but shares the blink and helper objects. Two buttons
    // alive together would switch the same ones.
    engine::Text* label = GameObject::Create("SpeedText")->AddComponent<engine::Text>();
    return Make<IncreaseGameSpeed>("SpeedButton", [&](IncreaseGameSpeed& b) {
      b.timeSpeedUp = timeSpeedUp;
      b.blinkingObj = blink;
      b.speedTxt = label;
      b.helperObj = helper;
    });
  }
  static std::string Label(const IncreaseGameSpeed* button) { return button->speedTxt->text(); }
};

TEST_F(IncreaseGameSpeedTest, PressingTwiceRaisesTheSpeedWithABlinkThenReturnsToNormalWithTheBlinkShown) {
  IncreaseGameSpeed* button = Button();
  Step();
  EXPECT_EQ(Label(button), "Speed x1");
  // The helper object is created switched on, so it is the button's own start that puts it away.
  EXPECT_FALSE(helper->activeSelf());

  button->ChangeSpeed();
  EXPECT_EQ(engine::Time::timeScale(), 2.0f);
  EXPECT_EQ(Label(button), "Speed x2");
  EXPECT_EQ(PlayerPrefs::GetInt("IncreaseGameSpeedDontShowAgain"), 1);
  // Each frame is 1/30 s of game time now: shown 0.8 s, hidden 0.2 s, over and over.
  struct Phase {
    int frames;
    bool shown;
  };
  // A full blink is 30 frames, 24 shown and 6 hidden. The checks fall on frames 12, 26, 32, 52, 58
  // and 66, and 26 and 58 are the ones inside the hidden stretch from 24 to 30 of a cycle.
  const Phase blinking[] = {{12, true}, {14, false}, {6, true}, {20, true}, {6, false}, {8, true}};
  for (const Phase& p : blinking) {
    Step(p.frames);
    EXPECT_EQ(blink->activeSelf(), p.shown) << "at " << engine::Time::time() << " s";
  }

  // Moves on to a hidden moment, at most one full cycle away, so that the second press has to
  // switch the object on itself. Pressed while it was shown, leaving it alone would pass too.
  for (int i = 0; i < 30 && blink->activeSelf(); ++i) Step();
  ASSERT_FALSE(blink->activeSelf());
  button->ChangeSpeed();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Label(button), "Speed x1");
  // Watches 120 frames, now 2 s of game time and two full blink cycles.
  for (int i = 0; i < 8; ++i) {
    Step(15);
    EXPECT_TRUE(blink->activeSelf()) << "no blinking after normal speed returned";
  }
}

TEST_F(IncreaseGameSpeedTest, OnlyExactlyNormalSpeedIsRaised) {
  struct Case {
    float timeSpeedUp;
    float scaleBefore;
    float scaleAfter;
    const char* label;
  };
  // The scale is compared with exactly 1: 0.5, 0 and even 1.0001 lead back to normal speed instead
  // of up. The label prints no needless decimals, so 1.5 keeps its fraction and 2 stands alone.
  const Case cases[] = {
      {2.0f, 1.0f, 2.0f, "Speed x2"}, {1.5f, 1.0f, 1.5f, "Speed x1.5"}, {3.0f, 1.0f, 3.0f, "Speed x3"},
      {2.0f, 0.5f, 1.0f, "Speed x1"}, {2.0f, 0.0f, 1.0f, "Speed x1"},   {2.0f, 1.0001f, 1.0f, "Speed x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x" << c.timeSpeedUp << " pressed at scale " << c.scaleBefore);
    IncreaseGameSpeed* button = Button(c.timeSpeedUp);
    // The button starts at normal speed whatever the last case left behind. The scale under test
    // is set after its first frame, just before the press.
    engine::Time::SetTimeScale(1.0f);
    Step();
    engine::Time::SetTimeScale(c.scaleBefore);
    // Hidden first, so the check below shows that a press switches it on in either direction.
    blink->SetActive(false);
    button->ChangeSpeed();
    EXPECT_EQ(engine::Time::timeScale(), c.scaleAfter);
    EXPECT_EQ(Label(button), c.label);
    EXPECT_TRUE(blink->activeSelf());
    // A raised button is still blinking here and would go on switching the shared object during
    // the next case.
    engine::Destroy(button->gameObject());
  }
}

TEST_F(IncreaseGameSpeedTest, AResetTheButtonWasNotToldOfLeavesOneBlinkingNotTwo) {
  IncreaseGameSpeed* button = Button();
  Step();
  button->ChangeSpeed();
  Step(10);
  // The scale is changed behind the button's back, so its blinking from the first press is still
  // running when the next press finds normal speed and starts blinking again.
  engine::Time::SetTimeScale(1.0f);  // as victory does
  Step(5);
  button->ChangeSpeed();
  EXPECT_EQ(engine::Time::timeScale(), 2.0f);
  button->ChangeSpeed();
  // Samples every 10 frames for 80 frames. At normal speed a blink is hidden for 0.2 s, which is
  // 12 frames, so a leftover one could not slip between two samples.
  for (int i = 0; i < 8; ++i) {
    Step(10);
    EXPECT_TRUE(blink->activeSelf()) << "a blinking from the first press still runs";
  }
}

TEST_F(IncreaseGameSpeedTest, TheHintAppearsAfterTenSecondsUntilTheButtonHasBeenUsed) {
  struct Case {
    const char* what;
    int stored;  // -1: nothing stored
    bool pressEarly;
    bool shown;
  };
  const Case cases[] = {
      {"first game", -1, false, true},
      {"stored 0", 0, false, true},
      {"used in an earlier game", 1, false, false},
      {"used before the hint was due", -1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each press of the button stores a 1, which would hide the hint in the cases that follow.
    PlayerPrefs::DeleteAll();
    if (c.stored >= 0) PlayerPrefs::SetInt("IncreaseGameSpeedDontShowAgain", c.stored);
    // Switched on by hand, so that finding it off after one frame shows the button hid it.
    helper->SetActive(true);
    IncreaseGameSpeed* button = Button();
    const float start = engine::Time::time();
    Step();
    EXPECT_FALSE(helper->activeSelf());
    if (c.pressEarly) {
      // One press is enough to mark the button as used. The second brings the time scale back to
      // 1.
      button->ChangeSpeed();
      button->ChangeSpeed();
    }
    // The two checks sit 0.1 s either side of the 10 s at which the hint is due.
    StepTo(start + 9.9f);
    EXPECT_FALSE(helper->activeSelf());
    StepTo(start + 10.1f);
    EXPECT_EQ(helper->activeSelf(), c.shown);
    if (c.shown) {
      button->ChangeSpeed();
      EXPECT_FALSE(helper->activeSelf()) << "a press puts the hint away";
      // Returns to normal speed, so the next case does not start with time running double.
      button->ChangeSpeed();
    }
    engine::Destroy(button->gameObject());
  }
}

class HelperSwipeTest : public SmallPlayDisplayTest {
 protected:
  // The hint needs two things from the scene: a camera tagged as the main one, whose position it
  // watches, and a hub in the Playing state. In another state or without a hub it stays hidden.
  HelperSwipeTest() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    camera = eye->transform();
    hub = GameObject::Create("GameManager")->AddComponent<GameManager>();
    hub->State = GameState::Playing;
  }
  Helper_Swipe* Hint(float idleSeconds = 5.0f) {
    return Make<Helper_Swipe>("SwipeHint", [&](Helper_Swipe& h) {
      h.showHelperIfCameraIdle = idleSeconds;
      h.helperObj = helper;
    });
  }
  void MoveCamera(float dx) { camera->SetPosition(camera->position() + engine::Vec3{dx, 0, 0}); }

  // Both pointers belong to objects of the session. One test destroys the hub on purpose, and hub
  // must not be used after that.
  engine::Transform* camera = nullptr;
  GameManager* hub = nullptr;
};

TEST_F(HelperSwipeTest, TheHintShowsOnceTheCameraHasStoodStillAndNeverAgainThatLevel) {
  // Made at time 0 of a fresh session, so the times below count from the hint's start as well.
  Hint();
  StepTo(4.9f);
  EXPECT_FALSE(helper->activeSelf()) << "the checks begin 5 s after the start";
  StepTo(5.3f);
  EXPECT_TRUE(helper->activeSelf());
  MoveCamera(0.5f);
  StepTo(5.5f);
  EXPECT_FALSE(helper->activeSelf()) << "moving on hides it";
  // The camera now stands still for over 14 s, far more than the 5 s that brought the hint up the
  // first time.
  StepTo(20.0f);
  EXPECT_FALSE(helper->activeSelf()) << "shown once per level";
}

TEST_F(HelperSwipeTest, TheIdleTimeCountsFromTheLastMoveACheckSaw) {
  struct Case {
    float idleSeconds;
    float moveAt;  // < 0: the camera never moves
    float hiddenAt;
    float shownAt;
  };
  // A move before the first check (5 s) is seen by it: the idle time counts from there.
  const Case cases[] = {{5, -1, 4.9f, 5.3f}, {5, 3, 9.9f, 10.3f}, {8, 6, 13.9f, 14.3f}, {2, -1, 4.9f, 5.1f}};
  // Moved at 3 s, the camera is first seen to have moved by the check at 5 s, so 5 idle seconds
  // end at 10 s, not at 8 s. Moved at 6 s with 8 s of idling, the hint is due at 14 s. With 2 s
  // the time is long up at the first check, and the hint comes with it.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.idleSeconds << " s idle, move at " << c.moveAt);
    const float start = engine::Time::time();
    Helper_Swipe* hint = Hint(c.idleSeconds);
    if (c.moveAt >= 0) {
      StepTo(start + c.moveAt);
      MoveCamera(1.0f);
    }
    StepTo(start + c.hiddenAt);
    EXPECT_FALSE(helper->activeSelf());
    StepTo(start + c.shownAt);
    EXPECT_TRUE(helper->activeSelf());
    // Having shown its hint once, the component would not show it again, so the next case needs a
    // new one.
    engine::Destroy(hint->gameObject());
    helper->SetActive(false);
  }
}

TEST_F(HelperSwipeTest, OutsidePlayTheHintStaysHidden) {
  Hint();
  StepTo(5.3f);
  ASSERT_TRUE(helper->activeSelf());
  for (GameState state : {GameState::Pause, GameState::Menu, GameState::GameOver, GameState::Success}) {
    hub->State = state;
    // Switched on again for each state, so that the hint has to be actively hidden and is not
    // merely left off. Seven frames give the component time for a check.
    helper->SetActive(true);
    Step(7);
    EXPECT_FALSE(helper->activeSelf()) << "state " << static_cast<int>(state);
  }
  // With the hub destroyed there is no state to read, which counts as not playing.
  engine::Destroy(hub->gameObject());
  helper->SetActive(true);
  Step(7);
  EXPECT_FALSE(helper->activeSelf()) << "without a hub";
}

TEST_F(HelperSwipeTest, DismissingTheHintIsRememberedAndTheComponentGoes) {
  helper->SetActive(true);
  Helper_Swipe* hint = Hint();
  Step();
  const engine::Ref<Helper_Swipe> first = hint;
  // Dismissing does three things: it stores the choice, hides the helper object and removes the
  // component, though not the object the component sits on.
  hint->DontShowAgain();
  Step();
  EXPECT_EQ(PlayerPrefs::GetInt("DontShowAgain"), 1);
  EXPECT_FALSE(helper->activeSelf());
  EXPECT_FALSE(first);

  helper->SetActive(true);
  const engine::Ref<Helper_Swipe> next = Hint();
  // No frame has passed since the second hint was made, so the stored choice is read during its
  // switch-on.
  EXPECT_FALSE(helper->activeSelf()) << "hidden as soon as the next level makes its hint";
  Step();
  EXPECT_FALSE(next);
  // Well past the 5 s at which an idle camera would have brought the hint up.
  StepTo(12.0f);
  EXPECT_FALSE(helper->activeSelf());
}

// The app's screen is a recorder.
class FPSDisplayTest : public SmallPlayDisplayTest {
 protected:
  void SetUp() override { engine::Screen::Install(&screen); }
  // The installed pointer is global, while the recorder belongs to this fixture. It is taken back
  // before the recorder is destroyed, so nothing keeps pointing at it.
  void TearDown() override { engine::Screen::Install(nullptr); }

  // Picks the text commands out of the current draw list, in drawing order. They are copied, so
  // the result stays readable after the next frame replaces the list.
  std::vector<engine::DrawText> Labels() const {
    std::vector<engine::DrawText> labels;
    for (const engine::DrawCommand& command : session.drawList().commands) {
      if (const auto* text = std::get_if<engine::DrawText>(&command)) labels.push_back(*text);
    }
    return labels;
  }

  engine::test_support::ScreenRequests screen;
};

TEST_F(FPSDisplayTest, ItStaysAcrossScenesAndAsksForItsResolutionAndFrameRate) {
  struct Case {
    engine::Vec2 resolution;
    int width;
    int height;
  };
  // Fractions are cut off, not rounded: 1280.9 gives 1280. The result is then held between 1 and
  // 16384, so a negative size, zero and even a NaN become 1.
  const Case cases[] = {{{1280.9f, 720.5f}, 1280, 720},
                        {{-5.0f, 0.0f}, 1, 1},
                        {{1e9f, std::numeric_limits<float>::quiet_NaN()}, 16384, 1}};
  int fps = 30;
  for (const Case& c : cases) {
    screen.asked.clear();
    FPSDisplay* display = Make<FPSDisplay>("FPS", [&](FPSDisplay& d) {
      d.resolution = c.resolution;
      d.setFPS = fps;
    });
    Step();
    // Comparing the whole list also shows that the resolution was asked for exactly once.
    EXPECT_EQ(screen.asked, (std::vector<std::pair<int, int>>{{c.width, c.height}}));
    EXPECT_EQ(engine::Time::targetFrameRate(), fps);
    EXPECT_TRUE(display->gameObject()->survivesSceneChange());
    engine::Destroy(display->gameObject());
    // A different rate for each case, 30, 45 and 60, so one left over from the case before cannot
    // pass.
    fps += 15;
  }
}

TEST_F(FPSDisplayTest, TheOverlayShowsTheSmoothedRealFrameTimeAndTheScreenSize) {
  FPSDisplay* display = Make<FPSDisplay>("FPS", [](FPSDisplay&) {});
  engine::Time::SetTimeScale(0.0f);  // the overlay reads real time
  // The smoothed time starts at 0 and moves a tenth of the way to 1/60 s each frame.
  const char* frames[] = {"1.7 ms (600 fps)", "3.2 ms (316 fps)", "4.5 ms (221 fps)"};
  // In ms the smoothed time runs 1.667, then 1.667 + 15 / 10 = 3.167, then 4.517. The frame rate
  // comes from the unrounded value: 1000 / 3.167 is 316, where the printed 3.2 would give 313.
  for (const char* expected : frames) {
    Step();
    const std::vector<engine::DrawText> labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, expected);
    EXPECT_EQ(labels[1].text, "1280x720");
    for (const engine::DrawText& label : labels) {
      EXPECT_EQ(label.size, 14.0f) << "2% of the screen height";
      EXPECT_EQ(label.color, (engine::Color{0, 0, 0.5f, 1}));
      EXPECT_EQ(label.align, engine::TextAlign::UpperLeft);
    }
    // The box is as high as the text: 2% of 720 is 14.4, cut to 14. The second label shares the
    // row and starts 250 further right.
    EXPECT_EQ(labels[0].box, (engine::Rect{0, 0, 1280, 14}));
    EXPECT_EQ(labels[1].box, (engine::Rect{250, 0, 1280, 14}));
  }
  display->showInfor = false;
  // The draw list is read again after a new frame, as the one before still holds the two labels.
  Step();
  EXPECT_TRUE(Labels().empty());
}

}  // namespace
}  // namespace evacgame
