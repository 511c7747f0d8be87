/*
 * Exercises Controller2D against level geometry built in code, in a fresh engine for each case.
 * Some tests call Move once with a large displacement and check where the body stops and what it
 * touched. Others attach a Walker, which calls Move each frame with a steady speed and growing
 * gravity, and measure the body against the ground's known height after every move. In both kinds
 * the expected positions follow from the geometry, the body's half size of 0.5 and, on slopes, the
 * tangent of the angle. A body must have gone through its first engine step before it is moved.
 */
#include "player/controller_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/content.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/time/time.h"
#include "player/controller_components.h"

namespace evacgame {
namespace {

using engine::Vec2;
using engine::Vec3;

// Tolerance for a body at rest against something flat. The slope tests use looser bounds of their
// own while the body is moving.
constexpr float kTol = 1e-4f;
// One frame of game time. At the walking speed of 3 used below, a body covers 3 / 60 = 0.05 units
// a frame.
constexpr float kFrame = 1.0f / 60.0f;

// A fresh engine with physics and the controller types. Bodies come from the templates in
// tests/data/controller (a 1x1 box on layer 8 unless named otherwise, its rays colliding with
// layer 0); level geometry is built on layer 0.
class ControllerWorld {
 public:
  // Both sets of component types are registered before any template is instantiated, since the
  // templates are made of them.
  ControllerWorld() {
    engine.AddService(std::make_unique<engine::PhysicsWorld>());
    content = engine.AddService(std::make_unique<engine::Content>(engine, EVAC_SOURCE_DIR "/tests/data/controller"));
    engine::RegisterPhysicsComponents(content->registry());
    RegisterControllerComponents(content->registry());
  }

  /// A body from a template with its centre at position, not started yet.
  engine::GameObject* Spawn(Vec2 position, const std::string& path) {
    auto source = content->resources().LoadTemplate(path);
    // A template that fails to load is recorded as a test failure with its path, and the caller
    // gets null.
    EXPECT_NE(source, nullptr) << path;
    return source ? content->Instantiate(*source, Vec3(position), std::nullopt) : nullptr;
  }
  /// A 1x1 body centred at position, past its start.
  Controller2D* Body(Vec2 position) {
    Controller2D* body = Spawn(position, "Body")->GetComponent<Controller2D>();
    // This step lets the body start before a test moves it. A test that wants to see the state
    // before the start uses Spawn instead.
    Step();
    return body;
  }
  // Takes no world: the object is created through the static GameObject::Create, and each caller
  // has a ControllerWorld alive by then. The tag matters for one-way platforms, which are marked
  // "Through"; a block without a tag is solid from all sides.
  static engine::GameObject* Block(const std::string& name, Vec2 centre, Vec2 size, const std::string& tag = "") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag(tag);
    object->transform()->SetPosition(centre);
    object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return object;
  }
  static engine::GameObject* Polygon(const std::string& name, std::vector<Vec2> points) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::PolygonCollider2D>()->SetPoints(std::move(points));
    return object;
  }
  static engine::GameObject* Edge(const std::string& name, std::vector<Vec2> points) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::EdgeCollider2D>()->SetPoints(std::move(points));
    return object;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }

  engine::Engine engine;
  // The engine owns this service, so the pointer is valid only as long as the engine above.
  engine::Content* content = nullptr;
};

Vec2 Centre(const Controller2D* body) { return body->transform()->position().xy(); }
// Holds only for bodies 1 unit high, such as those from the "Body" template.
float Bottom(const Controller2D* body) { return Centre(body).y - 0.5f; }
// Gives null when the move hit nothing, so that tests can compare the result directly with the
// expected obstacle or with nullptr.
engine::GameObject* ClosestObject(const CollisionInfo& hit) {
  return hit.ClosestHit.collider ? hit.ClosestHit.collider->gameObject() : nullptr;
}

