#include "platform/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "platform/render/render_test_world.h"

namespace engine {
namespace {

// Camera at the origin showing 5 units above and below on 1280x720: 72 pixels per unit,
// the world origin at pixel (640, 360). The sprite is 1 x 2 units, pivot at its bottom
// centre.
TEST(SpriteRendererTest, PlacesSizesTurnsAndMirrorsItsQuadInScreenPixels) {
  struct Case {
    const char* what;
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
    bool flipX, flipY;
    Vec2 center;
    Vec2 size;
    float rotation;
    bool quadFlipX, quadFlipY;
  };
  const Case cases[] = {
      {"plain", {1, 1, 0}, {}, {1, 1, 1}, false, false, {712, 216}, {72, 144}, 0, false, false},
      {"flipX", {1, 1, 0}, {}, {1, 1, 1}, true, false, {712, 216}, {72, 144}, 0, true, false},
      {"yaw 180", {1, 1, 0}, {0, 180, 0}, {1, 1, 1}, false, false, {712, 216}, {72, 144}, 0, true, false},
      {"negative x scale", {1, 1, 0}, {}, {-1, 1, 1}, false, false, {712, 216}, {72, 144}, 0, true, false},
      {"yaw 180 and flipX", {1, 1, 0}, {0, 180, 0}, {1, 1, 1}, true, false, {712, 216}, {72, 144}, 0, false, false},
      // Mirrored about the pivot at the sprite's feet, so it hangs below them.
      {"flipY", {1, 1, 0}, {}, {1, 1, 1}, false, true, {712, 360}, {72, 144}, 0, false, true},
      {"roll 90", {}, {0, 0, 90}, {1, 1, 1}, false, false, {568, 360}, {72, 144}, 90, false, false},
      {"scaled", {}, {}, {2, 0.5f, 1}, false, false, {640, 324}, {144, 72}, 0, false, false},
      // Facing left and aiming up: the mirrored sprite turns clockwise.
      {"yaw 180 roll 30",
       {},
       {0, 180, 30},
       {1, 1, 1},
       false,
       false,
       {676, 360 - 72 * 0.8660254f},
       {72, 144},
       -30,
       true,
       false},
  };
  test::RenderTestWorld world;
  world.AddCamera({0, 0, -10}, 5);
  SpriteRenderer* renderer = world.AddSprite("Soldier", test::TestSprite(100, 200, {0.5f, 0}));
  renderer->color = {1, 0.5f, 0.25f, 0.8f};
  renderer->textureOffset = {0.25f, 0};
  Transform* placement = renderer->transform();
  for (const Case& c : cases) {
    placement->SetPosition(c.position);
    placement->SetEulerAngles(c.euler);
    placement->SetLocalScale(c.scale);
    renderer->flipX = c.flipX;
    renderer->flipY = c.flipY;
    const std::vector<DrawQuad> quads = world.Frame();
    ASSERT_EQ(quads.size(), 1u) << c.what;
    const DrawQuad& quad = quads[0];
    EXPECT_NEAR(quad.center.x, c.center.x, 1e-3f) << c.what;
    EXPECT_NEAR(quad.center.y, c.center.y, 1e-3f) << c.what;
    EXPECT_NEAR(quad.size.x, c.size.x, 1e-3f) << c.what;
    EXPECT_NEAR(quad.size.y, c.size.y, 1e-3f) << c.what;
    EXPECT_NEAR(quad.rotation, c.rotation, 1e-3f) << c.what;
    EXPECT_EQ(quad.flipX, c.quadFlipX) << c.what;
    EXPECT_EQ(quad.flipY, c.quadFlipY) << c.what;
    EXPECT_EQ(quad.texture, 3) << c.what;
    EXPECT_EQ(quad.source, (Rect{4, 8, 100, 200})) << c.what;
    EXPECT_EQ(quad.color, renderer->color) << c.what;
    EXPECT_EQ(quad.uvOffset, renderer->textureOffset) << c.what;
  }
}

TEST(SpriteRendererTest, DrawsNothingWithoutASpriteOffScreenOrSwitchedOff) {
  test::RenderTestWorld world;
  world.AddCamera({0, 0, -10}, 5);
  SpriteRenderer* renderer = world.AddSprite("Crate", test::TestSprite(100, 100, {0.5f, 0.5f}));
  ASSERT_EQ(world.Frame().size(), 1u);

  // Just past the right edge (8.9 units) by more than half the sprite's diagonal.
  renderer->transform()->SetPosition({9.7f, 0, 0});
  EXPECT_TRUE(world.Frame().empty());
  renderer->transform()->SetPosition({9.0f, 0, 0});
  EXPECT_EQ(world.Frame().size(), 1u);

  renderer->SetEnabled(false);
  EXPECT_TRUE(world.Frame().empty());
  renderer->SetEnabled(true);
  renderer->sprite = {};
  EXPECT_TRUE(world.Frame().empty());
}

// Sprites off screen are told apart before their turn is worked out; one whose origin is off
// screen but whose pivot, turn or parent's scale reaches onto it is drawn all the same.
TEST(SpriteRendererTest, ASpriteReachingOntoTheScreenFromAnOriginOffItIsDrawn) {
  struct Case {
    const char* what;
    float x;
    Vec3 euler;
    float parentScale;
    bool drawn;
  };
  // The screen's left edge is 8.9 units left of the camera; the beam is 10 units long and
  // hangs from its left end.
  const Case cases[] = {
      {"pointing at the screen", -16.0f, {}, 1, true}, {"turned away", -16.0f, {0, 180, 0}, 1, false},
      {"turned up", -16.0f, {0, 0, 90}, 1, false},     {"turned partly up", -16.0f, {0, 0, 30}, 1, true},
      {"too far to reach", -19.5f, {}, 1, false},      {"reaching by its parent's scale", -19.5f, {}, 2, true},
  };
  for (const Case& c : cases) {
    test::RenderTestWorld world;
    world.AddCamera({0, 0, -10}, 5);
    SpriteRenderer* beam = world.AddSprite("Beam", test::TestSprite(1000, 10, {0, 0.5f}));
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetLocalScale({c.parentScale, c.parentScale, 1});
    beam->transform()->SetParent(holder->transform(), false);
    holder->transform()->SetPosition({c.x, 0, 0});
    beam->transform()->SetLocalEulerAngles(c.euler);
    EXPECT_EQ(world.Frame().size(), c.drawn ? 1u : 0u) << c.what;
  }
}

}  // namespace
}  // namespace engine
