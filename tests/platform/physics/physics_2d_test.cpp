/*
 * Checks the 2D physics queries (rays, circle casts and overlaps) against shapes whose hits can be
 * worked out by hand, including order, layer masks, triggers and bad input. Helpers from the
 * fixture header place named objects, and results are compared by name. Later tests move
 * colliders, directly or through parents and bodies, and query again without stepping the engine,
 * because a query must see current transforms by itself. Tables that need an empty world build a
 * new engine with its own physics service for each case.
 */
#include "platform/physics/physics_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "tests/platform/physics/physics_fixture.h"

namespace engine {
namespace {

constexpr float kTol = 1e-5f;

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kTol) << what;
  EXPECT_NEAR(actual.y, expected.y, kTol) << what;
}

using QueryTest = PhysicsFixture;

// The scene is held as a function, not built in the table, because it must run after the case's
// own engine and physics world have been created.
struct RayCase {
  const char* name;
  std::function<void()> build;
  Vec2 origin;
  Vec2 direction;
  float distance;
  Vec2 point;
  Vec2 normal;
};

TEST_F(QueryTest, RaysHitEachShapeAtItsExactDistanceAndNormal) {
  // Each component of a unit normal at 45 degrees, as on the diamond's slanted edges.
  const float s = std::sqrt(0.5f);
  const RayCase cases[] = {
      {"box",
       [] {
         Box("target", {5, 0}, {2, 2});
       },
       {0, 0},
       {1, 0},
       4,
       {4, 0},
       {-1, 0}},
      {"circle",
       [] {
         // The direction below has length 2 while the expected distance is 4 world units, so
         // directions are normalised before distances are measured.
         Circle("target", {0, 5}, 1);
       },
       {0, 0},
       {0, 2},
       4,
       {0, 4},
       {0, -1}},
      {"polygon edge",
       [] {
         // A diamond around (6, 0). At height 1 its upper left edge, from (4, 0) to (6, 2), is
         // crossed at x = 5, and the normal there points up and to the left.
         Place("target", {6, 0})->AddComponent<PolygonCollider2D>()->SetPoints({{0, -2}, {2, 0}, {0, 2}, {-2, 0}});
       },
       {0, 1},
       {1, 0},
       5,
       {5, 1},
       {-s, s}},
      {"edge from above",
       [] {
         // This edge and the next have the same points but are hit from opposite sides. The normal
         // faces the ray each time, so an edge has no fixed front.
         Edge("target", {{-3, -2}, {3, -2}});
       },
       {0, 0},
       {0, -1},
       2,
       {0, -2},
       {0, 1}},
      {"edge from below",
       [] {
         Edge("target", {{-3, -2}, {3, -2}});
       },
       {0, -5},
       {0, 1},
       3,
       {0, -2},
       {0, -1}},
      {"scaled circle",
       [] {
         // Scale 2 doubles the radius of 0.5 to 1, so the circle's near side is at 5 - 1 = 4.
         GameObject* object = Place("target", {0, 5});
         object->transform()->SetLocalScale({2, 2, 1});
         object->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
       },
       {0, 0},
       {0, 1},
       4,
       {0, 4},
       {0, -1}},
      {"offset box facing left",
       [] {
         // The half turn about the y axis mirrors the offset too: the box centre moves from 5 to
         // 4, not to 6, and its near side is at 3.
         GameObject* object = Place("target", {5, 0});
         object->transform()->SetEulerAngles({0, 180, 0});
         auto* box = object->AddComponent<BoxCollider2D>();
         box->SetSize({2, 2});
         box->SetOffset({1, 0});
       },
       {0, 0},
       {1, 0},
       3,
       {3, 0},
       {-1, 0}},
      {"box turned 90 degrees, synced after the turn",
       [] {
         // Turned by 90 degrees, the 4 by 2 box is 2 wide, so its near side is at 5 - 1 = 4;
         // unturned it would be at 3.
         Box("target", {5, 0}, {4, 2})->transform()->SetEulerAngles({0, 0, 90});
         Physics2D::SyncTransforms();
       },
       {0, 0},
       {1, 0},
       4,
       {4, 0},
       {-1, 0}},
  };
  for (const RayCase& c : cases) {
    Engine fresh;
    fresh.AddService(std::make_unique<PhysicsWorld>());
    c.build();
    RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, 100.0f);
    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(NameOf(hit.collider), "target") << c.name;
    EXPECT_NEAR(hit.distance, c.distance, kTol) << c.name;
    // The fraction is relative to the length of the ray, here 100.
    EXPECT_NEAR(hit.fraction, c.distance / 100.0f, kTol) << c.name;
    ExpectNear(hit.point, c.point, c.name);
    ExpectNear(hit.normal, c.normal, c.name);
  }
}

