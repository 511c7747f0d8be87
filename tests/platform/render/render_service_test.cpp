/*
 * Tests the service that sorts renderers and rebuilds the world part of the draw list each frame.
 * Renderers are ordered by sorting layer, then sorting order, then creation, and the tests read
 * the result both from the service's draw order and from the quads. The order is carried over from
 * frame to frame, so one test keeps changing a single world and compares it with a full sort after
 * each round. The others cover what a frame clears and where the layer names come from.
 */
#include "platform/render/render_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/render/render_test_world.h"
#include "platform/render/sorting_group_slot.h"

namespace engine {
namespace {

// Turns renderers into names so that a failed comparison prints something readable.
std::vector<std::string> NamesOf(const std::vector<const Renderer*>& renderers) {
  std::vector<std::string> names;
  for (const Renderer* renderer : renderers) names.push_back(renderer->name());
  return names;
}

TEST(RenderServiceTest, SortsByContentLayerOrderThenSortingOrderThenCreation) {
  test::RenderTestWorld world;
  world.AddCamera({0, 0, -10}, 5);
  world.service->SetSortingLayers(SortingLayers({"Background", "Default", "Front"}));
  struct Made {
    const char* name;
    const char* layer;
    int order;
    bool slot;
  };
  const Made made[] = {
      {"front", "Front", -100, false},      {"tie 1", "Default", 5, false},   {"sky", "Background", 10, false},
      {"tie 2 (slot)", "Default", 5, true}, {"behind", "Default", -1, false}, {"stray", "Nowhere", 0, false},
      {"tie 3", "Default", 5, false},
  };
  for (const Made& m : made) {
    Renderer* renderer = nullptr;
    if (m.slot) {
      // A slot is a renderer that takes part in the sorting but yields no quad.
      renderer = GameObject::Create(m.name)->AddComponent<SortingGroupSlot>();
    } else {
      auto sprite = test::TestSprite(10, 10, {0.5f, 0.5f});
      // The texture number is the row in the table above, so the quads can be matched to the
      // renderers that made them.
      sprite->texture = static_cast<int>(&m - made);  // tells the quads apart
      renderer = world.AddSprite(m.name, sprite);
    }
    renderer->sortingLayerName = m.layer;
    renderer->sortingOrder = m.order;
  }
  world.AddSprite("switched off", test::TestSprite(10, 10, {0.5f, 0.5f}))->SetEnabled(false);
  // Switched off and on again, the first tie is still the earliest made.
  GameObject* firstTie = GameObject::Find("tie 1");
  // Creation order has to survive this, or "tie 1" would end up behind the two other ties.
  firstTie->SetActive(false);
  firstTie->SetActive(true);
  Log::SetEchoToStderr(false);
  LogCapture capture;

  // The unknown layer draws in Default at its order; the slot keeps its place unseen.
  const std::vector<DrawQuad> quads = world.Frame();
  // "front" comes last despite its order of -100 because the layer is compared first. "stray"
  // counts as Default with order 0, which puts it between "behind" at -1 and the ties at 5.
  EXPECT_EQ(NamesOf(world.service->drawOrder()),
            (std::vector<std::string>{"sky", "behind", "stray", "tie 1", "tie 2 (slot)", "tie 3", "front"}));
  std::vector<int> textures;
  for (const DrawQuad& quad : quads) textures.push_back(quad.texture);
  // Row 3, the slot, is the one missing: it holds a place in the order above but draws nothing.
  EXPECT_EQ(textures, (std::vector<int>{2, 4, 5, 1, 6, 0}));

  // The unknown layer is met again in this second frame, and the warning count must still be 1.
  world.Frame();
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(capture.Contains("sorting layer 'Nowhere' of 'stray'", LogLevel::Warning));
  Log::SetEchoToStderr(true);
}

// Each frame starts from the last frame's order: whatever changed since, the order is the
// one a whole sort gives.
TEST(RenderServiceTest, KeepsTheOrderRightAsOrdersLayersAndRenderersChangeBetweenFrames) {
  test::RenderTestWorld world;
  world.AddCamera({0, 0, -10}, 5);
  world.service->SetSortingLayers(SortingLayers({"Back", "Default", "Front"}));
  std::vector<Renderer*> made;
  for (int i = 0; i < 40; ++i) {
    made.push_back(world.AddSprite("r" + std::to_string(i), test::TestSprite(10, 10, {0.5f, 0.5f})));
    // Forty renderers share 13 order values, so each value occurs three or four times and creation
    // order has to settle many ties.
    made.back()->sortingOrder = (i * 7) % 13;
  }
  // What a whole sort gives: by layer, order, then creation (the list is in creation order).
  auto expected = [&made, &world] {
    const SortingLayers& layers = world.service->sortingLayers();
    std::vector<const Renderer*> live;
    for (const Renderer* r : made) {
      if (r && r->isActiveAndEnabled()) live.push_back(r);
    }
    // The sort must be stable: the list is in creation order, and equal layers and orders have to
    // keep it.
    std::stable_sort(live.begin(), live.end(), [&layers](const Renderer* a, const Renderer* b) {
      return std::make_pair(layers.IndexOf(a->sortingLayerName), a->sortingOrder) <
             std::make_pair(layers.IndexOf(b->sortingLayerName), b->sortingOrder);
    });
    return NamesOf(live);
  };
  world.Frame();
  ASSERT_EQ(NamesOf(world.service->drawOrder()), expected());

  made[3]->sortingOrder = 4;     // a step
  made[30]->sortingOrder = -50;  // all the way to the front of its layer
  made[12]->sortingLayerName = "Back";
  made[7]->sortingLayerName = "Front";
  world.Frame();
  EXPECT_EQ(NamesOf(world.service->drawOrder()), expected()) << "a few changes";

  // Now the last made comes first within its layer, the worst case for a sort that starts from the
  // previous order. The two layer changes from the round above still apply.
  for (size_t i = 0; i < made.size(); ++i) made[i]->sortingOrder = -static_cast<int>(i);
  world.Frame();
  EXPECT_EQ(NamesOf(world.service->drawOrder()), expected()) << "every order reversed";

  made[5]->SetEnabled(false);
  made.push_back(world.AddSprite("late", test::TestSprite(10, 10, {0.5f, 0.5f})));
  // This ties with r20, whose order became -20 above, so the newcomer must land right behind it.
  made.back()->sortingOrder = -20;
  world.Frame();
  EXPECT_EQ(NamesOf(world.service->drawOrder()), expected()) << "one gone, one new";
}

TEST(RenderServiceTest, RebuildsTheWorldPartOfTheListEachFrameWithTheMainCamerasBackground) {
  test::RenderTestWorld world(800, 600);
  // Put into the list by hand to show that a frame clears what was there before, even when no
  // camera draws anything.
  world.list.commands.emplace_back(DrawText{"left over", {}, 12, {}, TextAlign::UpperLeft});
  world.AddSprite("Crate", test::TestSprite(10, 10, {0.5f, 0.5f}));
  EXPECT_TRUE(world.Frame().empty());  // no camera: nothing shows
  EXPECT_TRUE(world.list.commands.empty());
  EXPECT_EQ(world.list.clearColor, Color::Black());

  Camera* camera = world.AddCamera({0, 0, -10}, 5);
  camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  EXPECT_EQ(world.Frame().size(), 1u);
  // The second frame must still give one quad: the list is rebuilt, not added to.
  EXPECT_EQ(world.Frame().size(), 1u);
  EXPECT_EQ(world.list.commands.size(), 1u);
  EXPECT_EQ(world.list.clearColor, camera->backgroundColor);
  EXPECT_EQ(world.list.screenWidth, 800);
  EXPECT_EQ(world.list.screenHeight, 600);
}

TEST(RenderServiceTest, TakesTheSortingLayersFromTheContentFolder) {
  test::RenderTestWorld world;
  world.engine.AddService(std::make_unique<Content>(world.engine, EVAC_SOURCE_DIR "/tests/data/render/content"));
  // The render service already exists when the content is added, and no frame is run, so adding
  // the content service is enough to bring in the layers.
  EXPECT_EQ(world.service->sortingLayers().names(), (std::vector<std::string>{"Background", "Default", "Front"}));
}

}  // namespace
}  // namespace engine
