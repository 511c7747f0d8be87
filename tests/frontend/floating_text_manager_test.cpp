/*
 * Shows floating texts in a real game session and checks where they stand, how long they live and
 * what happens when something they need is absent. The fixture builds a camera, a canvas menu and
 * a manager; ShowText then puts a pooled copy of the template under the menu, and each stepped
 * frame makes it follow its world point, rise and fade. The tests read the outcome from the menu's
 * children, the pool's count of copies and the frame's draw list. The parameterised suite at the
 * end takes one need away from the same fixture at a time and expects a single error and no copy.
 */
#include "frontend/floating_text_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "core/menu_manager.h"
#include "frontend/floating_text.h"
#include "frontend/floating_text_rise.h"
#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/pool/object_pool.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_rect.h"

namespace evacgame {
namespace {

// A level's view on the game's own content: a camera showing 10 units of height on a
// 1280x720 screen, the in-level menu (a canvas) and a manager with the FloatingText template.
class FloatingTextManagerTest : public ::testing::Test {
 public:
  void SetUp() override {
    // With 10 units of height this makes 720 / 10 = 72 pixels to a world unit, the scale behind
    // the screen positions expected below.
    session.SetScreenSize(1280, 720);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    menu = engine::GameObject::Create("Menu");
    menu->AddComponent<engine::Canvas>();
    menu->AddComponent<MenuManager>();
    manager = engine::GameObject::Create("FloatingTextManager")->AddComponent<FloatingTextManager>();
    manager->FloatingText = {session.content().resources().LoadTemplate("FloatingText"), "FloatingText"};
    // Checked here so that a template absent from the content stops the test at its cause.
    ASSERT_TRUE(manager->FloatingText);
    ASSERT_EQ(FloatingTextManager::Instance(), manager);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session.engine().Step(1.0f / 60.0f);
  }
  // Copies that have finished and lie inactive still count, so a steady number across two texts
  // means re-use. With the template cleared this asks about null and the test expects 0.
  size_t Copies() const { return engine::ObjectPool::Current().CountFor(manager->FloatingText.get()); }
  // Inactive copies are listed too. The fixture puts nothing else under the menu, so every child
  // is a text.
  std::vector<engine::GameObject*> Texts() const {
    std::vector<engine::GameObject*> texts;
    for (engine::Transform* child : menu->transform()->children()) texts.push_back(child->gameObject());
    return texts;
  }
  // What this frame drew of a message, or nullptr.
  const engine::DrawText* Drawn(const std::string& message) const {
    // The result points into the session's draw list, so read it before stepping another frame.
    for (const engine::DrawCommand& command : session.drawList().commands) {
      const auto* text = std::get_if<engine::DrawText>(&command);
      if (text && text->text == message) return text;
    }
    return nullptr;
  }

  engine::LogCapture log;
  evacapp::GameSession session{{}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}}};
  engine::Camera* camera = nullptr;
  engine::GameObject* menu = nullptr;
  FloatingTextManager* manager = nullptr;
};

TEST_F(FloatingTextManagerTest, TheTextStaysOverItsWorldPointWhileTheCameraScrolls) {
  struct Case {
    float cameraX;
    float screenX;  // of the world point (3, 3); its screen y stays 144
  };
  // Screen x is 640 + (3 - cameraX) * 72: with the camera at 4 that is 640 - 72 = 568. Screen y
  // runs down from the top, (5 - 3) * 72 = 144. The text is asked for at (3, 2), and the default
  // parameters lift it one unit.
  const Case cases[] = {{0.0f, 856.0f}, {4.0f, 568.0f}, {-2.0f, 1000.0f}, {1.5f, 748.0f}};
  manager->ShowText(FloatingTextParameter{}, {3, 2});
  ASSERT_EQ(Texts().size(), 1u);
  engine::GameObject* text = Texts().front();
  for (const Case& c : cases) {
    camera->transform()->SetPosition({c.cameraX, 0, -10});
    Step();
    EXPECT_NEAR(text->transform()->position().x, c.screenX, 0.01f) << "camera at " << c.cameraX;
    EXPECT_NEAR(text->transform()->position().y, 144.0f, 0.01f) << "camera at " << c.cameraX;
    const engine::DrawText* drawn = Drawn("MESSAGE");
    ASSERT_NE(drawn, nullptr) << "camera at " << c.cameraX;
    EXPECT_NEAR(drawn->box.x + drawn->box.width / 2, c.screenX, 0.01f);
    EXPECT_LT(drawn->box.y + drawn->box.height / 2, 144.0f) << "the label rises above its point";
    // Alpha is replaced by 1 on purpose, so that only the colour is compared and not the fade.
    EXPECT_EQ((engine::Color{drawn->color.r, drawn->color.g, drawn->color.b, 1}), engine::Color::Yellow());
  }
}

