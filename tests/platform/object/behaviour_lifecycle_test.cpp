/*
 * Pins down when behaviours receive their hooks, from creation through activation, frames and
 * destruction, and how handles, searches and transforms act around those changes. Recorder
 * behaviours append "label.hook" to a shared journal that the fixture points at its own log, so
 * most tests compare the log with an expected sequence. Creation hooks run at once, Start and the
 * frame hooks run inside a step, and destruction is carried out at the end of a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"

namespace engine {
namespace {

// Set only while a LifecycleTest exists. Recorder and LateOnly write through it without a check,
// so their hooks must not run outside that fixture.
std::vector<std::string>* journal = nullptr;

class Recorder : public Behaviour {
 public:
  // Read at the time of each hook. AddComponent has already run Awake and OnEnable before a caller
  // can change it, so on an active object those two are logged under "r".
  std::string label = "r";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal->push_back(label + "." + hook); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() { journal = &log; }
  ~LifecycleTest() override { journal = nullptr; }
  void Frame() { engine.Step(1.0f / 60.0f); }

  std::vector<std::string> log;
  Engine engine;
};

// The third frame still runs Update and LateUpdate although Destroy was called before it, and only
// then come OnDisable and OnDestroy. Start appears once, ahead of the first Update.
TEST_F(LifecycleTest, HooksRunInTheWrittenOrder) {
  GameObject* object = GameObject::Create("a");
  object->AddComponent<Recorder>();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // before AddComponent returns
  Frame();
  Frame();
  Destroy(object);
  EXPECT_EQ(log.back(), "r.LateUpdate");  // destruction waits for the end of the frame
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.Update",
                                           "r.LateUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("a"), nullptr);
}

class LateOnly : public Behaviour {
 public:
  // The running count in the entry shows how many frames this behaviour has seen, even after the
  // log is cleared.
  void LateUpdate() override { journal->push_back("late." + std::to_string(++lateUpdates)); }
  int lateUpdates = 0;
};
class FixedOnly : public Behaviour {
 public:
  void FixedUpdate() override { journal->push_back("fixed"); }
};
class Toucher : public Behaviour {
 public:
  void OnTriggerExit2D(Collider2D* /*other*/) override {}
};
// Declares no hook itself: it takes its base's.
class InheritsHooks : public Recorder {};

// The world calls only the hooks a type declares (an empty one is not worth a visit to each
// of a crowd), in the order the behaviours were added, hooks inherited from a base included.
TEST_F(LifecycleTest, EachHookGoesToTheBehavioursThatDeclareItInTheOrderTheyCame) {
  // The masks are worked out at compile time from the type alone. Awake, OnEnable, Start and the
  // disable and destroy hooks are not part of them, as the mask for the Recorder subclass shows.
  static_assert(Behaviour::FrameHooksOf<LateOnly>() == Behaviour::kLateUpdate);
  static_assert(Behaviour::FrameHooksOf<FixedOnly>() == Behaviour::kFixedUpdate);
  static_assert(Behaviour::FrameHooksOf<InheritsHooks>() == (Behaviour::kUpdate | Behaviour::kLateUpdate));
  static_assert(Behaviour::FrameHooksOf<Toucher>() == Behaviour::kTriggers);
  GameObject* object = GameObject::Create("a");
  object->AddComponent<LateOnly>();
  object->AddComponent<InheritsHooks>()->label = "heir";
  object->AddComponent<FixedOnly>();
  object->AddComponent<Recorder>();
  // Gets the Start entries and "late.1" out of the way before the log is cleared, so that the next
  // step shows frame hooks alone.
  Frame();
  log.clear();
  engine.Step(0.02f);  // exactly one fixed step
  EXPECT_EQ(
      log, (std::vector<std::string>{"fixed", "heir.Update", "r.Update", "late.2", "heir.LateUpdate", "r.LateUpdate"}));
  EXPECT_EQ(object->triggerTakers(), 0);
  object->AddComponent<Toucher>();
  // The count follows the declared override, even though its body is empty.
  EXPECT_EQ(object->triggerTakers(), 1);
  Destroy(object->GetComponent<Toucher>());
  Destroy(object->GetComponent<InheritsHooks>());
  // Destroyed components leave at the end of this frame, so the log is cleared after it and the
  // following frame is the first without them. That makes it the fourth LateUpdate, hence
  // "late.4".
  Frame();
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"fixed", "r.Update", "late.4", "r.LateUpdate"}));
  EXPECT_EQ(object->triggerTakers(), 0);
}

// A component added under an inactive parent gets no hook until the parent is activated, then
// Awake and OnEnable together. Being inactive through a parent counts the same as being inactive
// itself.
TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndDeactivationDisablesChildren) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  auto* recorder = child->AddComponent<Recorder>();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(recorder->isActiveAndEnabled());
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(log.back(), "r.OnDisable");
  Frame();
  EXPECT_EQ(log.size(), 3u);  // no Start or Update while inactive
}

// Awake depends on the object being active, while OnEnable, Start and the frame hooks also need
// the behaviour enabled. Enabling it later does not repeat Awake.
TEST_F(LifecycleTest, DisabledBehaviourAwakesButIsNotEnabledOrUpdated) {
  GameObject* object = GameObject::Create("a");
  object->SetActive(false);
  auto* recorder = object->AddComponent<Recorder>();
  recorder->SetEnabled(false);
  object->SetActive(true);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake"}));
  recorder->SetEnabled(true);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, HandlesReadAsNoneOnceTheTargetIsDestroyed) {
  GameObject* object = GameObject::Create("a");
  Ref<Recorder> handle = object->AddComponent<Recorder>();
  Ref<GameObject> objectHandle = object;
  EXPECT_TRUE(handle);
  Destroy(object);
  Frame();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(objectHandle);
  GameObject* next = GameObject::Create("b");  // may reuse the slot; the old handle must not see it
  EXPECT_FALSE(objectHandle);
  EXPECT_NE(objectHandle.Get(), next);
}