// With no surface crossed there is no real normal, so the result is the reverse of the ray's
// direction, and the hit point is the origin. The nearer overlap wins over the box further along.
TEST_F(QueryTest, ARayStartingInsideHitsAtDistanceZeroFacingBack) {
  Box("box", {0, 0}, {2, 2});
  Box("beyond", {5, 0}, {2, 2});
  RaycastHit2D hit = Physics2D::Raycast({0.5f, 0.5f}, {1, 0}, 10.0f);
  EXPECT_EQ(NameOf(hit.collider), "box");
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_EQ(hit.fraction, 0.0f);
  ExpectNear(hit.point, {0.5f, 0.5f}, "point");
  ExpectNear(hit.normal, {-1, 0}, "normal");
  RaycastHit2D onEdge = Physics2D::Raycast({1, 0}, {1, 0}, 10.0f);  // closed: the edge is inside
  EXPECT_EQ(NameOf(onEdge.collider), "box");
  EXPECT_EQ(onEdge.distance, 0.0f);
}

// The near box begins at x = 2.5 and the far one at 7.5. A mask has one bit per layer, so 1 << 5
// skips the near box on layer 3.
TEST_F(QueryTest, RaysStopAtTheirLengthAndSeeOnlyMaskedLayers) {
  Box("near", {3, 0}, {1, 1}, 3);
  Box("far", {8, 0}, {1, 1}, 5);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}).collider), "near");
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, 1 << 5).collider), "far");
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, (1 << 3) | (1 << 5)).collider), "near");
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, 1 << 4));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.4f));
  EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 2.5f));  // touching the end counts
  EXPECT_FALSE(Physics2D::Linecast({0, 0}, {2, 0}));
  RaycastHit2D line = Physics2D::Linecast({0, 0}, {10, 0}, 1 << 5);
  EXPECT_EQ(NameOf(line.collider), "far");
  // The line is 10 long and meets the far box at 7.5.
  EXPECT_NEAR(line.fraction, 0.75f, kTol);
}

// Distances are 0 for the box around the origin, 2 - 1 = 1 for the circle and 4 - 1 = 3 for the
// two boxes that coincide. Creation order settles only that tie: "first" is made after "second"
// yet comes before it.
TEST_F(QueryTest, AllHitsComeByDistanceWithTiesInCreationOrder) {
  Box("second", {4, 0}, {2, 2});
  Circle("first", {2, 0}, 1);
  Box("twin", {4, 0}, {2, 2});  // same place as "second", made later
  Box("inside", {0, 0}, {1, 1});
  Box("off the ray", {4, 5}, {1, 1});
  std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 0}, {1, 0});
  std::vector<std::string> order;
  for (const RaycastHit2D& hit : hits) order.push_back(NameOf(hit.collider));
  EXPECT_EQ(order, (std::vector<std::string>{"inside", "first", "second", "twin"}));
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_NEAR(hits[1].distance, 1.0f, kTol);
  EXPECT_NEAR(hits[2].distance, 3.0f, kTol);
  EXPECT_EQ(NameOf(Physics2D::Raycast({-5, 0}, {1, 0}, 100.0f, ~0).collider), "inside");
  // The closest-hit form breaks the same tie the same way.
  EXPECT_EQ(NameOf(Physics2D::Raycast({4, 3}, {0, -1}).collider), "second");
  // The vector starts with eight entries to show that old contents do not survive: it is cut down
  // to the hits found, here none.
  std::vector<RaycastHit2D> reused(8);
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 3}, {1, 0}, reused), 0);
  EXPECT_TRUE(reused.empty());
}

