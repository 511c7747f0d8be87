#include "platform/ui/overlay.h"

#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/ui_test_scene.h"

namespace engine {
namespace {

// Shows a frame-time read-out from its frame hook while asked to.
class ReadOut : public Behaviour {
 public:
  bool show = true;
  void Update() override {
    if (show) Overlay::Label({0, 0, 1280, 14}, "16.7 ms (60 fps)", 14.0f, {0, 0, 0.5f, 1});
  }
};

TEST(OverlayTest, LabelsPaintOverTheCanvasesOnlyInTheFrameTheyWereAskedFor) {
  test::UiTestScene scene;
  scene.MakeRect("Panel", scene.MakeCanvas("Canvas", 5), {})->AddComponent<Image>();
  auto* readOut = GameObject::Create("FPS")->AddComponent<ReadOut>();
  scene.Step();  // Start runs first, the hook from the next frame on
  scene.Step();
  ASSERT_EQ(scene.drawList.commands.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<DrawQuad>(scene.drawList.commands[0]));
  EXPECT_EQ(std::get<DrawText>(scene.drawList.commands[1]),
            (DrawText{"16.7 ms (60 fps)", {0, 0, 1280, 14}, 14.0f, {0, 0, 0.5f, 1}, TextAlign::UpperLeft}));

  readOut->show = false;
  scene.Step();
  ASSERT_EQ(scene.drawList.commands.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<DrawQuad>(scene.drawList.commands[0]));
}

}  // namespace
}  // namespace engine
