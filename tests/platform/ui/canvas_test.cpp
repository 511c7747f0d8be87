#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(CanvasTest, ScaleBlendsWidthAndHeightRatiosByMatchWidthOrHeightOrFitsTheDesignExpanded) {
  struct Case {
    int width;
    int height;
    float match;
    float scale;
    bool expand = false;
  };
  const Case cases[] = {
      {1280, 720, 0.0f, 1.0f},
      {1280, 720, 1.0f, 1.0f},
      {2400, 1080, 0.0f, 1.875f},
      {2400, 1080, 1.0f, 1.5f},
      {2400, 1080, 0.5f, std::sqrt(1.875f * 1.5f)},
      {2560, 720, 0.5f, std::sqrt(2.0f)},
      {2400, 1080, 7.0f, 1.5f},  // clamped to 1
      {0, 720, 0.0f, 1.0f},      // no screen yet
      // Expanded, the design fits whole: a phone wider than it, a tablet narrower.
      {844, 390, 0.0f, 390.0f / 720.0f, true},
      {1024, 768, 1.0f, 0.8f, true},
      {1280, 720, 0.0f, 1.0f, true},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.matchWidthOrHeight = c.match;
    canvas.expand = c.expand;
    EXPECT_NEAR(canvas.ScaleFor(c.width, c.height), c.scale, 1e-5f) << c.width << "x" << c.height << " m=" << c.match;
  }
}

}  // namespace
}  // namespace engine