// Walks a body every frame the way a game would: a steady horizontal speed, gravity that
// builds up while the body is in the air and stops when it stands or bumps its head.
class Walker : public engine::Behaviour {
 public:
  Controller2D* body = nullptr;
  float speed = 0.0f;
  float fallSpeed = 0.0f;
  // Starts as an empty lambda, not an empty std::function, because Update calls it without a check
  // and calling an empty std::function throws.
  std::function<void()> afterMove = [] {};

  void Update() override {
    const float dt = engine::Time::deltaTime();
    // Gravity is added before the move, so a standing body still pushes down by 20 / 60 / 60,
    // about 0.0056 units, each frame. That push is what finds the floor again and renews the below
    // contact.
    fallSpeed -= 20.0f * dt;
    body->Move(Vec3{speed * dt, fallSpeed * dt, 0.0f}, Vec2{});
    // Reset after the move, from the contacts that move has just found. Without it the fall speed
    // would keep growing while the body stands, and it would drop far too fast on leaving a ledge.
    if (body->collisions.below || body->collisions.above) fallSpeed = 0.0f;
    afterMove();
  }
};

// The walker first moves the body in the next world.Step, so a test can still set afterMove on the
// result before anything happens.
Walker* Walk(Controller2D* body, float speed) {
  auto* walker = body->gameObject()->AddComponent<Walker>();
  walker->body = body;
  walker->speed = speed;
  return walker;
}

// What a move touched, as bits.
constexpr unsigned kNone = 0;
// Each contact has a bit of its own so that they combine: a wall on the right is expected as
// kRight | kWall = 2 + 16 = 18.
constexpr unsigned kLeft = 1;
constexpr unsigned kRight = 2;
constexpr unsigned kAbove = 4;
constexpr unsigned kBelow = 8;
constexpr unsigned kWall = 16;

// The wall bit comes from the body and not from its collision info, and it is separate from left
// and right: a steep slope can block the body on the right without counting as a wall.
unsigned ContactsOf(const Controller2D& body) {
  const CollisionInfo& c = body.collisions;
  return (c.left ? kLeft : kNone) | (c.right ? kRight : kNone) | (c.above ? kAbove : kNone) |
         (c.below ? kBelow : kNone) | (body.isWall ? kWall : kNone);
}

enum class Setup { Normal, InverseGravity, PhysicsOff };

// One obstacle and one Move call. The move is a displacement in units, not a speed, and end is the
// body's centre afterwards.
struct BlockCase {
  const char* name;
  Vec2 obstacleCentre;
  Vec2 obstacleSize;
  Setup setup;
  Vec2 move;
  Vec2 end;
  unsigned contacts;
};