// The distance is how far the circle's centre travels, not how far away the surface is. The wall
// begins at x = 4 and the radius is 0.5, so the centre stops at 3.5 while the contact point is at
// 4.
TEST_F(QueryTest, CircleCastsReportTheCentreTravelAndOverlapsAtTheStart) {
  Box("wall", {5, 0}, {2, 2});
  Circle("ball", {0, 6}, 1);
  RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0});
  EXPECT_EQ(NameOf(hit.collider), "wall");
  EXPECT_NEAR(hit.distance, 3.5f, kTol);
  ExpectNear(hit.centroid, {3.5f, 0}, "centroid");
  ExpectNear(hit.point, {4, 0}, "point");
  ExpectNear(hit.normal, {-1, 0}, "normal");
  // Two circles of radius 1 touch when their centres are 2 apart, so the centre travels 6 - 2 = 4
  // and the contact is at (0, 5).
  RaycastHit2D up = Physics2D::CircleCast({0, 0}, 1, {0, 1}, 10.0f);
  EXPECT_NEAR(up.distance, 4.0f, kTol);
  ExpectNear(up.point, {0, 5}, "circle point");
  RaycastHit2D start = Physics2D::CircleCast({3.6f, 0}, 0.5f, {0, 1}, 10.0f);  // already touching the wall
  EXPECT_EQ(NameOf(start.collider), "wall");
  EXPECT_EQ(start.distance, 0.0f);
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 3.4f));
  std::vector<RaycastHit2D> all = Physics2D::CircleCastAll({3.6f, 0}, 0.5f, {0, 1});
  ASSERT_EQ(all.size(), 1u);  // the ball lies beside the path: 3.6 - 1 - 0.5 > 0
  // The circle reaches x = 4.5, so it overlaps the wall from the start. The ball's centre is 2 to
  // the side and the radii add up to 3.5, so they touch once the centre is sqrt(3.5 * 3.5 - 2 * 2)
  // below the ball's, about 3.13 into the path.
  std::vector<RaycastHit2D> wide = Physics2D::CircleCastAll({2, 0}, 2.5f, {0, 1});
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(NameOf(wide[0].collider), "wall");
  EXPECT_EQ(wide[0].distance, 0.0f);
  EXPECT_EQ(NameOf(wide[1].collider), "ball");
  EXPECT_NEAR(wide[1].distance, 6.0f - std::sqrt(3.5f * 3.5f - 4.0f), kTol);
}

// One overlap query in both its forms: every touching collider, and the first of them.
struct OverlapQuery {
  std::function<std::vector<Collider2D*>()> all;
  std::function<Collider2D*()> first;
};

// The lambdas capture by value, because they run from the case table long after these parameters
// are gone.
OverlapQuery CircleQuery(Vec2 point, float radius, int layerMask = Physics2D::AllLayers) {
  return {[=] { return Physics2D::OverlapCircleAll(point, radius, layerMask); },
          [=] { return Physics2D::OverlapCircle(point, radius, layerMask); }};
}

OverlapQuery BoxQuery(Vec2 point, Vec2 size, float angle) {
  return {[=] { return Physics2D::OverlapBoxAll(point, size, angle); },
          [=] { return Physics2D::OverlapBox(point, size, angle); }};
}

OverlapQuery PointQuery(Vec2 point) {
  return {[=] { return Physics2D::OverlapPointAll(point); }, [=] { return Physics2D::OverlapPoint(point); }};
}

struct OverlapCase {
  const char* name;
  OverlapQuery query;
  std::vector<std::string> expected;
};

// Several cases sit just on either side of touching. The circle at (2, 2) with radius 1.41 misses
// the box corner, which is 1.4142 away. A unit box turned by 45 degrees reaches 0.7071 down: from
// 5.72 it ends at 5.013, above the triangle's tip at 5, and from 5.7 at 4.993, below it.
TEST_F(QueryTest, OverlapsFindEveryTouchingColliderInCreationOrder) {
  Box("box", {0, 0}, {2, 2}, 1);
  Circle("circle", {3, 0}, 1, 2);
  Edge("ground", {{-10, -3}, {10, -3}});
  Place("triangle", {0, 4})->AddComponent<PolygonCollider2D>()->SetPoints({{-1, -1}, {1, -1}, {0, 1}});
  const OverlapCase cases[] = {
      {"point on the circle's rim", CircleQuery({2, 0}, 0.0f), {"circle"}},
      {"circle reaching both", CircleQuery({1.5f, 0}, 0.5f), {"box", "circle"}},
      {"circle masked", CircleQuery({1.5f, 0}, 0.5f, 1 << 2), {"circle"}},
      {"circle just short of the corner", CircleQuery({2, 2}, 1.41f), {"circle"}},
      {"circle on the ground", CircleQuery({5, -2}, 1.0f), {"ground"}},
      {"box across all", BoxQuery({0, 0}, {7, 7}, 0.0f), {"box", "circle", "ground", "triangle"}},
      {"box turned into the gap", BoxQuery({0, 2.5f}, {0.2f, 0.2f}, 45.0f), {}},
      {"turned box corner above the triangle tip", BoxQuery({0, 5.72f}, {1, 1}, 45.0f), {}},
      {"turned box corner past the triangle tip", BoxQuery({0, 5.7f}, {1, 1}, 45.0f), {"triangle"}},
      {"point on the box edge", PointQuery({1, 0.5f}), {"box"}},
      {"point inside the triangle", PointQuery({0, 4}), {"triangle"}},
      {"point in the open", PointQuery({0, 1.5f}), {}},
  };
  for (const OverlapCase& c : cases) {
    EXPECT_EQ(Names(c.query.all()), c.expected) << c.name;
    // The single form must agree with the list form: the earliest created collider, or null when
    // nothing touches.
    EXPECT_EQ(NameOf(c.query.first()), c.expected.empty() ? "none" : c.expected.front()) << c.name;
  }
}

