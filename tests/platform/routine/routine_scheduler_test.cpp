/*
 * Steps coroutines through an engine's frames and checks on which frame, and at which point in it,
 * each one resumes. StartCoroutine runs a routine at once up to its first wait; after that the
 * scheduler resumes it between Update and LateUpdate, or after LateUpdate for EndOfFrame. The
 * small routines at file level write to a journal or a counter owned by the test, which the
 * assertions then read. The later tests cover how sequences end: by finishing, by being stopped,
 * or along with the behaviour that started them.
 */
#include "platform/routine/routine_scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "support/pass_game_time.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Tags an entry with the current frame. Before the first Step that number is 0, hence entries such
// as "parent begins@0".
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

// The wait is taken by value, so it lives in the coroutine while it's suspended. The result is a
// reference, so the caller's variable must still exist when the routine resumes.
Routine WaitThenMark(WaitAwaiter wait, int& resumedAt) {
  co_await std::move(wait);
  resumedAt = Time::frameCount();
}

// Never ends by itself, and counts only after a resume, so the count is the number of frames on
// which the sequence was resumed.
Routine CountFrames(int& count) {
  for (;;) {
    co_await NextFrame();
    ++count;
  }
}

// Adds nothing to Behaviour; it's there to own sequences.
class Host : public Behaviour {};

// Notes its frame hooks, so routine steps can be placed between them.
class Probe : public Behaviour {
 public:
  Journal* journal = nullptr;
  void Update() override { journal->push_back(At("Update")); }
  void LateUpdate() override { journal->push_back(At("Late")); }
};

class RoutineTest : public ::testing::Test {
 protected:
  void Frames(int count, float realDelta = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine.Step(realDelta);
  }
  Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }

  Engine engine;
  Journal journal;
};

TEST_F(RoutineTest, TimedWaitsFollowTheirClock) {
  struct Case {
    const char* name;
    WaitAwaiter (*wait)(float);
    float timeScale;
    int resumeFrame;  // 0: never within the run
  };
  // One second is 16 frames of 1/16 s. Scale 2 halves that to 8 for game time, while real time
  // stays at 16 whatever the scale.
  const Case cases[] = {
      {"game time at scale 1", Seconds, 1.0f, 16},
      {"game time at scale 2 takes half the real time", Seconds, 2.0f, 8},
      {"game time frozen at scale 0", Seconds, 0.0f, 0},
      {"real time ignores scale 0", RealSeconds, 0.0f, 16},
      {"real time ignores scale 2", RealSeconds, 2.0f, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine fresh;
    fresh.clock().SetTimeScale(c.timeScale);
    int resumedAt = 0;
    GameObject::Create("host")->AddComponent<Host>()->StartCoroutine(WaitThenMark(c.wait(1.0f), resumedAt));
    // 1/16 s frames add up exactly, so the resume frame is exact.
    for (int i = 0; i < 40; ++i) fresh.Step(1.0f / 16.0f);
    EXPECT_EQ(resumedAt, c.resumeFrame);
  }
}

// Makes a new wait on each pass, so any rounding up to a whole frame is part of each gap. A call
// made with InvokeRepeating differs in that its beats keep to the rate.
Routine Beat(float seconds, std::vector<int>& frames) {
  for (;;) {
    co_await Seconds(seconds);
    frames.push_back(Time::frameCount());
  }
}

// Each wait counts from the frame the last one ended on, so the gap is the same whole
// number of frames every time: the duration rounded up to the next frame.
TEST(RoutineBeatTest, AWaitInALoopResumesOnTheSameFrameGapAtTheStartAndAnHourIn) {
  struct Case {
    float seconds;
    int gap;  // frames at 60 fps
  };
  // At 60 fps 0.08 s is 4.8 frames, so each wait takes 5 and the beats come after 5, 10, 15, 20
  // and 25 frames.
  const Case cases[] = {{0.1f, 6}, {0.08f, 5}, {0.14f, 9}, {0.18f, 11}, {0.2f, 12}};
  for (double start : {0.0, 3600.0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.seconds << " s, " << start << " s in");
      Engine fresh;
      if (start > 0.0) test_support::PassGameTime(fresh, start);
      // Expected frames count from here, because passing an hour of game time first may leave the
      // frame counter well above 0.
      const int from = Time::frameCount();
      std::vector<int> frames;
      GameObject::Create("host")->AddComponent<Host>()->StartCoroutine(Beat(c.seconds, frames));
      // Runs exactly as long as five gaps take, so a beat that slips by even one frame leaves the
      // list one entry short.
      for (int i = 0; i < 5 * c.gap; ++i) fresh.Step(1.0f / 60.0f);
      std::vector<int> expected;
      for (int beat = 1; beat <= 5; ++beat) expected.push_back(from + beat * c.gap);
      EXPECT_EQ(frames, expected);
    }
  }
}