TEST(Controller2DTest, StopsAgainstWallsFloorsAndCeilingsWithItsBoxTouchingThem) {
  const BlockCase cases[] = {
      {"wall on the right", {3, 0}, {1, 4}, Setup::Normal, {5, 0}, {2, 0}, kRight | kWall},
      {"wall on the left", {-3, 0}, {1, 4}, Setup::Normal, {-5, 0}, {-2, 0}, kLeft | kWall},
      {"thin wall at high speed", {10, 0}, {0.02f, 4}, Setup::Normal, {40, 0}, {9.49f, 0}, kRight | kWall},
      // At rest the rays still reach 0.075 towards the facing, and draw the body to the wall.
      {"at rest, a wall within reach", {1.04f, 0}, {1, 4}, Setup::Normal, {0, 0}, {0.04f, 0}, kRight | kWall},
      {"at rest, a wall out of reach", {1.1f, 0}, {1, 4}, Setup::Normal, {0, 0}, {0, 0}, kNone},
      {"floor", {0, -3}, {4, 2}, Setup::Normal, {0, -5}, {0, -1.5f}, kBelow},
      {"thin floor at high speed", {0, -20}, {4, 0.02f}, Setup::Normal, {0, -60}, {0, -19.49f}, kBelow},
      {"ceiling", {0, 3}, {4, 2}, Setup::Normal, {0, 5}, {0, 1.5f}, kAbove},
      {"ceiling stood on with inverted gravity", {0, 3}, {4, 2}, Setup::InverseGravity, {0, 5}, {0, 1.5f}, kBelow},
      {"floor bumped with inverted gravity", {0, -3}, {4, 2}, Setup::InverseGravity, {0, -5}, {0, -1.5f}, kAbove},
      {"diagonally onto a floor", {3, -3}, {8, 2}, Setup::Normal, {1, -5}, {1, -1.5f}, kBelow},
      {"physics off passes through", {3, 0}, {1, 4}, Setup::PhysicsOff, {5, 0}, {5, 0}, kNone},
  };
  for (const BlockCase& c : cases) {
    ControllerWorld world;
    engine::GameObject* obstacle = ControllerWorld::Block("obstacle", c.obstacleCentre, c.obstacleSize);
    Controller2D* body = world.Body({0, 0});
    // Set after the body's first step and before its only move, so both switches apply to the
    // whole move.
    body->inverseGravity = c.setup == Setup::InverseGravity;
    body->HandlePhysic = c.setup != Setup::PhysicsOff;
    body->Move(c.move, Vec2{});
    const CollisionInfo& hit = body->collisions;
    EXPECT_NEAR(Centre(body).x, c.end.x, kTol) << c.name;
    EXPECT_NEAR(Centre(body).y, c.end.y, kTol) << c.name;
    EXPECT_EQ(ContactsOf(*body), c.contacts) << c.name;
    EXPECT_EQ(ClosestObject(hit), c.contacts != kNone ? obstacle : nullptr) << c.name;
    // The below and above flags follow gravity, but hitBelowObj and hitAboveObj follow the
    // direction of the move in the world. A ceiling reached by moving up 5 with inverted gravity
    // sets the below flag, yet the obstacle is expected in hitAboveObj.
    const bool vertical = (c.contacts & (kAbove | kBelow)) != 0;
    EXPECT_EQ(hit.hitBelowObj.Get(), vertical && c.move.y < 0 ? obstacle : nullptr) << c.name;
    EXPECT_EQ(hit.hitAboveObj.Get(), vertical && c.move.y > 0 ? obstacle : nullptr) << c.name;
  }
}

TEST(Controller2DTest, AFallingWalkingBodyLandsOnTheHighestGroundUnderItAndStaysOnIt) {
  ControllerWorld world;
  engine::GameObject* floor = ControllerWorld::Block("floor", {0, -1}, {40, 2});
  // A step 0.05 high left of x = -0.25, less than the body falls in its last frame in the air:
  // the body lands half on it and walks off it.
  ControllerWorld::Block("step", {-10.25f, -0.975f}, {20, 2.05f});
  Controller2D* body = world.Body({-2, 3});
  Walker* walker = Walk(body, 3.0f);
  // Keeps the lowest height of the body relative to the ground under it. It starts at 0, so being
  // in the air does not count and only sinking makes it negative.
  float deepest = 0.0f;
  walker->afterMove = [&] {
    // The trailing ray is the last to leave the step as the body walks right. While it is left of
    // -0.25 the ground is the step's top at 0.05, and after that the floor at 0.
    const float trailingRay = Centre(body).x - 0.5f + RaycastController::skinWidth;
    deepest = std::min(deepest, Bottom(body) - (trailingRay < -0.25f ? 0.05f : 0.0f));
  };
  world.Step(90);
  EXPECT_GT(deepest, -kTol);
  // 90 frames are 1.5 s, so the body walks 3 x 1.5 = 4.5 units from -2 to 2.5. Neither the landing
  // nor the edge of the step may hold it back.
  EXPECT_NEAR(Centre(body).x, 2.5f, 1e-3f);
  EXPECT_NEAR(Bottom(body), 0.0f, kTol);
  EXPECT_TRUE(body->collisions.below);
  EXPECT_TRUE(body->collisions.isGrounedAhead);
  EXPECT_EQ(body->collisions.hitBelowObj.Get(), floor);
  EXPECT_EQ(body->collisions.faceDir, 1);
}

enum class SlopeShape { Polygon, Edge };

struct SlopeCase {
  const char* name;
  SlopeShape shape;
  float angle;
};

