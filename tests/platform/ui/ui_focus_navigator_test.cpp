/*
 * Steers keyboard, pad and stick focus across canvases of buttons and checks which button holds
 * it, whether the ring is shown and which listeners ran. PickNearest is tested by itself on bare
 * rectangles; the other tests go through FocusScene, which builds the buttons, feeds input and
 * logs clicks by name. Input set on the scene takes effect at the next Step, and a key has to be
 * released for a frame before it can count as a new press. The first push of a key only shows the
 * focus; later ones move it.
 */
#include "platform/ui/ui_focus_navigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_test_scene.h"
#include "platform/ui/unfocusable_group.h"

namespace engine {
namespace {

// One question to PickNearest; `expected` is an index into `candidates`, or nullopt when none of
// them lies in that direction.
struct PickCase {
  const char* name;
  FocusDirection direction;
  std::vector<Rect> candidates;
  std::optional<size_t> expected;
};

TEST(UiFocusNavigatorTest, PicksTheNearestRectangleThatLiesThatWay) {
  const Rect from{100, 100, 100, 100};  // centre (150, 150)
  const std::vector<PickCase> cases = {
      {"next in the row beats a nearer one in the row below",
       FocusDirection::Right,
       {{330, 100, 100, 100}, {220, 230, 100, 100}},
       0},
      {"up is towards the top of the screen", FocusDirection::Up, {{100, 250, 100, 100}, {100, -60, 100, 100}}, 1},
      {"down", FocusDirection::Down, {{100, -60, 100, 100}, {100, 250, 100, 100}}, 1},
      {"nearest of several straight ahead", FocusDirection::Left, {{-300, 100, 100, 100}, {-100, 100, 100, 100}}, 1},
      {"far off the line still counts when nothing else lies that way",
       FocusDirection::Left,
       {{-400, 600, 50, 50}, {300, 100, 100, 100}},
       0},
      {"nothing beside or behind", FocusDirection::Right, {{100, 300, 100, 100}, {-200, 100, 100, 100}}, std::nullopt},
      {"no candidates", FocusDirection::Up, {}, std::nullopt},
  };
  for (const PickCase& c : cases) {
    // Nearness is not plain distance. In the first case the centres are 230 apart in the row but
    // only about 177 to the one below, and the row still wins because the other lies 130 off the
    // line.
    EXPECT_EQ(UiFocusNavigator::PickNearest(from, c.candidates, c.direction), c.expected) << c.name;
  }
}

// A canvas of buttons on the 1280x720 design, each counting its clicks.
struct FocusScene : test::UiTestScene {
  // The listener keeps `this` and its own copy of the name: the scene must stay where it was
  // built, while the name may be a temporary, as in the "Level" loop.
  Button* AddButton(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size = {120, 60}) {
    GameObject* object = MakeRect(name.c_str(), parent, test::BoxAt(centre, size));
    object->AddComponent<Image>();
    auto* button = object->AddComponent<Button>();
    button->AddListener([this, name] { clicks.emplace_back(name); });
    return button;
  }
  // Two frames, one with the key down and one with it up, so that the next call is a fresh press
  // and not a held key.
  void Press(KeyCode key) {
    input->SetKey(key, true);
    Step();
    input->SetKey(key, false);
    Step();
  }
  // The same two frames for a button known by name, which stands in for the pad's buttons.
  void PressButton(const char* name) {
    input->SetVirtualButton(name, true);
    Step();
    input->SetVirtualButton(name, false);
    Step();
  }
  // An empty string means that nothing has the focus.
  std::string Focused() const {
    UiElement* element = ui->focus().focused();
    return element ? element->gameObject()->name() : "";
  }

