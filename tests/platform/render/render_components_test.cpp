/*
 * Follows sprite renderers from content files on disk to the quads drawn for them, then calls an
 * emitter's methods by name. The component and asset types must be registered with the content
 * service before a template is loaded, and the image source stands in for real image files. One
 * good template and one with a missing sprite are built in the same world, so the frame also shows
 * what the broken one contributes.
 */
#include "platform/render/render_components.h"

#include <gtest/gtest.h>

#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_test_world.h"

namespace engine {
namespace {

TEST(RenderComponentsTest, ContentBuildsRenderersWithSpritesByPathAndDrawsThem) {
  test::RenderTestWorld world;
  Content* content =
      world.engine.AddService(std::make_unique<Content>(world.engine, EVAC_SOURCE_DIR "/tests/data/render/content"));
  RegisterRenderComponents(content->registry());
  RegisterRenderAssets(content->resources(), world.textures);
  world.textures.SetImageSource([](const std::string& name) -> std::optional<Texture> {
    if (name != "Soldier") return std::nullopt;
    return Texture{name, 128, 96, std::vector<std::uint8_t>(128 * 96 * 4), 0};
  });
  // The error from the Ghost template is expected, so it is kept off the console and read from the
  // capture instead.
  Log::SetEchoToStderr(false);
  LogCapture capture;

  GameObject* soldier =
      content->Instantiate(*content->resources().LoadTemplate("Soldier"), Vec3{1, 0, 0}, Quaternion::Identity());
  auto* renderer = soldier->GetComponent<SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sprite.path(), "Sprites/Soldier/Idle_1");
  EXPECT_EQ(renderer->sortingLayerName, "Front");
  content->Instantiate(*content->resources().LoadTemplate("Ghost"), {}, Quaternion::Identity());
  // The missing sprite costs one error, and the Ghost adds no quad to the frame below.
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(
      capture.Contains("resources/Ghost.json: $.components[0].fields.sprite: missing resource "
                       "'Sprites/Soldier/Walk_9'"));

  // 64 texels to the unit: a 1 x 1.5 unit sprite standing on (1, 0).
  world.AddCamera({0, 0, -10}, 5);
  const std::vector<DrawQuad> quads = world.Frame();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, world.textures.Find("Soldier"));
  // The sprite is the 64 by 96 texel part of the image that starts at x = 64. At 72 pixels to the
  // unit it covers 72 by 108, and since it stands on y = 0, its centre is 54 pixels above the
  // middle of the screen: 360 - 54 = 306.
  EXPECT_EQ(quads[0].source, (Rect{64, 0, 64, 96}));
  EXPECT_EQ(quads[0].center, (Vec2{712, 306}));
  EXPECT_EQ(quads[0].size, (Vec2{72, 108}));

  auto* emitter = GameObject::Create("Sparks")->AddComponent<ParticleEmitter>();
  std::string error;
  // The argument 4 is the number of particles to emit.
  EXPECT_TRUE(world.engine.methods().Call(*emitter, "Emit", 4, &error));
  EXPECT_EQ(emitter->particles().size(), 4u);
  EXPECT_TRUE(world.engine.methods().Call(*emitter, "Clear", {}, &error));
  EXPECT_TRUE(emitter->particles().empty());
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace engine