// A slope rising to the right from x = 0, flat ground to its left, both with their top at y = 0.
void BuildRise(SlopeShape shape, float angle) {
  const float run = 10.0f;
  // The height at the far end of the slope: at 30 degrees, 10 x 0.577 = 5.77. Edge and polygon
  // share it, so both shapes give the same surface.
  const float rise = run * std::tan(angle * engine::Mathf::Deg2Rad);
  if (shape == SlopeShape::Edge) {
    ControllerWorld::Edge("slope", {{-20, 0}, {0, 0}, {run, rise}});
    return;
  }
  ControllerWorld::Block("ground", {-10, -1}, {20, 2});
  ControllerWorld::Polygon("slope", {{0, 0}, {run, 0}, {run, rise}});
}

TEST(Controller2DTest, ClimbsSlopesUpToTheMaximumAngleAndStopsAtTheFootOfSteeperOnes) {
  const SlopeCase climbs[] = {
      {"polygon 30", SlopeShape::Polygon, 30},
      {"edge 60", SlopeShape::Edge, 60},
      {"polygon 75", SlopeShape::Polygon, 75},
  };
  for (const SlopeCase& c : climbs) {
    ControllerWorld world;
    BuildRise(c.shape, c.angle);
    // Off the grid of its steps, so the move that reaches the foot has some way to go.
    Controller2D* body = world.Body({-1.03f, 0.5f});
    const float slope = std::tan(c.angle * engine::Mathf::Deg2Rad);
    float worstGap = 0.0f;
    Walker* walker = Walk(body, 3.0f);
    // The leading bottom corner keeps to the ground under it, neither sinking nor floating.
    walker->afterMove = [&] {
      const float right = Centre(body).x + 0.5f;
      // Left of the foot the corner's x is negative and the max keeps the ground at 0. On the 30
      // degree slope a corner at x = 1 has ground at 0.577. Taking the absolute gap catches errors
      // in both directions.
      worstGap = std::max(worstGap, std::fabs(Bottom(body) - std::max(0.0f, right * slope)));
    };
    world.Step(60);
    EXPECT_LT(worstGap, 0.02f) << c.name;
    EXPECT_GT(Bottom(body), 1.0f) << c.name;
    EXPECT_TRUE(body->collisions.climbingSlope) << c.name;
    EXPECT_TRUE(body->collisions.below) << c.name;
    EXPECT_NEAR(body->collisions.slopeAngle, c.angle, 0.01f) << c.name;
    EXPECT_FALSE(body->collisions.right) << c.name;
  }

  const SlopeCase stops[] = {
      {"edge 82", SlopeShape::Edge, 82},
      {"polygon 88", SlopeShape::Polygon, 88},
  };
  for (const SlopeCase& c : stops) {
    ControllerWorld world;
    BuildRise(c.shape, c.angle);
    Controller2D* body = world.Body({-1, 0.5f});
    Walk(body, 3.0f);
    // 60 frames would carry the body 3 units and the foot is only 0.5 ahead of its leading side,
    // so it must have been stopped there.
    world.Step(60);
    EXPECT_NEAR(Centre(body).x + 0.5f, 0.0f, 3e-3f) << c.name;
    EXPECT_NEAR(Bottom(body), 0.0f, kTol) << c.name;
    EXPECT_TRUE(body->collisions.right) << c.name;
    EXPECT_FALSE(body->collisions.climbingSlope) << c.name;
    // Too steep to climb and being a wall are separate limits: 82 degrees blocks the body without
    // making isWall true, while 88 does both.
    EXPECT_EQ(body->isWall, c.angle > 85) << c.name;
  }
}

