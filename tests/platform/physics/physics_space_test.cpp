/*
 * Tests the physics space directly, without engine or game objects, for overlap queries, casts and
 * trigger pairs. Scene creates shapes with serials chosen by the test and remembers which serial
 * belongs to which returned id, so results can be compared by serial. The expected answers come
 * from layouts worked out by hand or, in the randomized test, from a plain loop over every living
 * shape. The random generators have fixed seeds, which makes a failure repeatable.
 */
#include "platform/physics/physics_space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "platform/physics/narrow_phase.h"

namespace engine {
namespace {

// A space with the serial of every shape at hand.
struct Scene {
  // Fills in what Box and Circle leave open, then records the serial under the returned id. The
  // map entry is overwritten, so an id handed out again after a removal would get its new serial.
  int32_t Add(ShapeDef def, Vec2d center, uint64_t serial, int layer) {
    def.placement.position = center;
    def.layer = layer;
    def.serial = serial;
    int32_t shape = space.CreateShape(std::move(def));
    serialOf[shape] = serial;
    return shape;
  }
  // Takes half extents, unlike the fixture's Box, which takes the full size: {1, 1} here is a 2 by
  // 2 box.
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
    // Seeded by the count, so the two cases of 60 share the same layout and differ only in their
    // serials.
    std::mt19937 rng(static_cast<unsigned>(c.overlapping));
    std::vector<uint64_t> serials;
    for (int i = 0; i < c.overlapping; ++i) serials.push_back(1 + c.serialStep * static_cast<uint64_t>(i));
    // Separates serial order from creation order; otherwise results left in creation order would
    // pass.
    std::shuffle(serials.begin(), serials.end(), rng);
    // Keeps every centre within 0.5 of the origin on each axis. A box reaching 1.0 each way, or a
    // circle of radius 1 at most about 0.71 away, then still covers the origin, so each one must
    // be found.
    std::uniform_real_distribution<double> offset(-0.5, 0.5);
    for (int i = 0; i < c.overlapping; ++i) {
      Vec2d center{offset(rng), offset(rng)};
      if (i % 2 == 0) {
        scene.Box(center, {1.0, 1.0}, serials[static_cast<size_t>(i)]);
      } else {
        scene.Circle(center, 1.0, serials[static_cast<size_t>(i)]);
      }
      // Its left side is at x 3.5 or more, while the queries reach 0.25. Serials from 2^50 up stay
      // clear of the largest one in the cases, 1 + 59 * 2^40.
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
      // Equality with the sorted serials rules out duplicates and strangers as well as a wrong
      // order.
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
  // Has a lower serial than the circle but lies 4 units ahead, so it must lose: distance is
  // compared first, and the serial only settles ties.
  int32_t ahead = scene.Box({5.0, 0.0}, {1.0, 1.0}, 2);
  const QueryFilter layer0{LayerBit(0), true};
  SpaceHit hit = space.Cast({0.0, 0.0}, 0.0, {1.0, 0.0}, 10.0, layer0);
  EXPECT_EQ(hit.shape, round);
  EXPECT_EQ(hit.distance, 0.0);
  // A cast that starts inside a shape has no surface to report, so the normal is the reversed
  // direction.
  EXPECT_EQ(hit.normal, (Vec2d{-1.0, 0.0}));
  // Without the layer filter the box on layer 1 takes part too, and its serial 1 beats 4.
  EXPECT_EQ(space.Cast({0.0, 0.0}, 0.0, {1.0, 0.0}, 10.0, {}).shape, other);
  // A disc that touches only the box at its start; a ray that starts clear of everything.
  EXPECT_EQ(space.Cast({-1.5, 0.0}, 0.5, {0.0, 1.0}, 10.0, layer0).shape, late);
  // Falls along x 2.5, between the circle's edge at 1.2 and the far box's side at 4.
  SpaceHit clear = space.Cast({2.5, 3.0}, 0.0, {0.0, -1.0}, 10.0, layer0);
  EXPECT_EQ(clear.shape, -1);
  clear = space.Cast({3.0, 0.0}, 0.0, {1.0, 0.0}, 10.0, layer0);
  EXPECT_EQ(clear.shape, ahead);
  EXPECT_EQ(clear.distance, 1.0);
}

// The broadphase keeps the shapes that stay put apart from those that move, and a shape
// passes from one part to the other as it is placed anew or the whole is rebuilt. Through
// creations, moves, turns, layer changes, removals and rebuilds every query must find what
// a check of every shape finds.
TEST(PhysicsSpaceTest, QueriesFindWhatACheckOfEveryShapeFindsThroughMovesRemovalsAndRebuilds) {
  Scene scene;
  PhysicsSpace& space = scene.space;
  std::mt19937 rng(20);
  std::uniform_real_distribution<double> along(0.0, 40.0);
  std::uniform_real_distribution<double> size(0.1, 1.5);
  std::vector<int32_t> alive;
  std::map<int32_t, int> layerOf;
  uint64_t serial = 0;
  // Alternates boxes and circles and cycles through three layers. Serials start at 1 and are not
  // reused, even after removals.
  auto create = [&] {
    Vec2d at{along(rng), along(rng) / 4.0};
    int layer = static_cast<int>(serial % 3);
    int32_t shape = serial % 2 == 0 ? scene.Box(at, {size(rng), size(rng)}, serial + 1, layer)
                                    : scene.Circle(at, size(rng), serial + 1, layer);
    ++serial;
    alive.push_back(shape);
    layerOf[shape] = layer;
  };
  // Applies one random change to a living shape. A removal is followed by a creation, so the
  // number of shapes stays at 400.
  auto change = [&](int round) {
    auto pick = static_cast<size_t>(rng() % alive.size());
    int32_t shape = alive[pick];
    switch (rng() % 4) {
      case 0:
        space.DestroyShape(shape);
        // Leaves the list before create() appends the new id, so the reference loop never asks
        // about a destroyed shape.
        alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(pick));
        create();
        break;
      case 1:
        space.SetPlacement(shape, Placementd::Turned({along(rng), along(rng) / 4.0}, 30.0 * round));
        break;
      case 2:
        layerOf[shape] = static_cast<int>(rng() % 3);
        space.SetLayer(shape, layerOf[shape]);
        break;
      default:
        // A small step to the right. Only the position is passed on, so a turn given by case 1 is
        // not carried over.
        space.SetPlacement(shape, {space.PlacementOf(shape).position + Vec2d{0.3, 0.0}});
    }
  };
  for (int i = 0; i < 400; ++i) create();
  space.Optimize();
  std::vector<int32_t> found;
  for (int round = 0; round < 12; ++round) {
    for (int i = 0; i < 40; ++i) change(round);
    // Rebuilds after rounds 2, 5, 8 and 11 only, so the other rounds query a space with changes
    // still unsettled since the last rebuild.
    if (round % 3 == 2) space.Optimize();
    for (int q = 0; q < 60; ++q) {
      const Vec2d center{along(rng), along(rng) / 4.0};
      const double radius = size(rng);
      const Vec2d direction{std::cos(0.1 * q), std::sin(0.1 * q)};
      // Even queries see all layers; odd ones see a single layer, for example q = 5 sees layer 2.
      const QueryFilter filter{q % 2 == 0 ? kAllLayerBits : LayerBit(q % 3), true};
      std::vector<uint64_t> touching;
      int32_t nearest = -1;
      double nearestAt = INFINITY;
      for (int32_t shape : alive) {
        if ((filter.layerMask & LayerBit(layerOf[shape])) == 0) continue;
        // The reference calls the narrow phase on each shape, so a mismatch points at how the
        // space picks or orders candidates rather than at this geometry.
        if (OverlapsCircle(space.Shape(shape), center, radius)) touching.push_back(scene.serialOf[shape]);
        CastHit hit = RayCastShape(space.Shape(shape), center, direction, 20.0);
        // Ties go to the lower serial, as in the space itself. They are common here: a ray
        // starting inside two shapes meets both at distance 0.
        bool nearer =
            hit.distance < nearestAt || (hit.distance == nearestAt && scene.serialOf[shape] < scene.serialOf[nearest]);
        if (hit.hit && nearer) {
          nearest = shape;
          nearestAt = hit.distance;
        }
      }
      std::sort(touching.begin(), touching.end());
      space.OverlapCircleAll(center, radius, filter, found);
      std::vector<uint64_t> serials;
      for (int32_t shape : found) serials.push_back(scene.serialOf[shape]);
      EXPECT_EQ(serials, touching) << "round " << round << " query " << q;
      SpaceHit hit = space.Cast(center, 0.0, direction, 20.0, filter);
      EXPECT_EQ(hit.shape, nearest) << "round " << round << " query " << q;
    }
  }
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
    // Centres span 0.39 in all, less than the 0.6 of two radii, so every circle overlaps every
    // other.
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
  // Each listener meets 39 others, but the pair of the two listeners counts once: 39 + 38 = 77.
  EXPECT_EQ(pairs.size(), size_t{kPile - 1 + kPile - 2});
  EXPECT_EQ(pairsNaming(pile[3]), kPile - 1);
  EXPECT_EQ(pairsNaming(pile[7]), kPile - 1);
  for (const ShapePair& p : pairs) EXPECT_LT(p.serialA, p.serialB);

  space.DestroyShape(pile[3]);
  space.SetListens(pile[7], false);
  space.SetListens(pile[9], true);
  space.CollectTriggerPairs(pairs);
  // With one circle gone, the new listener has 38 partners. The vector still held the 77 old
  // pairs, so this also shows that collecting replaces its contents.
  EXPECT_EQ(pairs.size(), size_t{kPile - 2});
  EXPECT_EQ(pairsNaming(pile[9]), kPile - 2);
}

}  // namespace
}  // namespace engine
