/*
 * Works out where anchors, pivot, position and size put a rectangle, and compares the result in
 * screen pixels. The first test lays the same tree out on the design screen and on a wide one,
 * checking the Transform along with the rectangle. The second goes the other way: code moves the
 * Transform, and the layout has to take that over into the anchored position so that it survives a
 * resize. Rectangles are only up to date after a Step.
 */
#include "platform/ui/ui_rect.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_test_scene.h"

namespace engine {
namespace {

// Compares each number within a thousandth of a pixel, since scaled layouts need not come out
// exact; `what` names the case in a failure.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

TEST(UiRectTest, AnchorsPlaceRectanglesInTheirParentOnTheDesignScreenAndOnAWideOne) {
  struct Case {
    const char* name;
    // Where the anchors lie apart, the size is added to the span between them: the bar is 1280 -
    // 40 = 1240 wide, and its centred pivot puts the left edge at 20.
    test::RectLayout layout;
    bool inBar;  // child of the "bar" case rather than of the canvas
    Rect at720p;
    Rect atWide;  // 2400x1080 matching width: 1.875 pixels per unit
  };
  const Case cases[] = {
      {"centred box",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
       false,
       {540, 310, 200, 100},
       {1012.5f, 446.25f, 375, 187.5f}},
      {"top-left corner",
       {{0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}},
       false,
       {20, 30, 100, 50},
       {37.5f, 56.25f, 187.5f, 93.75f}},
      {"bottom-right corner",
       {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}},
       false,
       {1160, 640, 100, 50},
       {2175, 930, 187.5f, 93.75f}},
      {"bar",
       {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 60}},
       false,
       {20, 10, 1240, 60},
       {37.5f, 18.75f, 2325, 112.5f}},
      {"right end of the bar",
       {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {50, 20}},
       true,
       {1210, 30, 50, 20},
       {2268.75f, 56.25f, 93.75f, 37.5f}},
  };
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
    test::UiTestScene scene(width, height);
    GameObject* canvas = scene.MakeCanvas("Canvas");
    // Set when the "bar" case is reached, so that case has to come before those with inBar in the
    // table.
    GameObject* bar = nullptr;
    std::vector<UiRect*> rects;
    for (const Case& c : cases) {
      GameObject* object = scene.MakeRect(c.name, c.inBar ? bar : canvas, c.layout);
      if (std::string(c.name) == "bar") bar = object;
      rects.push_back(object->GetComponent<UiRect>());
    }
    scene.Step();
    for (size_t i = 0; i < rects.size(); ++i) {
      const Case& c = cases[i];
      // The bar's right end is at 20 + 1240 = 1260, so its 50 wide child starts at 1210; at 1.875
      // pixels per unit that is 2268.75.
      const Rect& expected = width == 1280 ? c.at720p : c.atWide;
      std::string what = std::string(c.name) + " at " + std::to_string(width);
      ExpectRect(rects[i]->rect(), expected, what);
      // The Transform mirrors the pivot point in screen pixels.
      Vec3 pivot = rects[i]->transform()->position();
      EXPECT_NEAR(pivot.x, expected.x + expected.width * c.layout.pivot.x, 1e-3f) << what;
      EXPECT_NEAR(pivot.y, expected.y + expected.height * c.layout.pivot.y, 1e-3f) << what;
    }
  }
}

TEST(UiRectTest, CodeMovesARectThroughItsTransformAndAResizeDoesNotUndoIt) {
  test::UiTestScene scene;
  GameObject* canvas = scene.MakeCanvas("Canvas");
  GameObject* panel = scene.MakeRect("Panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  GameObject* label = scene.MakeRect("Label", panel, test::BoxAt({0, 0}, {40, 20}));
  auto* rect = label->GetComponent<UiRect>();
  scene.Step();
  ExpectRect(rect->rect(), {-20, -10, 40, 20}, "before the move");

  // The pivot is the label's centre, so the rectangle starts half its size before this point, at
  // (280, 190).
  label->transform()->SetPosition({300, 200, 0});
  scene.Step();
  ExpectRect(rect->rect(), {280, 190, 40, 20}, "placed by code");
  EXPECT_NEAR(rect->anchoredPosition.x, 300.0f, 1e-3f);

  // The panel's pivot moves with the screen; the label keeps its anchoring, not its pixels.
  Screen::SetResolution(2560, 1440);
  scene.Step();
  // Twice the design size makes two pixels per unit: the anchored (300, 200) lands on (600, 400),
  // and the label, now 80x40, starts at (560, 380).
  ExpectRect(rect->rect(), {560, 380, 80, 40}, "after the resize");
}

}  // namespace
}  // namespace engine
