#include "platform/physics/physics_space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace engine {
namespace {

// A space with the serial of every shape at hand.
struct Scene {
  int32_t Add(ShapeDef def, Vec2d center, uint64_t serial, int layer) {
    def.placement.position = center;
    def.layer = layer;
    def.serial = serial;
    int32_t shape = space.CreateShape(std::move(def));
    serialOf[shape] = serial;
    return shape;
  }
  int32_t Box(Vec2d center, Vec2d halfExtents, uint64_t serial, int layer = 0) {
    ShapeDef def;
    def.geometry.kind = ShapeKind::Box;
    def.geometry.halfExtents = halfExtents;
    return Add(std::move(def), center, serial, layer);
  }
  int32_t Circle(Vec2d center, double radius, uint64_t serial, int layer = 0) {
    ShapeDef def;
    def.geometry.kind = ShapeKind::Circle;
    def.geometry.radius = radius;
    return Add(std::move(def), center, serial, layer);
  }

  PhysicsSpace space;
  std::map<int32_t, uint64_t> serialOf;
};

struct OrderCase {
  int overlapping;
  uint64_t serialStep;  // gaps between serials: wide ones leave the ranking's 32-bit keys
};

// Shapes laid out so the tree's order has nothing to do with their serials; the results
// must list every overlapping shape once, by serial, on every path the ordering takes.
TEST(PhysicsSpaceTest, OverlapsComeInSerialOrderWhateverTheirNumberAndSpread) {
  const OrderCase cases[] = {
      {1, 1}, {7, 1}, {128, 1}, {129, 1}, {400, 3}, {60, uint64_t{1} << 20}, {60, uint64_t{1} << 40}};
  for (const OrderCase& c : cases) {
    Scene scene;
    PhysicsSpace& space = scene.space;
    std::mt19937 rng(static_cast<unsigned>(c.overlapping));
    std::vector<uint64_t> serials;
    for (int i = 0; i < c.overlapping; ++i) serials.push_back(1 + c.serialStep * static_cast<uint64_t>(i));
    std::shuffle(serials.begin(), serials.end(), rng);
    std::uniform_real_distribution<double> offset(-0.5, 0.5);
    for (int i = 0; i < c.overlapping; ++i) {
      Vec2d center{offset(rng), offset(rng)};
      if (i % 2 == 0) {
        scene.Box(center, {1.0, 1.0}, serials[static_cast<size_t>(i)]);
      } else {
        scene.Circle(center, 1.0, serials[static_cast<size_t>(i)]);
      }
      scene.Box(center + Vec2d{5.0, 0.0}, {1.0, 1.0}, (uint64_t{1} << 50) + static_cast<uint64_t>(i));  // out of reach
    }
    space.Optimize();
    std::vector<int32_t> circleHits;
    std::vector<int32_t> boxHits;
    space.OverlapCircleAll({0.0, 0.0}, 0.25, {}, circleHits);
    space.OverlapBoxAll({0.0, 0.0}, {0.25, 0.25}, 0.0, {}, boxHits);
    for (const std::vector<int32_t>* hits : {&circleHits, &boxHits}) {
      ASSERT_EQ(hits->size(), static_cast<size_t>(c.overlapping)) << c.overlapping << " step " << c.serialStep;
      std::vector<uint64_t> order;
      for (int32_t shape : *hits) order.push_back(scene.serialOf[shape]);
      std::vector<uint64_t> expected = serials;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(order, expected) << c.overlapping << " step " << c.serialStep;
    }
  }
}

TEST(PhysicsSpaceTest, ACastStartingInShapesHitsTheLowestSerialAmongThemAtDistanceZero) {
  Scene scene;
  const PhysicsSpace& space = scene.space;
  int32_t late = scene.Box({0.0, 0.0}, {1.0, 1.0}, 9);
  int32_t round = scene.Circle({0.2, 0.0}, 1.0, 4);
  int32_t other = scene.Box({0.0, 0.2}, {1.0, 1.0}, 1, 1);
  int32_t ahead = scene.Box({5.0, 0.0}, {1.0, 1.0}, 2);
  const QueryFilter layer0{LayerBit(0), true};
  SpaceHit hit = space.Cast({0.0, 0.0}, 0.0, {1.0, 0.0}, 10.0, layer0);
  EXPECT_EQ(hit.shape, round);
  EXPECT_EQ(hit.distance, 0.0);
  EXPECT_EQ(hit.normal, (Vec2d{-1.0, 0.0}));
  EXPECT_EQ(space.Cast({0.0, 0.0}, 0.0, {1.0, 0.0}, 10.0, {}).shape, other);
  // A disc that touches only the box at its start; a ray that starts clear of everything.
  EXPECT_EQ(space.Cast({-1.5, 0.0}, 0.5, {0.0, 1.0}, 10.0, layer0).shape, late);
  SpaceHit clear = space.Cast({2.5, 3.0}, 0.0, {0.0, -1.0}, 10.0, layer0);
  EXPECT_EQ(clear.shape, -1);
  clear = space.Cast({3.0, 0.0}, 0.0, {1.0, 0.0}, 10.0, layer0);
  EXPECT_EQ(clear.shape, ahead);
  EXPECT_EQ(clear.distance, 1.0);
}

// A pile of trigger circles, each on a body of its own, nobody listening at first: pairs are
// found only around the listeners, each pair once however many of its shapes listen.
TEST(PhysicsSpaceTest, TriggerPairsAreThoseOfTheListenersEachFoundOnce) {
  constexpr int kPile = 40;
  Scene scene;
  PhysicsSpace& space = scene.space;
  std::vector<int32_t> pile;
  for (int i = 0; i < kPile; ++i) {
    ShapeDef def;
    def.geometry.kind = ShapeKind::Circle;
    def.geometry.radius = 0.3;
    def.isTrigger = true;
    def.motion = Motion::Kinematic;
    def.bodyKey = i;
    pile.push_back(scene.Add(std::move(def), {0.01 * i, 0.0}, static_cast<uint64_t>(i + 1), 0));
  }
  space.Optimize();
  std::vector<ShapePair> pairs;
  auto pairsNaming = [&](int32_t shape) {
    return std::count_if(pairs.begin(), pairs.end(),
                         [&](const ShapePair& p) { return p.shapeA == shape || p.shapeB == shape; });
  };
  space.CollectTriggerPairs(pairs);
  EXPECT_TRUE(pairs.empty());

  space.SetListens(pile[3], true);
  space.SetListens(pile[7], true);
  space.CollectTriggerPairs(pairs);
  EXPECT_EQ(pairs.size(), size_t{kPile - 1 + kPile - 2});
  EXPECT_EQ(pairsNaming(pile[3]), kPile - 1);
  EXPECT_EQ(pairsNaming(pile[7]), kPile - 1);
  for (const ShapePair& p : pairs) EXPECT_LT(p.serialA, p.serialB);

  space.DestroyShape(pile[3]);
  space.SetListens(pile[7], false);
  space.SetListens(pile[9], true);
  space.CollectTriggerPairs(pairs);
  EXPECT_EQ(pairs.size(), size_t{kPile - 2});
  EXPECT_EQ(pairsNaming(pile[9]), kPile - 2);
}

}  // namespace
}  // namespace engine
