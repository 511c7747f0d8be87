/*
 * Steps rigid bodies at 0.02 s and compares them with results worked out from mechanics: free
 * flight, landing, forces, spin and the three body types. Bodies are set up through the fixture's
 * helpers and Ball, frames are run, and positions and velocities are read back. Tests that need
 * motion without gravity switch it off, either on the world or through the body's gravity scale.
 */
#include "platform/physics/rigidbody_2d.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/math/mathf.h"
#include "tests/platform/physics/physics_fixture.h"

namespace engine {
namespace {

class BodyTest : public PhysicsFixture {
 protected:
  /// A dynamic body with a circle collider.
  Rigidbody2D* Ball(Vec2 position, float radius, Vec2 velocity = {}) {
    CircleCollider2D* circle = Circle("ball", position, radius);
    auto* body = circle->gameObject()->AddComponent<Rigidbody2D>();
    body->SetVelocity(velocity);
    return body;
  }
  static Vec2 At(const Component* c) { return c->transform()->position().xy(); }
};

struct Throw {
  Vec2 start;
  Vec2 velocity;
  float gravityScale;
};

TEST_F(BodyTest, AThrownBodyFollowsTheClosedFormParabola) {
  const Throw throws[] = {{{0, 10}, {3, 4}, 1.0f}, {{-2, 0}, {-1, 12}, 0.5f}, {{5, 5}, {0, 0}, 2.0f}};
  for (const Throw& t : throws) {
    Rigidbody2D* body = Ball(t.start, 0.25f, t.velocity);
    body->SetGravityScale(t.gravityScale);
    Vec2 g = world->gravity() * t.gravityScale;
    for (int step = 1; step <= 100; ++step) {
      Frame();
      float time = 0.02f * static_cast<float>(step);
      // The tolerance demands the exact parabola at every step. Moving by the velocity at the end
      // of each step would drift by 0.5 * 9.81 * 0.02 * 2 = 0.196 units after two seconds at scale
      // 1.
      Vec2 expected = t.start + t.velocity * time + g * (0.5f * time * time);
      ASSERT_NEAR(At(body).x, expected.x, 5e-4f) << "step " << step;
      ASSERT_NEAR(At(body).y, expected.y, 5e-4f) << "step " << step;
      ASSERT_NEAR(body->velocity().y, t.velocity.y + g.y * time, 1e-4f) << "step " << step;
    }
    // All throws share one engine, so the ball is removed and a frame run before the next begins.
    Destroy(body->gameObject());
    Frame();
  }
}

// The ground is built by a callback because it has to be created after the engine of its own case.
struct Landing {
  const char* ground;
  std::function<void()> build;
  Vec2 velocity;
};

TEST_F(BodyTest, FallingBodiesComeToRestOnSolidGroundWhateverTheirSpeed) {
  const Landing landings[] = {
      {"edge",
       [] {
         Edge("ground", {{-50, 0}, {50, 0}});
       },
       {0, 0}},
      {"edge, fast",
       [] {
         Edge("ground", {{-50, 0}, {50, 0}});
       },
       {2, -60}},
      {"box",
       [] {
         Box("ground", {0, -1}, {100, 2});
       },
       {0, -20}},
      {"kinematic platform",
       [] {
         Box("ground", {0, -1}, {100, 2})
             ->gameObject()
             ->AddComponent<Rigidbody2D>()
             ->SetBodyType(RigidbodyType2D::Kinematic);
       },
       {1, 0}},
  };
  for (const Landing& landing : landings) {
    // A new engine for each case keeps earlier grounds and bodies out of the way.
    Engine fresh;
    PhysicsWorld* physics = fresh.AddService(std::make_unique<PhysicsWorld>());
    landing.build();
    // At speed 60 the ball covers 1.2 units per step, more than its diameter of 1, towards an edge
    // without thickness. A check of end positions alone could miss the ground.
    Rigidbody2D* ball = Ball({0, 3}, 0.5f, landing.velocity);
    BoxCollider2D* crate = Box("crate", {10, 3}, {1, 1});
    auto* crateBody = crate->gameObject()->AddComponent<Rigidbody2D>();
    crateBody->SetVelocity(landing.velocity);
    // Steps the new engine directly, because Frame would step the fixture's own. Three seconds
    // leave time to fall, slide and stop.
    for (int i = 0; i < 150; ++i) fresh.Step(0.02f);
    // Every ground has its top at y 0, so the ball rests at its radius and the crate at half its
    // height, both 0.5.
    EXPECT_NEAR(At(ball).y, 0.5f, 1e-3f) << landing.ground;
    EXPECT_NEAR(At(crate).y, 0.5f, 1e-3f) << landing.ground;
    EXPECT_NEAR(ball->velocity().Length(), 0.0f, 1e-3f) << landing.ground;  // friction stopped the slide
    EXPECT_NEAR(crateBody->velocity().Length(), 0.0f, 1e-3f) << landing.ground;
    EXPECT_EQ(physics->gravity(), Vec2(0.0f, -9.81f));
  }
}

TEST_F(BodyTest, BodiesPassThroughTriggersAndOtherDynamicBodies) {
  Box("zone", {0, 0}, {10, 1})->SetIsTrigger(true);
  Ball({0, -2}, 0.5f)->SetGravityScale(0);  // another dynamic body in the way
  Rigidbody2D* ball = Ball({0, 3}, 0.25f, {0, -10});
  ball->SetGravityScale(0);
  for (int i = 0; i < 50; ++i) Frame();
  // One second at speed 10 takes the ball from 3 to -7, beyond both the zone and the other body.
  EXPECT_NEAR(At(ball).y, 3.0f - 10.0f, 1e-3f);
}

TEST_F(BodyTest, MassComesFromTheCollidersUnlessSetAndDrivesForcesAndImpulses) {
  world->SetGravity({0, 0});
  BoxCollider2D* box = Box("box", {0, 0}, {2, 1});
  auto* body = box->gameObject()->AddComponent<Rigidbody2D>();
  // The mass equals the collider's area, 2 * 1, as no mass has been set.
  EXPECT_NEAR(body->mass(), 2.0f, 1e-6f);
  EXPECT_NEAR(body->inertia(), 2.0f * (4.0f + 1.0f) / 12.0f, 1e-5f);
  body->AddForce({4, 0}, ForceMode2D::Impulse);
  // An impulse changes velocity at once, with no frame needed: 4 / 2 = 2.
  EXPECT_EQ(body->velocity(), Vec2(2, 0));
  body->AddForce({0, 100});  // one step of it: 50 units/s² for 0.02 s
  Frame();
  EXPECT_NEAR(body->velocity().y, 1.0f, 1e-5f);
  EXPECT_NEAR(At(body).y, 0.5f * 50.0f * 0.02f * 0.02f, 1e-6f);
  Frame();
  EXPECT_NEAR(body->velocity().y, 1.0f, 1e-5f);  // forces last one step
  body->SetMass(8.0f);
  EXPECT_EQ(body->mass(), 8.0f);
  EXPECT_NEAR(body->inertia(), 8.0f * 5.0f / 12.0f, 1e-5f);
  body->AddTorque(1.0f, ForceMode2D::Impulse);
  // 1 / 3.333 gives 0.3 radians per second, reported as about 17.19 degrees per second.
  EXPECT_NEAR(body->angularVelocity(), 1.0f / (8.0f * 5.0f / 12.0f) * Mathf::Rad2Deg, 1e-3f);
  // Zero means "not set": the mass goes back to the value from the collider.
  body->SetMass(0.0f);
  EXPECT_NEAR(body->mass(), 2.0f, 1e-6f);
  auto* circleBody = Circle("disc", {20, 0}, 0.5f)->gameObject()->AddComponent<Rigidbody2D>();
  EXPECT_NEAR(circleBody->mass(), Mathf::PI * 0.25f, 1e-6f);
}

TEST_F(BodyTest, SpinningTurnsTheBodyAboutItsCentreOfMass) {
  world->SetGravity({0, 0});
  BoxCollider2D* box = Box("rod", {0, 0}, {2, 0.5f});
  box->SetOffset({1, 0});  // the centre of mass sits at (1, 0)
  auto* body = box->gameObject()->AddComponent<Rigidbody2D>();
  body->SetAngularVelocity(90.0f);
  for (int i = 0; i < 100; ++i) Frame();  // two seconds: half a turn
  EXPECT_NEAR(box->transform()->eulerAngles().z, 180.0f, 1e-2f);
  // Half a turn about (1, 0) carries the object's origin from (0, 0) to (2, 0), while the centre
  // of mass stays put.
  EXPECT_NEAR(At(box).x, 2.0f, 1e-3f);
  EXPECT_NEAR(At(box).y, 0.0f, 1e-3f);
  EXPECT_NEAR(body->worldCenterOfMass().x, 1.0f, 1e-3f);
}

TEST_F(BodyTest, KinematicAndStaticBodiesIgnoreGravityAndForcesAndCodeMovesCarryOn) {
  // Gravity stays on in this test, so the unchanged heights below show that it is ignored.
  Rigidbody2D* kinematic = Ball({0, 0}, 0.5f, {1, 0});
  kinematic->SetBodyType(RigidbodyType2D::Kinematic);
  kinematic->AddForce({0, 100}, ForceMode2D::Impulse);
  Rigidbody2D* fixed = Ball({5, 5}, 0.5f, {1, 1});
  fixed->SetBodyType(RigidbodyType2D::Static);
  // Turning static drops the velocity of (1, 1) that Ball had given it.
  EXPECT_EQ(fixed->velocity(), Vec2());
  for (int i = 0; i < 50; ++i) Frame();
  EXPECT_NEAR(At(kinematic).x, 1.0f, 1e-4f);
  EXPECT_EQ(At(kinematic).y, 0.0f);
  EXPECT_EQ(At(fixed), Vec2(5, 5));
  kinematic->transform()->SetPosition({-10, 2});
  Frame();
  // The body continues from where the transform was put, and one step at speed 1 adds 0.02 to -10.
  EXPECT_NEAR(At(kinematic).x, -9.98f, 1e-4f);
  EXPECT_EQ(At(kinematic).y, 2.0f);
}

}  // namespace
}  // namespace engine
