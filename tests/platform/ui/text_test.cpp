/*
 * Checks that a Text scales its box and font size with the canvas, and that its revision moves
 * only when the string really differs.
 */
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_test_scene.h"

namespace engine {
namespace {

TEST(TextTest, SettingTheShownTextAgainChangesNothing) {
  test::UiTestScene scene(2400, 1080);
  auto* coins =
      scene.MakeRect("Coins", scene.MakeCanvas("Canvas"), test::BoxAt({640, 360}, {200, 40}))->AddComponent<Text>();
  coins->fontSize = 20;
  coins->alignment = TextAlign::MiddleRight;
  coins->SetText("金币 120");
  // Taken after the first SetText, so only the repeated calls below could move it.
  const std::uint64_t revision = coins->revision();
  scene.Step();
  // A copy, to compare with what later frames paint. On this screen a unit is 2400 / 1280 = 1.875
  // pixels: font size 20 becomes 37.5 and the left edge, 540, becomes 1012.5.
  const DrawText first = std::get<DrawText>(scene.drawList.commands.at(0));
  EXPECT_EQ(first, (DrawText{"金币 120", {1012.5f, 637.5f, 375, 75}, 37.5f, Color::White(), TextAlign::MiddleRight}));
  for (int frame = 0; frame < 3; ++frame) {
    coins->SetText("金币 120");
    scene.Step();
    EXPECT_EQ(std::get<DrawText>(scene.drawList.commands.at(0)), first);
  }
  EXPECT_EQ(coins->revision(), revision);
  coins->SetText("金币 121");
  EXPECT_EQ(coins->revision(), revision + 1);
}

}  // namespace
}  // namespace engine