// Whether triggers are reported is a switch for all queries, while a disabled collider or one on
// an inactive object is left out whatever the switch says.
TEST_F(QueryTest, TriggersAreSeenUnlessSwitchedOffAndDisabledCollidersNever) {
  BoxCollider2D* zone = Box("zone", {3, 0}, {1, 1});
  zone->SetIsTrigger(true);
  BoxCollider2D* wall = Box("wall", {6, 0}, {1, 1});
  EXPECT_TRUE(Physics2D::queriesHitTriggers());
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}).collider), "zone");
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}).collider), "wall");
  // The box spans x from 2.5 to 6.5 and so covers both colliders; only the trigger is dropped.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({4.5f, 0}, {4, 1}, 0)), std::vector<std::string>{"wall"});
  Physics2D::SetQueriesHitTriggers(true);
  wall->SetEnabled(false);
  zone->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
  wall->SetEnabled(true);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}).collider), "wall");
}

// Each move puts another collider closest on the upward ray (crate at 5, mover at 3, crate at 2,
// pillar at 1), so a query that used an old position would name the wrong one. Kinematic bodies,
// static bodies and colliders without a body are all covered, with no step in between.
TEST_F(QueryTest, QueriesSeeCollidersWhereCodeMovedThemWithOrWithoutABody) {
  CircleCollider2D* mover = Circle("mover", {5, 0}, 0.5f);
  mover->gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  BoxCollider2D* crate = Box("crate", {0, 5}, {1, 1});
  CircleCollider2D* pillar = Circle("pillar", {-5, 0}, 0.5f);
  pillar->gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 1}).collider), "crate");
  mover->transform()->SetPosition({0, 3});
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 1}).collider), "mover");
  crate->transform()->SetPosition({0, 2});
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 1}).collider), "crate");
  pillar->transform()->SetPosition({0, 1});
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 1}).collider), "pillar");
  crate->transform()->SetPosition({9, 9});
  pillar->transform()->SetPosition({-5, 0});
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 1}).collider), "mover");
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({9, 9})), "crate");
  // The place the crate has left must be empty too.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
  crate->gameObject()->SetLayer(7);
  Frame();  // a static collider takes its object's new layer at the fixed step
  EXPECT_EQ(Physics2D::OverlapPoint({9, 9}, 1), nullptr);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({9, 9}, 1 << 7)), "crate");
}