  std::vector<std::string> clicks;
};

TEST(UiFocusNavigatorTest, ArrowsWalkOnlyTheButtonsAPlayerCouldPress) {
  FocusScene scene;
  GameObject* canvas = scene.MakeCanvas("Menu");
  scene.AddButton("Start", canvas, {200, 360}, {200, 90});  // the largest: the screen's first choice
  scene.AddButton("Disabled", canvas, {400, 360})->interactable = false;
  scene.AddButton("Hidden", canvas, {600, 360})->gameObject()->SetActive(false);
  GameObject* hud = scene.MakeRect("Hud", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
  hud->AddComponent<UnfocusableGroup>();
  scene.AddButton("HudButton", hud, {700, 360});
  // The Cover image is a later sibling spanning x 700 to 900, so it lies over all of this button,
  // which spans 740 to 860.
  scene.AddButton("Covered", canvas, {800, 360});
  scene.MakeRect("Cover", canvas, test::BoxAt({800, 360}, {200, 200}))->AddComponent<Image>();
  // Its centre is at 1500, beyond the right edge of the 1280 wide screen.
  scene.AddButton("OffScreen", canvas, {1500, 360});
  scene.AddButton("Options", canvas, {1000, 360});
  scene.AddButton("Quit", canvas, {1000, 600});

  scene.Step();
  EXPECT_FALSE(scene.ui->focus().shown());
  scene.Press(KeyCode::RightArrow);  // the first push shows where the focus starts
  EXPECT_EQ(scene.Focused(), "Start");
  EXPECT_TRUE(scene.ui->focus().shown());
  scene.Press(KeyCode::RightArrow);
  EXPECT_EQ(scene.Focused(), "Options");
  scene.Press(KeyCode::RightArrow);  // nothing further that way: the focus stays
  EXPECT_EQ(scene.Focused(), "Options");
  scene.Press(KeyCode::S);
  EXPECT_EQ(scene.Focused(), "Quit");
  // Start lies 240 higher than Quit but is the only button to the left that can take the focus.
  scene.Press(KeyCode::LeftArrow);
  EXPECT_EQ(scene.Focused(), "Start");
  EXPECT_TRUE(scene.clicks.empty());
}

TEST(UiFocusNavigatorTest, ReturnAndPadAPressTheFocusedButtonOnce) {
  FocusScene scene;
  GameObject* canvas = scene.MakeCanvas("Menu");
  // Both buttons have the same size, so the shortcut decides where the focus starts, not the area.
  scene.AddButton("Play", canvas, {400, 360})->shortcutKey = "Return";
  scene.AddButton("Shop", canvas, {800, 360});
  scene.Step();

  scene.Press(KeyCode::Return);  // the button bound to Return is where focus starts
  EXPECT_EQ(scene.clicks, (std::vector<std::string>{"Play"}));
  scene.Press(KeyCode::RightArrow);
  // The focus is on Shop by now: "Submit" presses the focused button, and Return must do the same
  // although Play is still bound to it.
  scene.PressButton("Submit");
  scene.Press(KeyCode::Return);  // the focus takes Return from the shortcut
  EXPECT_EQ(scene.clicks, (std::vector<std::string>{"Play", "Shop", "Shop"}));
}

TEST(UiFocusNavigatorTest, APanelAboveTakesTheFocusAndItsBackButtonAnswersEscapeAndPadB) {
  FocusScene scene;
  GameObject* home = scene.MakeCanvas("Home");
  scene.AddButton("Exit", home, {80, 80})->shortcutKey = "Escape";
  scene.AddButton("Play", home, {1000, 360}, {300, 90});
  GameObject* panel = scene.MakeCanvas("Panel", 1);
  scene.MakeRect("Dim", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}})->AddComponent<Image>();
  scene.AddButton("Buy", panel, {640, 400}, {300, 90});
  scene.AddButton("Close", panel, {900, 200})->shortcutKey = "Escape";
  // Off before the first frame, so the focus starts on the home screen, where Play is the largest
  // button.
  panel->SetActive(false);
  scene.Step();

  scene.Press(KeyCode::DownArrow);
  EXPECT_EQ(scene.Focused(), "Play");
  panel->SetActive(true);
  scene.Step();
  EXPECT_EQ(scene.Focused(), "Buy");  // the ring follows the panel as it opens
  // Exit, at x = 80, is the button it would reach if the canvas behind still counted; within the
  // panel nothing lies to the left of Buy.
  scene.Press(KeyCode::LeftArrow);    // the home buttons under the dim are out of reach
  EXPECT_EQ(scene.Focused(), "Buy");

