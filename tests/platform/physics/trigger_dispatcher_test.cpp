#include "platform/physics/trigger_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/physics/physics_fixture.h"

namespace engine {
namespace {

std::vector<std::string>* journal = nullptr;

// Notes every trigger hook as "<own object> <hook> <other object>".
class TriggerRecorder : public Behaviour {
 public:
  void OnTriggerEnter2D(Collider2D* other) override { Note("enter", other); }
  void OnTriggerStay2D(Collider2D* other) override { Note("stay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }

 private:
  void Note(const char* hook, Collider2D* other) {
    journal->push_back(name() + " " + hook + " " + (other ? other->name() : "null"));
  }
};

class TriggerTest : public PhysicsFixture {
 protected:
  TriggerTest() {
    journal = &log;
    zone = Box("zone", {0, 0}, {2, 2});
    zone->SetIsTrigger(true);
    zone->gameObject()->AddComponent<TriggerRecorder>();
  }
  ~TriggerTest() override { journal = nullptr; }

  /// A kinematic walker with a solid box, outside the zone.
  BoxCollider2D* Walker(RigidbodyType2D type = RigidbodyType2D::Kinematic) {
    BoxCollider2D* walker = Box("walker", {5, 0}, {1, 1});
    walker->gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(type);
    walker->gameObject()->AddComponent<TriggerRecorder>();
    return walker;
  }
  void MoveTo(Collider2D* collider, Vec2 position) { collider->transform()->SetPosition(position); }
  /// The journal since the last call.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  BoxCollider2D* zone = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(TriggerTest, EnterStayAndExitReachBothObjectsOnTheFixedStep) {
  BoxCollider2D* walker = Walker();
  Frame();
  EXPECT_TRUE(Take().empty());
  MoveTo(walker, {1.5f, 0});    // touching the zone's edge counts
  EXPECT_TRUE(Take().empty());  // nothing before the step
  Frame();
  EXPECT_EQ(Take(), (Lines{"zone enter walker", "walker enter zone"}));
  Frame();
  EXPECT_EQ(Take(), (Lines{"zone stay walker", "walker stay zone"}));
  MoveTo(walker, {1.6f, 0});
  Frame();
  EXPECT_EQ(Take(), (Lines{"zone exit walker", "walker exit zone"}));
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, PairsNeedARigidBodyOnOneSideAndOnlyLiveBehavioursHear) {
  BoxCollider2D* crate = Box("crate", {0.5f, 0}, {1, 1});
  crate->gameObject()->AddComponent<TriggerRecorder>();
  Frame();
  EXPECT_TRUE(Take().empty());  // two colliders without bodies never pair
  auto* body = crate->gameObject()->AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Static);
  crate->gameObject()->GetComponent<TriggerRecorder>()->SetEnabled(false);
  Frame();
  EXPECT_EQ(Take(), (Lines{"zone enter crate"}));
  zone->SetIsTrigger(false);
  Frame();
  EXPECT_EQ(Take(), (Lines{"zone exit crate"}));  // two solids make no trigger pair
}

TEST_F(TriggerTest, DisablingOrDeactivatingEndsThePairAtTheNextStep) {
  BoxCollider2D* walker = Walker();
  MoveTo(walker, {0, 0});
  Frame();
  Take();
  walker->SetEnabled(false);
  EXPECT_TRUE(Take().empty());
  Frame();
  EXPECT_EQ(Take(), (Lines{"zone exit walker", "walker exit zone"}));  // the walker's behaviour is still enabled
  Frame();
  EXPECT_TRUE(Take().empty());
  walker->SetEnabled(true);
  Frame();
  EXPECT_EQ(Take(), (Lines{"zone enter walker", "walker enter zone"}));
  walker->gameObject()->SetActive(false);
  Frame();
  EXPECT_EQ(Take(), (Lines{"zone exit walker"}));  // an inactive object hears nothing
  walker->gameObject()->SetActive(true);
  Frame();
  EXPECT_EQ(Take(), (Lines{"zone enter walker", "walker enter zone"}));
}

TEST_F(TriggerTest, DestroyingDeliversTheExitWhileTheColliderStillExists) {
  BoxCollider2D* walker = Walker(RigidbodyType2D::Dynamic);
  walker->gameObject()->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  MoveTo(walker, {0, 0});
  Frame();
  Take();
  Destroy(walker->gameObject());
  Frame();  // the step still sees it; the exit comes with the destroy at the frame's end
  EXPECT_EQ(Take(), (Lines{"zone stay walker", "walker stay zone", "zone exit walker"}));
  Frame();
  EXPECT_TRUE(Take().empty());

  BoxCollider2D* second = Walker();
  MoveTo(second, {0, 0});
  Frame();
  Take();
  second->SetEnabled(false);       // exit queued for the next step...
  Destroy(second);                 // ...but the frame ends first and takes the collider
  engine.world().FlushDestroys();  // the end of the frame
  EXPECT_EQ(Take(), (Lines{"zone exit walker", "walker exit zone"}));
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, AChildColliderMovesWithTheBodyAboveItAndPairsOnItsBehalf) {
  GameObject* enemy = Place("enemy", {5, 0});
  auto* body = enemy->AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);
  body->SetVelocity({-50, 0});
  GameObject* hitbox = Place("hitbox", {5, 0});
  hitbox->AddComponent<TriggerRecorder>();
  auto* box = hitbox->AddComponent<BoxCollider2D>();
  box->SetSize({2, 1});
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  hitbox->transform()->SetParent(enemy->transform());
  Frame();  // the step sees the new parent, then moves the body 1 unit
  EXPECT_EQ(box->attachedRigidbody(), body);
  EXPECT_NEAR(hitbox->transform()->position().x, 4.0f, 1e-5f);
  Frame();
  Frame();  // at x = 2, touching the zone
  EXPECT_EQ(Take(), (Lines{"zone enter hitbox", "hitbox enter zone"}));
  Destroy(body);
  Frame();
  EXPECT_EQ(Take(), (Lines{"zone stay hitbox", "hitbox stay zone"}));
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  Frame();  // with no body on either side the pair ends
  EXPECT_EQ(Take(), (Lines{"zone exit hitbox", "hitbox exit zone"}));
}

// A hook that switches its own trigger off mid-step must not see stays for the ended pair.
class SwitchOffOnEnter : public Behaviour {
 public:
  void OnTriggerEnter2D(Collider2D* /*other*/) override { GetComponent<BoxCollider2D>()->SetEnabled(false); }
};

TEST_F(TriggerTest, AHookEndingAPairMidStepGetsItsExitNextStep) {
  BoxCollider2D* walker = Walker();
  zone->gameObject()->AddComponent<SwitchOffOnEnter>();
  Box("second zone", {0, 0}, {2, 2})->SetIsTrigger(true);
  MoveTo(walker, {0, 0});
  Frame();
  EXPECT_EQ(Take(), (Lines{"zone enter walker", "walker enter zone", "walker enter second zone"}));
  Frame();
  EXPECT_EQ(Take(), (Lines{"zone exit walker", "walker exit zone", "walker stay second zone"}));
}

// A pile of pickups: kinematic trigger circles on top of each other that nothing on them
// listens to. The pile pairs only with whoever hears it, and a behaviour that brings the
// first trigger hook to an object already inside hears the pair begin.
TEST_F(TriggerTest, APileOfTriggersPairsOnlyWithObjectsThatHear) {
  for (const char* name : {"coin 1", "coin 2", "coin 3"}) {
    Circle(name, {6, 0}, 0.3f)->SetIsTrigger(true);
    GameObject::Find(name)->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  }
  BoxCollider2D* walker = Walker();
  Frame();
  EXPECT_TRUE(Take().empty());
  MoveTo(walker, {6, 0});
  Frame();
  EXPECT_EQ(Take(), (Lines{"walker enter coin 1", "walker enter coin 2", "walker enter coin 3"}));
  GameObject::Find("coin 2")->AddComponent<TriggerRecorder>();
  Frame();
  EXPECT_EQ(Take(), (Lines{"coin 2 enter coin 1", "walker stay coin 1", "coin 2 enter coin 3", "coin 2 stay walker",
                           "walker stay coin 2", "walker stay coin 3"}));
}

}  // namespace
}  // namespace engine
