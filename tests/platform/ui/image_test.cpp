/*
 * Lays out one Image per case, runs a frame and reads the resulting DrawQuad back from the scene's
 * draw list. The quads show the order of the steps: the box is first fitted to the sprite's shape,
 * then cut from the right, and the sprite's source rectangle narrows by the same share. The
 * component's fields are set before Step because the list holds what that frame painted.
 */
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_test_scene.h"

namespace engine {
namespace {

TEST(ImageTest, FillAmountCropsFromTheLeftAndPreserveAspectFitsTheSprite) {
  struct Case {
    const char* name;
    bool withSprite;
    float fill;
    bool preserveAspect;
    Vec2 center;
    Vec2 size;
    // Texels expected across the quad's source: a quarter of 64 is 16, and a plain colour has no
    // source.
    float sourceWidth;
  };
  // The image covers (100, 200)-(500, 300); the sprite is 64x32 texels, twice as wide as high.
  const Case cases[] = {
      {"whole", true, 1.0f, false, {300, 250}, {400, 100}, 64},
      {"a quarter", true, 0.25f, false, {150, 250}, {100, 100}, 16},
      {"overfull clamps", true, 1.5f, false, {300, 250}, {400, 100}, 64},
      {"fitted", true, 1.0f, true, {300, 250}, {200, 100}, 64},
      {"fitted half", true, 0.5f, true, {250, 250}, {100, 100}, 32},
      {"plain colour half", false, 0.5f, false, {200, 250}, {200, 100}, 0},
  };
  auto sprite = std::make_shared<const Sprite>(Sprite{"Bars/Fill", 3, {8, 4, 64, 32}});
  for (const Case& c : cases) {
    test::UiTestScene scene;
    GameObject* bar =
        scene.MakeRect("Bar", scene.MakeCanvas("Canvas"), {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 100}});
    auto* image = bar->AddComponent<Image>();
    if (c.withSprite) image->sprite = AssetRef<Sprite>(sprite, "Bars/Fill");
    image->color = {1, 0, 0, 0.5f};
    // In "fitted half" the 400x100 box first shrinks to 200x100 around x = 300, so its left edge
    // is 200; half of that is 100 wide and centred on 250.
    image->fillAmount = c.fill;
    image->preserveAspect = c.preserveAspect;
    scene.Step();
    ASSERT_EQ(scene.drawList.commands.size(), 1u) << c.name;
    const auto& quad = std::get<DrawQuad>(scene.drawList.commands[0]);
    EXPECT_EQ(quad.center, c.center) << c.name;
    EXPECT_EQ(quad.size, c.size) << c.name;
    EXPECT_EQ(quad.color, (Color{1, 0, 0, 0.5f})) << c.name;
    EXPECT_EQ(quad.texture, c.withSprite ? 3 : -1) << c.name;
    EXPECT_EQ(quad.source, c.withSprite ? (Rect{8, 4, c.sourceWidth, 32}) : Rect{}) << c.name;
  }
}

TEST(ImageTest, AnEmptyFillPaintsNothing) {
  test::UiTestScene scene;
  auto* image = scene.MakeRect("Bar", scene.MakeCanvas("Canvas"), {})->AddComponent<Image>();
  image->fillAmount = 0.0f;
  scene.Step();
  EXPECT_TRUE(scene.drawList.commands.empty());
}

}  // namespace
}  // namespace engine