TEST_F(FloatingTextManagerTest, ATextRisesAndFadesOverItsLifeInGameTimeThenGoesBackToThePool) {
  struct Phase {
    int frames;
    float timeScale;
    float rise;  // canvas units above where the label started
    float alpha;
    bool active;
  };
  // Life 1 s: rising 60 units all along, fading over the last 0.4 s.
  const Phase phases[] = {
      {15, 1, 15, 1, true},    {30, 0, 15, 1, true},     {21, 1, 36, 1, true}, {12, 1, 48, 0.5f, true},
      {60, 0, 48, 0.5f, true}, {9, 1, 57, 0.125f, true}, {5, 1, 0, 0, false},
  };
  // The phases in numbers: 15 + 21 + 12 = 48 running frames are 0.8 s, so the label is 48 units up
  // and its alpha is (1 - 0.8) / 0.4 = 0.5. Frames at time scale 0 add nothing. The last five
  // bring the total to 62 frames, just past the 1 s life.
  manager->ShowText("-25", {0, 0}, {0, 1}, engine::Color::Red());
  engine::GameObject* text = Texts().at(0);
  auto* rise = text->GetComponent<FloatingTextRise>();
  int frame = 0;
  for (const Phase& p : phases) {
    engine::Time::SetTimeScale(p.timeScale);
    Step(p.frames);
    frame += p.frames;
    ASSERT_EQ(text->activeSelf(), p.active) << "frame " << frame;
    // A copy back in the pool is not drawn, so its height and alpha no longer matter. This row
    // runs at scale 1, so time is not left frozen.
    if (!p.active) break;
    // Canvas y grows downwards, so a rising label has a negative offset.
    EXPECT_NEAR(-rise->label->anchoredPosition.y, p.rise, 0.01f) << "frame " << frame;
    EXPECT_NEAR(rise->group->alpha, p.alpha, 0.05f) << "frame " << frame;
  }
  EXPECT_EQ(Copies(), 1u);
}

TEST_F(FloatingTextManagerTest, TextsComeFromThePoolAndAReusedOneStartsItsLifeAfresh) {
  manager->ShowText("12", {0, 0}, {0, 1}, engine::Color::White());
  manager->ShowText("CRIT!", {1, 0}, {0, 1}, engine::Color::Red());
  EXPECT_EQ(Copies(), 2u) << "two texts at once are two copies";
  // 70 frames are about 1.17 s, past the 1 s life of both texts.
  Step(70);
  const std::vector<engine::GameObject*> used = Texts();
  ASSERT_EQ(used.size(), 2u);
  for (engine::GameObject* text : used) EXPECT_FALSE(text->activeSelf());

  manager->ShowText("+5", {-4, 1}, {0, 1}, engine::Color::Green());
  Step();
  EXPECT_EQ(Copies(), 2u);
  // The same pointers in the same order: a copy made anew, or one moved elsewhere, would change
  // the list.
  EXPECT_EQ(Texts(), used) << "the copy was re-used, not made anew under the menu";
  const engine::DrawText* drawn = Drawn("+5");
  ASSERT_NE(drawn, nullptr);
  const engine::Vec3 point = camera->WorldToScreenPoint({-4, 2, 0});
  EXPECT_NEAR(drawn->box.x + drawn->box.width / 2, point.x, 0.01f);
  // 60 units in 1 s is one unit a frame, and a unit is one pixel here. A re-used copy that kept
  // its old height would be almost 60 pixels too high.
  EXPECT_NEAR(drawn->box.y + drawn->box.height / 2, point.y - 1.0f, 0.01f) << "one frame of rise";
  // The copy had faded out in its last life, so its alpha must be set back when it is taken again.
  EXPECT_NEAR(drawn->color.a, 1.0f, 1e-6f);
  EXPECT_EQ((engine::Color{drawn->color.r, drawn->color.g, drawn->color.b, 1}), engine::Color::Green());
}

struct Missing {
  // Also becomes the test's name through the generator at the end, so it may hold only letters,
  // digits and underscores.
  const char* what;
  // Runs on the finished fixture and removes one thing from it. It works from outside the class,
  // which is why the fixture's members are public.
  std::function<void(FloatingTextManagerTest&)> take;
  const char* error;
};
// GoogleTest finds this by its argument type and prints the case in words instead of raw bytes.
void PrintTo(const Missing& missing, std::ostream* out) { *out << "without the " << missing.what; }

class FloatingTextMissingTest : public FloatingTextManagerTest, public ::testing::WithParamInterface<Missing> {};

TEST_P(FloatingTextMissingTest, NothingIsShownAndOneLineSaysWhy) {
  GetParam().take(*this);
  // Drops whatever was logged while the need was being taken away, so the count of one below
  // covers ShowText and the frame after it.
  log.Clear();
  manager->ShowText("-7", {0, 0}, {0, 1}, engine::Color::White());
  Step();
  EXPECT_TRUE(log.Contains(GetParam().error)) << "without the " << GetParam().what;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  // No copy at all, not even an inactive one: the refusal must come before the pool is asked.
  EXPECT_EQ(Copies(), 0u);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(Drawn("-7"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    WithoutWhatATextNeeds, FloatingTextMissingTest,
    ::testing::Values(Missing{"template",
                              [](FloatingTextManagerTest& fixture) { fixture.manager->FloatingText.Clear(); },
                              "Need place FloatingText to GameManage object"},
                      Missing{"menu",
                              [](FloatingTextManagerTest& fixture) {
                                // Only the component goes. The menu object has to stay because
                                // Texts still reads its children, and the frame stepped next lets
                                // the removal settle before ShowText is called.
                                engine::Destroy(fixture.menu->GetComponent<MenuManager>());
                                fixture.Step();
                              },
                              "FloatingTextManager.ShowText: \"-7\" not shown, there is no in-level menu"},
                      Missing{"camera",
                              [](FloatingTextManagerTest& fixture) { fixture.camera->gameObject()->SetActive(false); },
                              "FloatingTextManager.ShowText: \"-7\" not shown, there is no main camera"}),
    [](const ::testing::TestParamInfo<Missing>& named) { return std::string(named.param.what); });

}  // namespace
}  // namespace evacgame