  // Set by hand instead of through Press, because GetKeyDown has to be read in the very frame of
  // the press.
  scene.input->SetKey(KeyCode::Escape, true);  // only the panel in front closes, not the home screen too
  scene.Step();
  EXPECT_FALSE(scene.input->GetKeyDown(KeyCode::Escape)) << "game code reading the back key would act on it again";
  scene.input->SetKey(KeyCode::Escape, false);
  scene.Step();
  // Close can answer again because its listener only logs the click; the panel stays open until
  // the test switches it off.
  scene.PressButton("Cancel");
  EXPECT_EQ(scene.clicks, (std::vector<std::string>{"Close", "Close"}));

  panel->SetActive(false);
  scene.Step();
  EXPECT_EQ(scene.Focused(), "Play");
}

TEST(UiFocusNavigatorTest, AFocusedButtonThatGoesAwayHandsTheFocusToItsNeighbour) {
  FocusScene scene;
  GameObject* canvas = scene.MakeCanvas("Shop");
  scene.AddButton("Far", canvas, {100, 600});
  Button* unlock = scene.AddButton("Unlock", canvas, {600, 360}, {300, 90});
  scene.AddButton("Near", canvas, {800, 360});
  scene.Step();
  scene.Press(KeyCode::UpArrow);
  ASSERT_EQ(scene.Focused(), "Unlock");

  // Near is 200 away and Far about 555. They are equally large and Far was added first, so only
  // the distance can choose Near.
  unlock->interactable = false;
  scene.Step();
  EXPECT_EQ(scene.Focused(), "Near");
}

TEST(UiFocusNavigatorTest, AHeldStickRepeatsAfterADelay) {
  FocusScene scene;
  GameObject* canvas = scene.MakeCanvas("Map");
  for (int i = 0; i < 6; ++i) {
    scene.AddButton("Level " + std::to_string(i + 1), canvas, {100.0f + 200.0f * i, 360});
  }
  scene.Step();
  // Brings up the focus on the first button, so that the stick's first push already moves it.
  scene.Press(KeyCode::Return);
  scene.clicks.clear();
  ASSERT_EQ(scene.Focused(), "Level 1");

  scene.input->SetDeviceAxis("Horizontal", 0.9f);
  scene.Step();
  EXPECT_EQ(scene.Focused(), "Level 2");
  // Counted from the first move, the second one comes after more than 20 and at most 28 frames. A
  // repeat then follows within 10 more, so repeats are quicker than the first delay.
  for (int frame = 0; frame < 20; ++frame) scene.Step();  // a third of a second
  EXPECT_EQ(scene.Focused(), "Level 2");
  for (int frame = 0; frame < 8; ++frame) scene.Step();  // past the delay
  EXPECT_EQ(scene.Focused(), "Level 3");
  for (int frame = 0; frame < 10; ++frame) scene.Step();  // one repeat, well short of a second
  EXPECT_EQ(scene.Focused(), "Level 4");
  scene.input->SetDeviceAxis("Horizontal", 0.2f);  // let go, inside the threshold
  // 30 frames are longer than that first delay, so a stick still taken as held would have moved
  // on.
  for (int frame = 0; frame < 30; ++frame) scene.Step();
  EXPECT_EQ(scene.Focused(), "Level 4");
}

TEST(UiFocusNavigatorTest, APointerHidesTheRingUntilAKeyShowsItAgain) {
  FocusScene scene;
  GameObject* canvas = scene.MakeCanvas("Menu");
  scene.AddButton("Play", canvas, {400, 360}, {300, 90});
  scene.AddButton("Shop", canvas, {800, 360});
  scene.Step();
  // The number of commands without a ring. The ring adds some, so a return to this count shows
  // that it is gone.
  const size_t plain = scene.drawList.commands.size();

  scene.Press(KeyCode::RightArrow);
  EXPECT_GT(scene.drawList.commands.size(), plain);
  scene.Tap({800, 360});
  EXPECT_EQ(scene.clicks, (std::vector<std::string>{"Shop"}));
  EXPECT_FALSE(scene.ui->focus().shown());
  EXPECT_EQ(scene.drawList.commands.size(), plain);

  scene.Press(KeyCode::RightArrow);  // shows the screen's first choice again, not where it was
  EXPECT_EQ(scene.Focused(), "Play");
  EXPECT_TRUE(scene.ui->focus().shown());
}

}  // namespace
}  // namespace engine