// A query compares the stamps of its own layers and of bodies only: what other layers' queries
// skipped must still be found where it now is.
TEST_F(QueryTest, CollidersMovedBetweenQueriesOnOtherLayersAreFoundWhereTheyNowAre) {
  Box("soldier", {0, 0}, {1, 1}, 9);
  std::vector<BoxCollider2D*> crowd;
  // The walkers stand at x = 10, 15, 20 and 25, too far apart for a point test to meet the wrong
  // one.
  for (int i = 0; i < 4; ++i) crowd.push_back(Box("walker " + std::to_string(i), {10.0f + i * 5.0f, 0}, {1, 1}, 10));
  for (int i = 0; i < 4; ++i) {
    crowd[static_cast<size_t>(i)]->transform()->SetPosition({10.0f + i * 5.0f, 3});
    ASSERT_EQ(NameOf(Physics2D::OverlapPoint({0, 0}, 1 << 9)), "soldier");
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({10.0f + i * 5.0f, 3}, 1 << 10)), "walker " + std::to_string(i));
    // Looks at the old place as well, as a collider left behind there would otherwise go
    // unnoticed.
    EXPECT_EQ(Physics2D::OverlapPoint({10.0f + i * 5.0f, 0}, 1 << 10), nullptr);
  }

  // A collider taking another layer is found on it, after moves seen by neither layer.
  crowd[0]->gameObject()->SetLayer(7);
  // The new layer is taken up during this step, so the move after it happens on layer 7.
  Frame();
  crowd[0]->transform()->SetPosition({-10, 0});
  ASSERT_EQ(NameOf(Physics2D::OverlapPoint({0, 0}, 1 << 9)), "soldier");
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({-10, 0}, 1 << 7)), "walker 0");
  EXPECT_EQ(Physics2D::OverlapPoint({-10, 0}, 1 << 10), nullptr);

  // A collider given a body after a move no query of its layer saw is found where it went.
  crowd[3]->transform()->SetPosition({25, -3});
  ASSERT_EQ(NameOf(Physics2D::OverlapPoint({0, 0}, 1 << 9)), "soldier");
  // Gaining a body changes how the collider is placed, and the move to y = -3 made just before
  // must not be lost in that change.
  crowd[3]->gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({25, -3}, 1 << 10)), "walker 3");

  // A collider put under a body moves with it, whichever layer was asked in between.
  CircleCollider2D* mover = Circle("mover", {0, -10}, 0.5f, 9);
  mover->gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  // With false the walker keeps its local placement, which the next line sets to (2, 0), so it
  // stands at (2, -10) until the body moves.
  crowd[1]->transform()->SetParent(mover->transform(), false);
  crowd[1]->transform()->SetLocalPosition({2, 0, 0});
  ASSERT_EQ(NameOf(Physics2D::OverlapPoint({0, 0}, 1 << 9)), "soldier");
  EXPECT_EQ(crowd[1]->attachedRigidbody(), mover->gameObject()->GetComponent<Rigidbody2D>());
  // Only the body's transform changes here. The walker is on layer 10 and the body's own collider
  // on layer 9, so the move has to reach a collider on another layer.
  mover->transform()->SetPosition({0, -20});
  ASSERT_EQ(NameOf(Physics2D::OverlapPoint({0, 0}, 1 << 9)), "soldier");
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({2, -20}, 1 << 10)), "walker 1");
  EXPECT_EQ(Physics2D::OverlapPoint({2, -10}, 1 << 10), nullptr);
}

// The move function receives all three transforms and uses those it needs; the last field is where
// the crate's centre must then be.
struct MoveCase {
  const char* name;
  std::function<void(Transform& holder, Transform& crate, Transform& elsewhere)> move;
  Vec2 now;
};

// The holder is at (10, 0) and the crate at local (1, 0), so each case starts with the crate at
// (11, 0). A change to any transform above the crate has to reach it, without a step and without
// the crate itself being touched.
TEST_F(QueryTest, AStaticColliderFollowsEveryChangeUpItsHierarchyBeforeTheNextQuery) {
  const MoveCase cases[] = {
      {"its own position",
       [](Transform&, Transform& crate, Transform&) {
         crate.SetLocalPosition({2, 0, 0});
       },
       {12, 0}},
      {"its parent's position",
       [](Transform& holder, Transform&, Transform&) {
         holder.SetPosition({-10, 0, 0});
       },
       {-9, 0}},
      {"its parent's turn",
       [](Transform& holder, Transform&, Transform&) {
         // A quarter turn takes local (1, 0) to (0, 1), so the crate lands at (10, 1).
         holder.SetEulerAngles({0, 0, 90});
       },
       {10, 1}},
      {"its parent's scale",
       [](Transform& holder, Transform&, Transform&) {
         // The scale stretches the local offset as well as the box: 10 + 3 * 1 = 13. The box is
         // then 3 wide and begins at 11.5, which leaves the old place at 11 free.
         holder.SetLocalScale({3, 3, 1});
       },
       {13, 0}},
      {"its parent's facing",
       [](Transform& holder, Transform&, Transform&) {
         holder.SetEulerAngles({0, 180, 0});
       },
       {9, 0}},
      {"a new parent",
       [](Transform&, Transform& crate, Transform& elsewhere) { crate.SetParent(&elsewhere, false); },
       {1, 20}},
      {"a new grandparent",
       [](Transform& holder, Transform&, Transform& elsewhere) { holder.SetParent(&elsewhere, false); },
       {11, 20}},
      {"a move after an earlier query",
       [](Transform& holder, Transform& crate, Transform&) {
         // The query between the two moves brings the collider up to date once, so the second move
         // shows that a later change is noticed again.
         holder.SetPosition({0, 0, 0});
         ASSERT_NE(Physics2D::OverlapPoint({1, 0}), nullptr);
         crate.SetLocalPosition({0, 3, 0});
       },
       {0, 3}},
  };
  for (const MoveCase& c : cases) {
    Engine fresh;
    fresh.AddService(std::make_unique<PhysicsWorld>());
    GameObject* holder = Place("holder", {10, 0});
    GameObject* elsewhere = Place("elsewhere", {0, 20});
    BoxCollider2D* crate = Box("crate", {0, 0}, {1, 1});
    crate->transform()->SetParent(holder->transform(), false);
    crate->transform()->SetLocalPosition({1, 0, 0});
    Box("bystander", {-30, 0}, {1, 1});
    // Querying before the move matters: it makes the world take in the starting place, which the
    // move must then replace.
    ASSERT_EQ(Physics2D::OverlapPoint({11, 0}), crate) << c.name;
    c.move(*holder->transform(), *crate->transform(), *elsewhere->transform());
    EXPECT_EQ(Physics2D::OverlapPoint(c.now), crate) << c.name;
    EXPECT_EQ(Physics2D::OverlapPoint({11, 0}), nullptr) << c.name;
    // A collider outside the moved hierarchy has to stay where it was.
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({-30, 0})), "bystander") << c.name;
  }
}