TEST_F(RoutineTest, FrozenGameTimeWaitGoesOnOnceTimeRunsAgain) {
  int resumedAt = 0;
  engine.clock().SetTimeScale(0.0f);
  MakeHost()->StartCoroutine(WaitThenMark(Seconds(0.5f), resumedAt));
  Frames(100, 1.0f / 16.0f);
  EXPECT_EQ(resumedAt, 0);
  engine.clock().SetTimeScale(1.0f);
  Frames(8, 1.0f / 16.0f);
  // The 100 frozen frames add nothing to the wait; the 0.5 s is then used up by 8 running frames,
  // which gives 108.
  EXPECT_EQ(resumedAt, 108);
}

// Puts both kinds of wait in one sequence: after NextFrame it's in the next frame's step before
// LateUpdate, and EndOfFrame then resumes later in that same frame.
Routine FrameSteps(Journal& journal) {
  journal.push_back(At("begin"));
  co_await NextFrame();
  journal.push_back(At("next"));
  co_await EndOfFrame();
  journal.push_back(At("end"));
  co_await NextFrame();
  journal.push_back(At("next"));
}

class StartsInUpdate : public Probe {
 public:
  void Update() override {
    Probe::Update();
    // Starts one sequence only, on frame 1. Its first part runs inside this call, which is why
    // "begin@1" comes between "Update@1" and "Late@1".
    if (Time::frameCount() == 1) StartCoroutine(FrameSteps(*journal));
  }
};

TEST_F(RoutineTest, WaitsResumeBetweenUpdateAndLateUpdateOrAfterLateUpdateForEndOfFrame) {
  GameObject::Create("probe")->AddComponent<StartsInUpdate>()->journal = &journal;
  Frames(3);
  EXPECT_EQ(journal, (Journal{"Update@1", "begin@1", "Late@1", "Update@2", "next@2", "Late@2", "end@2", "Update@3",
                              "next@3", "Late@3"}));
}

TEST_F(RoutineTest, UntilResumesOnTheFirstFrameThePredicateHolds) {
  bool ready = false;
  int checks = 0;
  int resumedAt = 0;
  MakeHost()->StartCoroutine(WaitThenMark(Until([&] {
                                            ++checks;
                                            return ready;
                                          }),
                                          resumedAt));
  Frames(3);
  EXPECT_EQ(resumedAt, 0);
  EXPECT_EQ(checks, 3);  // once a frame
  ready = true;
  Frames(2);
  EXPECT_EQ(resumedAt, 4);
  // Two more frames add only one check: the predicate holds on frame 4, the sequence ends, and
  // frame 5 has nothing left to ask.
  EXPECT_EQ(checks, 4);
}

TEST_F(RoutineTest, AnUntilPredicateMayStartSequencesWhileTheWaitsAreWalked) {
  Host* host = MakeHost();
  int counted = 0;
  int resumedAt = 0;
  host->StartCoroutine(WaitThenMark(Until([&] {
                                      // Enough new entries to move the scheduler's storage.
                                      for (int i = 0; i < 8; ++i) host->StartCoroutine(CountFrames(counted));
                                      return true;
                                    }),
                                    resumedAt));
  Frames(2);
  EXPECT_EQ(resumedAt, 1);
  // The eight sequences start during frame 1 and each runs to its first wait. They are first
  // resumed on frame 2, not later in the pass that started them, so each has counted once.
  EXPECT_EQ(counted, 8);
  // The waiting sequence has ended, which leaves the eight it started.
  EXPECT_EQ(engine.routines().Count(), 8u);
}

Routine Inner(Journal& journal) {
  journal.push_back("inner runs");
  co_await NextFrame();
  journal.push_back("inner resumes");
}

// Starts Inner as a sequence of its own instead of awaiting it, so this one goes on as soon as
// Inner reaches its first wait, and neither waits for the other to end.
Routine Outer(Behaviour& host, Journal& journal) {
  journal.push_back("outer runs");
  host.StartCoroutine(Inner(journal));
  journal.push_back("outer goes on");
  co_await NextFrame();
  journal.push_back("outer resumes");
}

TEST_F(RoutineTest, ASequenceStartedInsideAnotherRunsToItsFirstWaitAtOnce) {
  Host* host = MakeHost();
  RoutineHandle handle = host->StartCoroutine(Outer(*host, journal));
  journal.push_back("start returned");
  EXPECT_TRUE(handle.IsRunning());
  EXPECT_EQ(journal, (Journal{"outer runs", "inner runs", "outer goes on", "start returned"}));
  Frames(1);
  // Both sequences resume on this frame and add one entry each to the four already there.
  EXPECT_EQ(journal.size(), 6u);
  Frames(1);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(engine.routines().Count(), 0u);
}