TEST(Controller2DTest, AClimbThatRunsIntoASteeperSlopeStopsAtItsFootWhicheverWayTheBodyFaces) {
  // The body faces its way by a yaw of 180 degrees, as the game's characters do.
  for (const float direction : {1.0f, -1.0f}) {
    ControllerWorld world;
    const float kneeHeight = 2.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
    // Multiplying each x by the direction mirrors the hill. The last stretch rises 6 over a width
    // of 0.5, about 85 degrees, so the body has to stop at the knee, 2 x tan 30 = 1.155 high.
    ControllerWorld::Edge(
        "hill", {{-20 * direction, 0}, {0, 0}, {2 * direction, kneeHeight}, {2.5f * direction, kneeHeight + 6}});
    Controller2D* body = world.Body({-1 * direction, 0.5f});
    body->transform()->SetEulerAngles({0, direction > 0 ? 0.0f : 180.0f, 0});
    Walk(body, 3.0f * direction);
    world.Step(120);
    // The leading side is the right one when direction is 1 and the left one when it is -1. Going
    // left, a centre at -1.5 puts that side on the knee at -2.
    EXPECT_NEAR(Centre(body).x + 0.5f * direction, 2.0f * direction, 0.01f) << direction;
    EXPECT_NEAR(Bottom(body), kneeHeight, 0.03f) << direction;
    EXPECT_TRUE(direction > 0 ? body->collisions.right : body->collisions.left) << direction;
    EXPECT_TRUE(body->collisions.below) << direction;
  }
}

// A plateau with its top at y = 10 left of x = 0, then a slope falling to the right.
float BuildFall(SlopeShape shape, float angle) {
  const float height = 10.0f;
  const float slope = std::tan(angle * engine::Mathf::Deg2Rad);
  // The width over which the slope falls the full 10 units: 10 at 45 degrees, about 17.3 at 30.
  const float run = height / slope;
  if (shape == SlopeShape::Edge) {
    ControllerWorld::Edge("slope", {{-20, height}, {0, height}, {run, 0}, {run + 20, 0}});
  } else {
    ControllerWorld::Block("plateau", {-10, height / 2}, {20, height});
    ControllerWorld::Polygon("slope", {{0, 0}, {0, height}, {run, 0}});
  }
  // Returned as drop per unit of x, so that a caller can work out the ground height at x > 0 as 10
  // - x * slope.
  return slope;
}

TEST(Controller2DTest, FollowsSlopesDownwardsStayingGroundedUnlessTheyAreTooSteep) {
  const SlopeCase follows[] = {
      {"polygon 30", SlopeShape::Polygon, 30},
      {"edge 45", SlopeShape::Edge, 45},
      {"edge 70", SlopeShape::Edge, 70},
  };
  for (const SlopeCase& c : follows) {
    ControllerWorld world;
    const float slope = BuildFall(c.shape, c.angle);
    Controller2D* body = world.Body({-0.6f, 10.5f});
    // Height of the body over the ground under its trailing ray origin.
    auto gap = [&] {
      const float trailingRay = Centre(body).x - 0.5f + RaycastController::skinWidth;
      // Going down to the right, the highest ground under the body is at its trailing side, so the
      // gap is measured there. On the 45 degree slope a trailing ray at x = 1 has ground at 9.
      return Bottom(body) - (10.0f - std::max(0.0f, trailingRay * slope));
    };
    float worstGap = 0.0f;
    bool alwaysBelow = true;
    Walker* walker = Walk(body, 3.0f);
    // Over the crest the body lifts off by up to a skin width's worth of slope for a frame
    // (the vertical rays look from where the move ends), then gravity settles it on the slope.
    walker->afterMove = [&] {
      worstGap = std::max(worstGap, std::fabs(gap()));
      // Contact is required only once the trailing side is 0.05 past the crest, one frame of
      // walking, which leaves room for the short lift there.
      if (Centre(body).x - 0.5f > 0.05f) alwaysBelow = alwaysBelow && body->collisions.below;
    };
    world.Step(60);
    // Shows that the body got well onto the slope, so that the checks below do not pass on the
    // plateau alone.
    EXPECT_GT(Centre(body).x - 0.5f, 0.25f) << c.name;
    EXPECT_LT(worstGap, RaycastController::skinWidth * slope + 0.005f) << c.name;
    EXPECT_NEAR(gap(), 0.0f, 1e-3f) << c.name;
    EXPECT_TRUE(alwaysBelow) << c.name;
    EXPECT_TRUE(body->collisions.descendingSlope) << c.name;
    EXPECT_NEAR(body->collisions.slopeAngle, c.angle, 0.01f) << c.name;
  }

  ControllerWorld world;
  BuildFall(SlopeShape::Edge, 85);
  Controller2D* body = world.Body({-1, 10.5f});
  bool everDescended = false;
  // Remembers a descent in any frame, since looking only at the last frame would miss one that
  // came and went.
  Walk(body, 3.0f)->afterMove = [&] { everDescended = everDescended || body->collisions.descendingSlope; };
  world.Step(60);
  EXPECT_FALSE(everDescended);
  // The trailing side starts at -1.5 and passes the crest after half a second. Free fall in the
  // half second left covers about 2.5 units, well over the 1 unit asked for here.
  EXPECT_LT(Bottom(body), 9.0f);
}