// Bounds may be slightly too large but never too small, or a test against them could miss the
// shape. They must also be tight: the next float inwards from each side already lies inside the
// exact edge.
TEST_F(QueryTest, ColliderBoundsHoldTheShapeRoundedOutwardsToFloats) {
  // The space places the box in doubles; its edges fall between floats.
  BoxCollider2D* box = Box("box", {100.1f, 7.3f}, {0.3f, 0.9f});
  // Worked out in double from the float inputs, so that the reference edges do not pick up float
  // rounding of their own.
  const double halfX = 0.5 * static_cast<double>(0.3f);
  const double halfY = 0.5 * static_cast<double>(0.9f);
  const double exactMin[2] = {static_cast<double>(100.1f) - halfX, static_cast<double>(7.3f) - halfY};
  const double exactMax[2] = {static_cast<double>(100.1f) + halfX, static_cast<double>(7.3f) + halfY};
  Aabb bounds = box->bounds();
  const float min[2] = {bounds.min.x, bounds.min.y};
  const float max[2] = {bounds.max.x, bounds.max.y};
  for (int axis = 0; axis < 2; ++axis) {
    EXPECT_LE(min[axis], exactMin[axis]) << axis;
    EXPECT_GT(std::nextafter(min[axis], INFINITY), exactMin[axis]) << axis;  // the nearest float below
    EXPECT_GE(max[axis], exactMax[axis]) << axis;
    EXPECT_LT(std::nextafter(max[axis], -INFINITY), exactMax[axis]) << axis;
  }
  box->SetEnabled(false);
  // A disabled collider has no place in the world and reports default bounds.
  EXPECT_EQ(box->bounds(), Aabb{});
}

// A NaN origin, a negative radius and a negative box size each give an empty result and one error
// line, hence the count of 3.
TEST_F(QueryTest, BadInputAndBadShapesLogOneLineAndFindNothing) {
  Box("box", {0, 0}, {2, 2});
  LogCapture capture;
  EXPECT_FALSE(Physics2D::Raycast({NAN, 0}, {1, 0}));
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, -1.0f, {1, 0}));
  EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {-1, 1}, 0.0f), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
  capture.Clear();
  PolygonCollider2D* flat = Place("flat", {0, 10})->AddComponent<PolygonCollider2D>();
  // Three points on one line enclose no area. The error names the object, so the faulty content
  // can be found, and the collider matches nothing until it is given a usable outline.
  flat->SetPoints({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_TRUE(capture.Contains("'flat'"));
  EXPECT_EQ(Physics2D::OverlapPoint({1, 10}), nullptr);
  flat->SetPoints({{0, 0}, {2, 0}, {1, 1}});
  // The collider recovers with the new points: the triangle's tip is at (1, 11), so (1, 10.5) is
  // inside.
  EXPECT_EQ(Physics2D::OverlapPoint({1, 10.5f}), flat);
  // No collider here is on layer 3, so the mask still applies when the direction is zero.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 5.0f, 1 << 3));
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0}, 5.0f).collider), "box");  // a zero direction tests the start
}

}  // namespace
}  // namespace engine
