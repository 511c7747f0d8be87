/*
 * Drives a Slider by code and follows the value to its two outputs: the fill image's fillAmount,
 * from which the next frame paints the quad, and the listeners.
 */
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/ui_test_scene.h"

namespace engine {
namespace {

TEST(SliderTest, TheValueClampsToTheRangeAndDrivesTheFill) {
  test::UiTestScene scene;
  GameObject* root = scene.MakeRect("Loading", scene.MakeCanvas("Canvas"), {});
  auto* slider = root->AddComponent<Slider>();
  auto* fill = scene.MakeRect("Fill", root, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 20}})->AddComponent<Image>();
  // The range comes before any SetValue, which clamps to it: 12.5 then lies (12.5 - 10) / (20 -
  // 10) = 0.25 along, a quarter of the 200 wide fill.
  slider->minValue = 10.0f;
  slider->maxValue = 20.0f;
  slider->fill = fill;
  std::vector<float> heard;
  slider->AddValueChangedListener([&](float v) { heard.push_back(v); });

  slider->SetValue(12.5f);
  scene.Step();
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
  EXPECT_EQ(std::get<DrawQuad>(scene.drawList.commands.at(0)).size, (Vec2{50, 20}));
  slider->SetValue(99.0f);
  slider->SetValue(25.0f);  // clamps to the same maximum: no second change
  EXPECT_FLOAT_EQ(slider->value(), 20.0f);
  // No Step since SetValue: the fill amount changes within the call.
  EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
  EXPECT_EQ(heard, (std::vector<float>{12.5f, 20.0f}));
}

}  // namespace
}  // namespace engine
