/*
 * Runs LoadProgress through a table of progress values, clamped and not, checking the slider value
 * and the label text for each, and finishes with a view that has neither widget.
 */
#include "frontend/load_progress.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/object/game_object.h"
#include "platform/ui/image.h"

namespace evacgame {
namespace {

TEST(LoadProgressTest, TheBarAndLabelShowTheProgressOverTheHoldPoint) {
  struct Case {
    float progress;
    bool clamped;
    float bar;
    const char* label;
  };
  // Bar and label both divide the progress by 0.9: 0.45 gives 0.5 and "50%". At 1.0 the quotient
  // is 1.11, so the unclamped label reads "111%" while the bar stays at 1.
  const Case cases[] = {
      {0.0f, false, 0.0f, "0%"},   {0.3f, false, 1.0f / 3.0f, "33%"}, {0.45f, false, 0.5f, "50%"},
      {0.9f, false, 1.0f, "100%"}, {1.0f, false, 1.0f, "111%"},       {1.0f, true, 1.0f, "100%"},
      {0.45f, true, 0.5f, "50%"},
  };
  engine::Engine engine;
  LoadProgress view{.bar = engine::GameObject::Create("Bar")->AddComponent<engine::Slider>(),
                    .percent = engine::GameObject::Create("Percent")->AddComponent<engine::Text>(),
                    .clamped = false};
  for (const Case& c : cases) {
    view.clamped = c.clamped;
    view.Show(engine::AsyncOperation{.progress = c.progress});
    EXPECT_FLOAT_EQ(view.bar->value(), c.bar) << c.progress << " clamped " << c.clamped;
    EXPECT_EQ(view.percent->text(), c.label) << c.progress << " clamped " << c.clamped;
  }
  LoadProgress{}.Show(engine::AsyncOperation{.progress = 0.5f});  // no bar or label to show on
}

}  // namespace
}  // namespace evacgame