// One Move call across a platform. startY and endY are the body's centre, and inputY is the
// vertical input handed to Move, where -1 is fully down.
struct OneWayCase {
  const char* name;
  float startY;
  float moveY;
  float inputY;
  bool inverseGravity;
  float endY;
  bool below;
  bool dropping;
};

TEST(Controller2DTest, OneWayPlatformsLetTheBodyPassOneWayAndDropThroughOnAFullPushDown) {
  // The platform's top is at y = 0, its underside at -0.1.
  const OneWayCase cases[] = {
      {"rising passes through", -1, 2, 0, false, 1, false, false},
      {"falling lands on top", 1, -2, 0, false, 0.5f, true, false},
      {"a push short of full down still lands", 1, -2, -0.99f, false, 0.5f, true, false},
      {"a full push down drops through", 1, -2, -1, false, -1, false, true},
      {"inverted gravity: falling passes through", 1, -2, 0, true, -1, false, false},
      {"inverted gravity: rising stands under it", -1, 2, 0, true, -0.6f, true, false},
  };
  for (const OneWayCase& c : cases) {
    ControllerWorld world;
    engine::GameObject* platform = ControllerWorld::Block("platform", {0, -0.05f}, {4, 0.1f}, "Through");
    Controller2D* body = world.Body({0, c.startY});
    body->inverseGravity = c.inverseGravity;
    // Each move of 2 units is long enough to cross the whole platform. Standing under it with
    // inverted gravity puts the centre at -0.1 - 0.5 = -0.6.
    body->Move(Vec3{0, c.moveY, 0}, Vec2{0, c.inputY});
    EXPECT_NEAR(Centre(body).y, c.endY, kTol) << c.name;
    EXPECT_EQ(body->collisions.below, c.below) << c.name;
    EXPECT_FALSE(body->collisions.above) << c.name;
    EXPECT_EQ(body->collisions.fallingThroughPlatform, c.dropping) << c.name;
    // A platform the body passes through must not be reported as a hit either.
    EXPECT_EQ(ClosestObject(body->collisions), c.below ? platform : nullptr) << c.name;
  }
}

TEST(Controller2DTest, ADropIgnoresEveryOneWayPlatformForAFifthOfASecond) {
  ControllerWorld world;
  ControllerWorld::Block("top", {0, -0.05f}, {4, 0.1f}, "Through");
  ControllerWorld::Block("middle", {0, -2.05f}, {4, 0.1f}, "Through");
  engine::GameObject* bottom = ControllerWorld::Block("bottom", {0, -4.05f}, {4, 0.1f}, "Through");
  Controller2D* body = world.Body({0, 0.5f});

  body->Move(Vec3{0, -0.1f, 0}, Vec2{0, -1});
  // No frame passes between the two moves, so the drop is still on although this one has no push.
  // It takes the bottom from -0.1 to -2.6, past the middle platform's top at -2.
  body->Move(Vec3{0, -2.5f, 0}, Vec2{});
  EXPECT_NEAR(Bottom(body), -2.6f, kTol) << "the middle platform is passed mid-drop";
  // No Walker is attached, so these steps only let time pass. After 11 frames, 0.183 s, the drop
  // is still on; after 13, 0.217 s, it has ended.
  world.Step(11);
  EXPECT_TRUE(body->collisions.fallingThroughPlatform);
  world.Step(2);
  EXPECT_FALSE(body->collisions.fallingThroughPlatform);
  // Platforms hold again: the move would end at -4.6, but the bottom one stops the body at its
  // top, -4.
  body->Move(Vec3{0, -2, 0}, Vec2{});
  EXPECT_NEAR(Bottom(body), -4.0f, kTol);
  EXPECT_TRUE(body->collisions.below);
  EXPECT_EQ(body->collisions.hitBelowObj.Get(), bottom);
}