// With 0 frames the loop never waits, so the child ends without suspending and its parent can go
// on at once.
Routine Child(Journal& journal, int frames) {
  journal.push_back(At("child begins"));
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  journal.push_back(At("child ends"));
}

// Awaits the child directly, so the parent stays suspended until the child's last line has run.
// The wait after it shows that the parent can still suspend by itself afterwards.
Routine Parent(Journal& journal, int childFrames) {
  journal.push_back(At("parent begins"));
  co_await Child(journal, childFrames);
  journal.push_back(At("parent goes on"));
  co_await NextFrame();
  journal.push_back(At("parent ends"));
}

TEST_F(RoutineTest, AwaitingAChildWaitsForItToEndAndGoesOnInTheSameStep) {
  struct Case {
    int childFrames;
    Journal expected;
  };
  // With 2 child frames the child ends on frame 2 and the parent goes on in that same frame, not
  // one later; its own NextFrame then ends it on frame 3. With 0 all of this comes two frames
  // earlier.
  const Case cases[] = {
      {2, {"parent begins@0", "child begins@0", "child ends@2", "parent goes on@2", "parent ends@3"}},
      {0, {"parent begins@0", "child begins@0", "child ends@0", "parent goes on@0", "parent ends@1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.childFrames);
    Engine fresh;
    Journal seen;
    GameObject::Create("host")->AddComponent<Host>()->StartCoroutine(Parent(seen, c.childFrames));
    for (int i = 0; i < 4; ++i) fresh.Step(1.0f / 60.0f);
    EXPECT_EQ(seen, c.expected);
    EXPECT_EQ(fresh.routines().Count(), 0u);
  }
}

TEST_F(RoutineTest, StoppingAParentAlsoStopsTheChildItWaitsOn) {
  Journal seen;
  Host* host = MakeHost();
  RoutineHandle parent = host->StartCoroutine(Parent(seen, 3));
  Frames(1);
  // Only the parent has a handle, and the child is two frames short of its end. The four frames
  // that follow would show "child ends" if it were still being resumed.
  host->StopCoroutine(parent);
  Frames(4);
  EXPECT_FALSE(parent.IsRunning());
  EXPECT_EQ(seen, (Journal{"parent begins@0", "child begins@0"}));
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StopOneOrAllEndsOnlyThoseSequences) {
  Host* host = MakeHost();
  Host* other = MakeHost("other");
  int a = 0;
  int b = 0;
  int c = 0;
  RoutineHandle first = host->StartCoroutine(CountFrames(a));
  RoutineHandle second = host->StartCoroutine(CountFrames(b));
  RoutineHandle elsewhere = other->StartCoroutine(CountFrames(c));
  Frames(2);
  host->StopCoroutine(first);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());
  Frames(2);
  // The first sequence stopped after two frames, the second ran for four until StopAllCoroutines,
  // and the one on the other host goes on through all six.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  host->StopAllCoroutines();
  Frames(2);
  EXPECT_EQ(b, 4);
  EXPECT_FALSE(second.IsRunning());
  EXPECT_TRUE(elsewhere.IsRunning());
  EXPECT_EQ(c, 6);
  host->StopCoroutine(first);  // stopping a stopped one is harmless
  host->StopCoroutine({});
}

// Stops its own sequence from inside the body, by handle or with StopAllCoroutines. The journal
// and the handle must be set before the first frame steps.
class SelfStopper : public Behaviour {
 public:
  Journal* journal = nullptr;
  RoutineHandle handle;
  bool stopAll = false;

  Routine Run() {
    // StartCoroutine returns the handle only once the body has reached a wait. Without this one
    // the body would get to StopCoroutine while the handle was still empty.
    co_await NextFrame();
    journal->push_back("stops itself");
    if (stopAll) {
      StopAllCoroutines();
    } else {
      StopCoroutine(handle);
    }
    // Stopping doesn't cut the body off where it stands: it runs on to the next co_await, so this
    // entry is still written, with the handle already reporting the end.
    journal->push_back(handle.IsRunning() ? "still running" : "no longer running");
    // Here the stop takes hold. The child isn't even begun, so the journal has no "child begins"
    // entry.
    co_await Child(*journal, 1);
    journal->push_back("went on after stopping");
  }
};

TEST_F(RoutineTest, ARoutineStoppingItselfRunsNoFurtherWaitOrChild) {
  for (bool stopAll : {false, true}) {
    SCOPED_TRACE(stopAll ? "StopAllCoroutines" : "StopCoroutine");
    Engine fresh;
    Journal seen;
    auto* stopper = GameObject::Create("s")->AddComponent<SelfStopper>();
    stopper->journal = &seen;
    stopper->stopAll = stopAll;
    stopper->handle = stopper->StartCoroutine(stopper->Run());
    for (int i = 0; i < 4; ++i) fresh.Step(1.0f / 60.0f);
    EXPECT_EQ(seen, (Journal{"stops itself", "no longer running"}));
    EXPECT_EQ(fresh.routines().Count(), 0u);
  }
}

TEST_F(RoutineTest, DeactivationAndDestructionStopSequencesWhileDisablingDoesNot) {
  struct Case {
    const char* name;
    void (*act)(GameObject* parent, GameObject* object, Host* host);
    int count;  // frames counted over four frames, acting after the first
  };
  // The first frame always counts once before the act. Disabling lets the other three count too,
  // making 4, whereas deactivating ends the sequence at once and leaves 1.
  const Case cases[] = {
      {"disable the behaviour", [](GameObject*, GameObject*, Host* h) { h->SetEnabled(false); }, 4},
      {"deactivate the object", [](GameObject*, GameObject* o, Host*) { o->SetActive(false); }, 1},
      {"deactivate the parent", [](GameObject* p, GameObject*, Host*) { p->SetActive(false); }, 1},
      // Destruction waits for the end of the frame, so the next frame still counts.
      {"destroy the object", [](GameObject*, GameObject* o, Host*) { Destroy(o); }, 2},
      {"destroy the parent", [](GameObject* p, GameObject*, Host*) { Destroy(p); }, 2},
      {"destroy the behaviour", [](GameObject*, GameObject*, Host* h) { Destroy(h); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine fresh;
    GameObject* parent = GameObject::Create("parent");
    GameObject* object = GameObject::Create("object");
    object->transform()->SetParent(parent->transform());
    Host* host = object->AddComponent<Host>();
    int count = 0;
    RoutineHandle handle = host->StartCoroutine(CountFrames(count));
    fresh.Step(1.0f / 60.0f);
    c.act(parent, object, host);
    for (int i = 0; i < 3; ++i) fresh.Step(1.0f / 60.0f);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(handle.IsRunning(), c.count == 4);
    // A count of 1 marks the two deactivation cases. Both objects are switched on again, so it
    // doesn't matter which of them was off.
    if (c.count == 1) {
      parent->SetActive(true);
      object->SetActive(true);
      fresh.Step(1.0f / 60.0f);
      EXPECT_EQ(count, 1) << "reactivation does not revive a stopped sequence";
    }
  }
}

TEST_F(RoutineTest, StartCoroutineOnAnInactiveObjectWarnsAndDoesNotStart) {
  LogCapture capture;
  Host* host = MakeHost("sleeper");
  host->gameObject()->SetActive(false);
  journal.clear();
  // Inner's first line would write to the journal, so an empty journal shows that the body was
  // never entered, not merely that it wasn't resumed.
  RoutineHandle handle = host->StartCoroutine(Inner(journal));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(capture.Contains("sleeper", LogLevel::Warning));
  EXPECT_EQ(engine.routines().Count(), 0u);
}

// The co_return is what makes this function a coroutine, as it has no co_await.
Routine NoWait(Journal& journal) {
  journal.push_back("ran");
  co_return;
}

TEST_F(RoutineTest, ARoutineThatEndsBeforeItsFirstWaitGivesAnEmptyHandle) {
  RoutineHandle handle = MakeHost()->StartCoroutine(NoWait(journal));
  EXPECT_EQ(journal, Journal{"ran"});
  // The body has already run to its end inside StartCoroutine, so there's nothing left for a
  // handle to refer to.
  EXPECT_FALSE(handle);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(engine.routines().Count(), 0u);
}

// Starts a sequence from OnDestroy, which runs after the owner's sequences were stopped.
class LastWords : public Behaviour {
 public:
  int* resumes = nullptr;
  // Both the wait and the body touch the owner: neither may run once it is gone.
  Routine Linger() {
    for (;;) {
      co_await Until([this] { return !name().empty(); });
      ++*resumes;
    }
  }
  // Linger runs up to its wait here and leaves behind a predicate that holds the owner's address.
  // The scheduler has to drop it without asking it even once more after the owner is gone.
  void OnDestroy() override { StartCoroutine(Linger()); }
};

TEST_F(RoutineTest, ASequenceNeverResumesOnceItsOwnerIsGone) {
  int resumes = 0;
  GameObject* object = GameObject::Create("doomed");
  object->AddComponent<LastWords>()->resumes = &resumes;
  // Destroys just the behaviour and leaves its object alive, so the sequence has to end with its
  // owner and not with the object.
  Destroy(object->GetComponent<LastWords>());
  Frames(3);
  EXPECT_EQ(resumes, 0);
  EXPECT_EQ(engine.routines().Count(), 0u);
}

}  // namespace
}  // namespace engine
