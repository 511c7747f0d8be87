/*
 * Presses buttons by tap, by a direct Click and by key, and checks what they call. The first test
 * writes a menu as JSON into a scratch directory and instantiates it through a Content service, so
 * its handlers are bound by target, type and method name. The other tests build their buttons in
 * code on a UiTestScene and attach listeners as lambdas. In both cases the results land in plain
 * fields or local variables that the test reads afterwards.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_test_scene.h"
#include "support/scratch_dir.h"

namespace engine {
namespace {

// Records what the menu's buttons call on it.
class MenuProbe : public Behaviour {
 public:
  // Adds up, so a second call shows; the other fields keep just the latest argument.
  int total = 0;
  std::string said;
  GameObject* picked = nullptr;
  bool shown = false;

  void Add(int amount) { total += amount; }
  void Say(std::string text) { said = std::move(text); }
  void Pick(GameObject* object) { picked = object; }
  void Show(bool open) { shown = open; }
};

// Targets such as "#menu" refer to an "id" in this same tree, not to an object's name. Each entry
// carries the argument its method takes. Fly comes last, at index 4, and is left unregistered
// below, so it is the one handler that fails.
constexpr const char* kMenu = R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"id": "menu", "name": "Menu", "components": [{"type": "MenuProbe"}]},
  {"id": "start", "name": "Start", "components": [
    {"type": "UiRect", "fields": {"sizeDelta": [200, 80]}},
    {"type": "Image", "fields": {"sprite": "Buttons/Start"}},
    {"type": "Button", "fields": {"onClick": [
      {"target": "#menu", "type": "MenuProbe", "method": "Add", "intArg": 3},
      {"target": "#menu", "type": "MenuProbe", "method": "Say", "stringArg": "开始游戏"},
      {"target": "#menu", "type": "MenuProbe", "method": "Pick", "objectArg": "#start"},
      {"target": "#menu", "type": "MenuProbe", "method": "Show", "boolArg": true},
      {"target": "#menu", "type": "MenuProbe", "method": "Fly"}]}}]}]})";

TEST(ButtonTest, ATapCallsTheHandlersBoundInContentWithTheirArguments) {
  test_support::ScratchDir dir;
  std::filesystem::create_directories(dir / "resources");
  test_support::WriteFile(dir / "resources/Menu.json", kMenu);
  test::UiTestScene scene;
  Content* content = scene.engine.AddService(std::make_unique<Content>(scene.engine, dir / ""));
  RegisterUiComponents(content->registry());
  // Each Method call ties a name used in the JSON to a member function. This has to come before
  // Instantiate, which creates the components by their type names.
  content->registry()
      .Register<MenuProbe>("MenuProbe")
      .Method("Add", &MenuProbe::Add)
      .Method("Say", &MenuProbe::Say)
      .Method("Pick", &MenuProbe::Pick)
      .Method("Show", &MenuProbe::Show);
  // Answers for one path only. The texture number 7 is what the drawn quad is checked for later.
  content->resources().RegisterLoader<Sprite>([](Resources&, const std::string& path) -> std::shared_ptr<Sprite> {
    if (path != "Buttons/Start") return nullptr;
    return std::make_shared<Sprite>(Sprite{path, 7, {0, 0, 64, 32}});
  });
  // Errors are expected here, so they are kept off the console. The setting is static and outlives
  // the test body, hence the call that turns it back on at the end.
  Log::SetEchoToStderr(false);
  LogCapture log;

  GameObject* root = content->Instantiate(*content->resources().LoadTemplate("Menu"), {}, Quaternion::Identity());
  // The unknown method Fly is not reported while the menu is built, only when a tap calls it.
  ASSERT_EQ(log.Count(LogLevel::Error), 0u);
  scene.Tap({640, 360});
  auto* menu = GameObject::Find("Menu")->GetComponent<MenuProbe>();
  EXPECT_EQ(menu->total, 3);
  EXPECT_EQ(menu->said, "开始游戏");
  EXPECT_EQ(menu->picked, GameObject::Find("Start"));
  EXPECT_TRUE(menu->shown);
  // The handler naming a missing operation is one error line; the others still ran.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("Button 'Start': onClick[4]: MenuProbe: no operation named 'Fly'"));

  // std::get throws if the first draw command is something other than a quad.
  const auto& quad = std::get<DrawQuad>(scene.drawList.commands.at(0));
  EXPECT_EQ(quad.texture, 7);  // the sprite came through the resource loader
  scene.Tap({640, 360});
  EXPECT_EQ(menu->total, 6);

  // A copy of the live menu lies on top and calls its own menu.
  GameObject* copy = content->Instantiate(*root, {}, Quaternion::Identity());
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);  // the Fly handler, once per tap
  scene.Tap({640, 360});
  // The original menu stays at 6 while the copy's menu gets its own 3, so the "#menu" targets were
  // bound again within the copy.
  EXPECT_EQ(menu->total, 6);
  // Searched from the copy's transform, because two objects are now named Menu and a global Find
  // could return either.
  EXPECT_EQ(copy->transform()->Find("Menu")->GetComponent<MenuProbe>()->total, 3);
  Log::SetEchoToStderr(true);
}

TEST(ButtonTest, ListenersFollowTheBoundHandlersAndCanBeRemoved) {
  test::UiTestScene scene;
  auto* button = scene.MakeRect("Button", scene.MakeCanvas("Canvas"), {})->AddComponent<Button>();
  std::vector<int> heard;
  // AddListener returns the id that RemoveListener takes. The first click adds 1 and 2, the second
  // only 2.
  int first = button->AddListener([&] { heard.push_back(1); });
  button->AddListener([&] { heard.push_back(2); });
  button->Click();
  button->RemoveListener(first);
  button->Click();
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

// A shortcut key clicks a shown button that could be pressed, once per key press; hidden
// buttons and those under a group that is not interactable ignore it.
TEST(ButtonTest, AShortcutKeyClicksTheButtonOnlyWhileItCouldBePressed) {
  test::UiTestScene scene;
  GameObject* canvas = scene.MakeCanvas("Canvas");
  GameObject* panel = scene.MakeRect("Panel", canvas, {});
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* pause = scene.MakeRect("Pause", panel, {})->AddComponent<Button>();
  pause->shortcutKey = "Escape";
  int clicks = 0;
  pause->AddListener([&] { ++clicks; });

  // One full press: down, held for a second step, then released and stepped so that the next press
  // counts as a new one.
  auto press = [&] {
    scene.input->SetKey(KeyCode::Escape, true);
    scene.Step();
    scene.Step();  // held: no second click
    scene.input->SetKey(KeyCode::Escape, false);
    scene.Step();
  };
  press();
  EXPECT_EQ(clicks, 1);
  // Each of the next three presses has a single obstacle: the group, the button itself, then the
  // hidden panel. Each obstacle is lifted before the next is set, and the unchanged count
  // afterwards covers all three.
  group->interactable = false;
  press();
  group->interactable = true;
  pause->interactable = false;
  press();
  pause->interactable = true;
  panel->SetActive(false);
  press();
  EXPECT_EQ(clicks, 1);
  // One more click, not four: the presses made while blocked were dropped, not saved up.
  panel->SetActive(true);
  press();
  EXPECT_EQ(clicks, 2);

  LogCapture log;
  Log::SetEchoToStderr(false);
  auto* typo = scene.MakeRect("Typo", canvas, {})->AddComponent<Button>();
  typo->shortcutKey = "Esc";
  // Called by hand once the key is set, since the key name is checked in Awake. "Esc" is not
  // accepted as a short form of "Escape".
  typo->Awake();
  EXPECT_TRUE(log.Contains("Button 'Typo': unknown shortcutKey 'Esc'"));
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace engine