TEST(Controller2DTest, TheGroundAheadProbeLooksBelowTheLeadingCorner) {
  struct Case {
    const char* name;
    float moveX;
    bool facingRight;
    bool groundAhead;
  };
  // The ledge ends at x = 0.2, under the body's middle.
  const Case cases[] = {
      {"at rest facing right", 0, true, false},
      {"at rest facing left", 0, false, true},
      {"moving right", 0.01f, false, false},
      {"moving left", -0.01f, true, true},
  };
  for (const Case& c : cases) {
    ControllerWorld world;
    // Reaches from x = -3.8 to 0.2 with its top at 0. The body's left corner at -0.5 has ground
    // below it and the right one at 0.5 has none.
    ControllerWorld::Block("ledge", {-1.8f, -1}, {4, 2});
    Controller2D* body = world.Body({0, 0.5f});
    // In the moving cases the facing is the opposite of the movement, which shows that the
    // movement decides the side and the facing counts only at rest.
    body->Move(Vec3{c.moveX, 0, 0}, false, c.facingRight);
    EXPECT_EQ(body->collisions.isGrounedAhead, c.groundAhead) << c.name;
  }
}

TEST(Controller2DTest, ContentSetsUpTheBodyAtCreationAndStart) {
  ControllerWorld world;
  ControllerWorld::Block("wall", {3, 0}, {1, 4});
  // Spawned without a step, so that the checks before world.Step() see the body as it was created
  // and those after it see what the start adds.
  engine::GameObject* prop = world.Spawn({0, 0}, "Prop");
  auto* body = prop->GetComponent<Controller2D>();
  auto* box = prop->GetComponent<engine::BoxCollider2D>();
  EXPECT_EQ(body->boxcollider.Get(), box);
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(body->maxClimbAngle, 45.0f);

  world.Step();
  EXPECT_EQ(body->horizontalRayCount, 2);
  EXPECT_EQ(body->verticalRayCount, 2);
  // Two rays span a side less 0.03: 2 - 0.03 = 1.97 up the body's height and 1 - 0.03 = 0.97
  // across its width.
  EXPECT_NEAR(body->horizontalRaySpacing, 1.97f, kTol);
  EXPECT_NEAR(body->verticalRaySpacing, 0.97f, kTol);
  EXPECT_EQ(body->collisions.faceDir, 1);
  // A switched-off box still shapes the rays.
  body->Move(Vec3{5, 0, 0}, Vec2{});
  EXPECT_NEAR(Centre(body).x, 2.0f, kTol);
  EXPECT_TRUE(body->collisions.right);
}

TEST(Controller2DTest, ABodyWithoutABoxLogsOnceAndStaysPut) {
  ControllerWorld world;
  // Captures from before the body is created, so the count of one covers creation, start and both
  // moves together.
  engine::LogCapture log;
  auto* body = world.Spawn({1, 1}, "Boxless")->GetComponent<Controller2D>();
  world.Step();
  body->Move(Vec3{5, 0, 0}, Vec2{});
  body->Move(Vec3{5, 0, 0}, Vec2{});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("no BoxCollider2D"));
  // Compared exactly, since a body that cannot cast rays must not move at all.
  EXPECT_EQ(Centre(body), Vec2(1, 1));
}

}  // namespace
}  // namespace evacgame