// A behaviour created in the middle of a frame is awake at once but sits out the rest of that
// frame, LateUpdate included. Its Start and first Update come together in the next one.
TEST_F(LifecycleTest, ObjectsMadeDuringUpdateStartNextFrameBeforeTheirFirstUpdate) {
  class Spawner : public Behaviour {
   public:
    void Update() override {
      if (spawned) return;
      spawned = true;
      GameObject::Create("late")->AddComponent<Recorder>()->label = "late";
    }
    bool spawned = false;
  };
  GameObject::Create("s")->AddComponent<Spawner>();
  Frame();
  // The label is set after AddComponent returns, so creation hooks still carry the default.
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

// The delay is counted in scaled time. At scale 1 each frame adds 1/16 s, so 0.5 s is reached in
// frame 8 and frame 7 is the last one alive. At scale 2 it is reached in frame 4, and at scale 0
// never.
TEST_F(LifecycleTest, ADelayedDestroyWaitsForItsGameTime) {
  struct Case {
    float timeScale;
    int lastFrameAlive;  // 0: alive throughout
  };
  const Case cases[] = {{1.0f, 7}, {2.0f, 3}, {0.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeScale);
    // Create takes no engine, so the object goes to this newer one although the fixture's engine
    // is still alive. Each case thus starts with its own clock.
    Engine fresh;
    fresh.clock().SetTimeScale(c.timeScale);
    Ref<GameObject> object = GameObject::Create("fuse");
    Destroy(object.Get(), 0.5f);
    int lastFrameAlive = 0;
    // 1/16 s frames add up exactly, so the frame is exact.
    for (int frame = 1; frame <= 20; ++frame) {
      fresh.Step(1.0f / 16.0f);
      if (!object && lastFrameAlive == 0) lastFrameAlive = frame - 1;
    }
    EXPECT_EQ(lastFrameAlive, c.lastFrameAlive);
  }
}

// Destroy hooks that build onto the object being destroyed: what they add goes with it.
class LastGasp : public Behaviour {
 public:
  bool makeChild = false;
  void OnDestroy() override {
    if (makeChild) {
      GameObject* child = GameObject::Create("late child");
      child->AddComponent<Recorder>()->label = "child";
      child->transform()->SetParent(transform());
    } else {
      // Several, so that the component list has to grow while it is walked.
      for (int i = 0; i < 4; ++i) gameObject()->AddComponent<Recorder>()->label = "added";
    }
  }
};

// Whatever OnDestroy attaches must be destroyed in the same pass, whether as components or as a
// child. The child case also checks that the late arrival receives its own OnDisable and
// OnDestroy, so no part is dropped without its closing hooks.
TEST_F(LifecycleTest, PartsAddedByADestroyHookGoWithTheirObject) {
  for (bool makeChild : {false, true}) {
    SCOPED_TRACE(makeChild ? "a child" : "components");
    log.clear();
    GameObject* object = GameObject::Create("dying");
    object->AddComponent<LastGasp>()->makeChild = makeChild;
    Destroy(object);
    Frame();
    Frame();  // the frame hooks must not reach anything the destroy freed
    EXPECT_EQ(engine.world().Find("late child", true), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Recorder>(true).empty());
    // Counts the destroyed LastGasp too, so nothing at all may remain registered for frame hooks.
    EXPECT_EQ(engine.world().behaviourCount(), 0u);
    if (makeChild) {
      EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "child.OnDisable", "child.OnDestroy"}));
    }
  }
}

// With true the world placement is kept and the local one recalculated: the parent at 10 is turned
// half round, so world 12 becomes local -(12 - 10) = -2. With false the local placement is kept
// and the world one changes: local 1 lands at 10 - 1 = 9, facing the other way.
TEST_F(LifecycleTest, TransformReparentingKeepsOrDropsTheWorldPlacement) {
  GameObject* parent = GameObject::Create("p");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetEulerAngles({0, 180, 0});
  GameObject* child = GameObject::Create("c");
  child->transform()->SetPosition({12, 1, 0});
  child->transform()->SetParent(parent->transform(), true);
  EXPECT_NEAR(child->transform()->position().x, 12.0f, 1e-4f);
  EXPECT_NEAR(child->transform()->localPosition().x, -2.0f, 1e-4f);  // parent faces left
  EXPECT_NEAR(child->transform()->eulerAngles().y, 0.0f, 1e-3f);
  GameObject* other = GameObject::Create("o");
  other->transform()->SetLocalPosition({1, 0, 0});
  other->transform()->SetParent(parent->transform(), false);
  EXPECT_NEAR(other->transform()->position().x, 9.0f, 1e-4f);
  EXPECT_NEAR(other->transform()->right().x, -1.0f, 1e-4f);
  EXPECT_EQ(parent->transform()->Find("o"), other->transform());
}

TEST_F(LifecycleTest, FindSkipsInactiveObjectsUnlessAsked) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Recorder>();
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Recorder>()->label = "b";
  b->SetActive(false);
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
  EXPECT_EQ(GameObject::Find("b"), nullptr);
  // The search covers the object itself as well as its children, since b has none and its own
  // component is found once inactive ones are allowed.
  EXPECT_EQ(b->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(b->GetComponentInChildren<Recorder>(true), nullptr);
}

}  // namespace
}  // namespace engine
