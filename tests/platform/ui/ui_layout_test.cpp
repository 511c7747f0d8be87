#include "platform/ui/ui_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "platform/ui/image.h"
#include "platform/ui/ui_test_scene.h"

namespace engine {
namespace {

// A panel with a box in it and an image on the box.
struct Panel {
  explicit Panel(test::UiTestScene& scene) {
    canvas = scene.MakeCanvas("Canvas");
    other = scene.MakeRect("Other", canvas, test::BoxAt({900, 500}, {300, 200}));
    panel = scene.MakeRect("Panel", canvas, test::BoxAt({400, 300}, {400, 300}));
    box = scene.MakeRect("Box", panel, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}});
    box->AddComponent<Image>()->color = Color::White();
  }
  GameObject* canvas;
  GameObject* other;
  GameObject* panel;
  GameObject* box;
};

Rect QuadBox(const DrawList& list) {
  for (const DrawCommand& command : list.commands) {
    if (const auto* quad = std::get_if<DrawQuad>(&command)) {
      return {quad->center.x - quad->size.x * 0.5f, quad->center.y - quad->size.y * 0.5f, quad->size.x, quad->size.y};
    }
  }
  return {};
}

// A layout keeps last frame's rectangle while nothing it reads has changed: each change it
// reads, made after frames that kept the rectangles, shows at the next frame. The box starts
// at (210, 170), 50 x 40, its pivot at its top-left corner.
TEST(UiLayoutTest, ARectangleFollowsEveryChangeItReadsAfterFramesThatKeptIt) {
  struct Case {
    const char* change;
    std::function<void(Panel&)> apply;
    Rect box;
    Vec2 pivot;  // where the box's Transform stands
  };
  const Case cases[] = {
      {"nothing", [](Panel&) {}, {210, 170, 50, 40}, {210, 170}},
      {"the parent's size",
       [](Panel& p) {
         p.panel->GetComponent<UiRect>()->sizeDelta = {600, 100};
       },
       {110, 270, 50, 40},
       {110, 270}},
      {"the parent's position",
       [](Panel& p) {
         p.panel->GetComponent<UiRect>()->anchoredPosition = {100, 100};
       },
       {-90, -30, 50, 40},
       {-90, -30}},
      {"its own position",
       [](Panel& p) {
         p.box->GetComponent<UiRect>()->anchoredPosition = {70, 5};
       },
       {270, 155, 50, 40},
       {270, 155}},
      {"its own pivot",
       [](Panel& p) {
         p.box->GetComponent<UiRect>()->pivot = {1, 1};
       },
       {160, 130, 50, 40},
       {210, 170}},
      {"its Transform moved by code",
       [](Panel& p) {
         p.box->transform()->SetPosition({333, 222, 0});
       },
       {333, 222, 50, 40},
       {333, 222}},
      {"the parent's Transform moved by code",
       [](Panel& p) {
         p.panel->transform()->SetPosition({640, 360, 0});
       },
       {450, 230, 50, 40},
       {450, 230}},
      {"its parent",
       [](Panel& p) { p.box->transform()->SetParent(p.other->transform(), false); },
       {760, 420, 50, 40},
       {760, 420}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    test::UiTestScene scene;
    Panel panel(scene);
    for (int frame = 0; frame < 3; ++frame) scene.Step();
    c.apply(panel);
    scene.Step();
    EXPECT_EQ(QuadBox(scene.drawList), c.box);
    EXPECT_EQ(panel.box->GetComponent<UiRect>()->rect(), c.box);
    EXPECT_EQ(panel.box->transform()->position().xy(), c.pivot);
    scene.Step();  // and it stays there
    EXPECT_EQ(QuadBox(scene.drawList), c.box);
  }
}

// What an object's components are is kept between frames: one added, one switched off and one
// destroyed after the object was laid out all count from the next frame.
TEST(UiLayoutTest, ComponentsAddedOrRemovedAfterALayoutCountAtTheNextFrame) {
  test::UiTestScene scene;
  Panel panel(scene);
  scene.Step();
  ASSERT_EQ(scene.drawList.commands.size(), 1u);

  auto* second = panel.panel->AddComponent<Image>();
  scene.Step();
  EXPECT_EQ(scene.drawList.commands.size(), 2u) << "an image added to the panel";

  second->SetEnabled(false);
  scene.Step();
  EXPECT_EQ(scene.drawList.commands.size(), 1u) << "the panel's image switched off";

  Destroy(panel.box->GetComponent<Image>());
  scene.Step();
  scene.Step();
  EXPECT_TRUE(scene.drawList.commands.empty()) << "the box's image destroyed";

  // A canvas added below another starts a canvas of its own, laid out on the screen.
  panel.box->AddComponent<Image>();
  panel.box->AddComponent<Canvas>();
  scene.Step();
  EXPECT_EQ(QuadBox(scene.drawList), (Rect{0, 0, 1280, 720}));
}

}  // namespace
}  // namespace engine
