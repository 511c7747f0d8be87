/*
 * Runs behaviour methods by name after a delay or at a steady rate, and checks the frame each call
 * lands on. MakeGun registers the Gun's methods with an engine, Invoke and InvokeRepeating put
 * calls on that engine's schedule, and stepping the engine runs those that are due. Each call
 * leaves an entry with its frame number in a journal, so one comparison covers which calls ran, in
 * what order and when. Cancelling is tried from outside, from within the call itself and from
 * another call of the same frame.
 */
#include "platform/routine/invoker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/component_registry.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "support/pass_game_time.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes each call to the journal, which must be set before a method runs, since Note doesn't
// check for null.
class Gun : public Behaviour {
 public:
  Journal* journal = nullptr;
  int cancelTickAfter = 0;  // 0: never
  void (*onReload)(Gun&) = nullptr;

  void AllowShooting() { Note("AllowShooting"); }
  void Reload() {
    Note("Reload");
    if (onReload) onReload(*this);
  }
  void Tick() {
    Note("Tick");
    // Counts down before comparing, so 2 cancels during the second Tick, while 0 goes straight to
    // -1 and never matches.
    if (--cancelTickAfter == 0) CancelInvoke("Tick");
  }

 private:
  void Note(const char* what) { journal->push_back(name() + "." + what + "@" + std::to_string(Time::frameCount())); }
};

// Invoke finds methods by name, so they're registered with the engine before the gun is made. The
// journal is kept by pointer and has to outlive the gun's calls.
Gun* MakeGun(Engine& engine, const char* name, Journal& journal) {
  ComponentRegistry(engine.methods())
      .Register<Gun>("Gun")
      .Method("AllowShooting", &Gun::AllowShooting)
      .Method("Reload", &Gun::Reload)
      .Method("Tick", &Gun::Tick);
  Gun* gun = GameObject::Create(name)->AddComponent<Gun>();
  gun->journal = &journal;
  return gun;
}

class InvokeTest : public ::testing::Test {
 protected:
  // 1/16 s frames add up exactly, so due frames are exact.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0f / 16.0f);
  }

  Engine engine;
  Journal journal;
  // Declared after the engine and the journal because its initializer uses both, and members are
  // initialized in the order they're declared.
  Gun* gun = MakeGun(engine, "gun", journal);
};

TEST_F(InvokeTest, ADelayedCallRunsByNameOnceItsGameTimeIsDue) {
  struct Case {
    float timeScale;
    Journal expected;  // empty: a pause holds the call
  };
  // The delay of 0.5 s is 8 frames of 1/16 s. At scale 2 each frame passes 1/8 s of game time, so
  // 4 are enough; at scale 0 none passes and the call is still waiting after 40.
  const Case cases[] = {{1.0f, {"gun.AllowShooting@8"}}, {2.0f, {"gun.AllowShooting@4"}}, {0.0f, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeScale);
    Engine fresh;
    Journal seen;
    Gun* shooter = MakeGun(fresh, "gun", seen);
    fresh.clock().SetTimeScale(c.timeScale);
    shooter->Invoke("AllowShooting", 0.5f);
    EXPECT_TRUE(shooter->IsInvoking("AllowShooting"));
    for (int i = 0; i < 40; ++i) fresh.Step(1.0f / 16.0f);
    EXPECT_EQ(seen, c.expected);
  }
}

TEST_F(InvokeTest, DueCallsRunEarliestFirstAndTiesInTheOrderTheyWereMade) {
  gun->Invoke("Reload", 0.05f);
  gun->Invoke("AllowShooting", 0.02f);
  gun->Invoke("Tick", 0.05f);
  gun->cancelTickAfter = 1;
  // One long frame makes all three calls due together, so the order in the journal comes from
  // their due times and, for the two at 0.05 s, from the order they were made.
  engine.Step(0.1f);
  EXPECT_EQ(journal, (Journal{"gun.AllowShooting@1", "gun.Reload@1", "gun.Tick@1"}));
}

TEST_F(InvokeTest, InvokeRepeatingCallsFirstAfterTheDelayThenAtItsRate) {
  gun->InvokeRepeating("Tick", 0.25f, 0.5f);
  Frames(30);
  // The delay is 4 frames and the rate 8, giving 4, 12, 20 and 28; the next beat, 36, lies past
  // the 30 frames run.
  EXPECT_EQ(journal, (Journal{"gun.Tick@4", "gun.Tick@12", "gun.Tick@20", "gun.Tick@28"}));
  EXPECT_TRUE(gun->IsInvoking("Tick"));
}

// The beats keep to the rate itself rather than to the frames they landed on, so a rate
// that is no whole number of frames falls on a frame exactly every few beats.
TEST(InvokeRateTest, ARepeatingCallRunsOnTheFirstFrameAtOrPastEachBeatAtTheStartAndAnHourIn) {
  struct Case {
    float rate;
    std::vector<int> frames;  // after the call was made, at 60 fps
  };
  // At 60 fps 0.08 s is 4.8 frames, so the beats fall at 4.8, 9.6, 14.4, 19.2 and 24 and run on
  // frames 5, 10, 15, 20 and 24. Adding a rounded 5 each time would put the last one on 25.
  const Case cases[] = {
      {0.1f, {6, 12, 18, 24, 30}},
      {0.08f, {5, 10, 15, 20, 24}},
      {0.14f, {9, 17, 26, 34, 42}},
      {0.18f, {11, 22, 33, 44, 54}},
  };
  // The second start repeats the cases with a large clock value, where rounding errors in the time
  // would show up as a beat on the wrong frame.
  for (double start : {0.0, 3600.0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.rate << " s, " << start << " s in");
      Engine fresh;
      Journal seen;
      Gun* gun = MakeGun(fresh, "gun", seen);
      if (start > 0.0) test_support::PassGameTime(fresh, start);
      const int from = Time::frameCount();
      gun->InvokeRepeating("Tick", c.rate, c.rate);
      for (int i = 0; i < c.frames.back(); ++i) fresh.Step(1.0f / 60.0f);
      Journal expected;
      for (int frame : c.frames) expected.push_back("gun.Tick@" + std::to_string(from + frame));
      EXPECT_EQ(seen, expected);
    }
  }
}

TEST_F(InvokeTest, ARepeatingCallMayCancelItselfFromInsideTheCall) {
  gun->cancelTickAfter = 2;
  gun->InvokeRepeating("Tick", 0.0f, 0.25f);
  Frames(20);
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_FALSE(gun->IsInvoking());
}

TEST_F(InvokeTest, CancelInvokeEndsTheNamedCallsOrAllOfThisBehaviourOnly) {
  Gun* other = MakeGun(engine, "other", journal);
  gun->Invoke("AllowShooting", 0.5f);
  gun->InvokeRepeating("Tick", 0.1f, 0.1f);
  gun->Invoke("Reload", 0.5f);
  other->Invoke("Reload", 0.5f);

  gun->CancelInvoke("Tick");
  EXPECT_FALSE(gun->IsInvoking("Tick"));
  EXPECT_TRUE(gun->IsInvoking("Reload"));
  EXPECT_TRUE(gun->IsInvoking());

  gun->CancelInvoke();
  EXPECT_FALSE(gun->IsInvoking());
  EXPECT_FALSE(gun->IsInvoking("AllowShooting"));
  EXPECT_TRUE(other->IsInvoking("Reload"));
  EXPECT_FALSE(other->IsInvoking("Tick"));

  Frames(10);
  EXPECT_EQ(journal, Journal{"other.Reload@8"});
}

// A cancelled call's time stays on the invoker's schedule until it passes; a call made again
// after the cancel runs at its own time only, once.
TEST_F(InvokeTest, ACallCancelledAndMadeAgainRunsOnceAtItsNewTime) {
  gun->Invoke("Reload", 0.25f);
  gun->CancelInvoke("Reload");
  gun->Invoke("Reload", 0.5f);
  gun->Invoke("Reload", 0.25f);
  gun->CancelInvoke();
  gun->Invoke("Reload", 0.5f);
  // Four calls were made and three of them cancelled; only the live one counts, even if a
  // cancelled call's time hasn't passed yet.
  EXPECT_EQ(engine.invoker().Count(), 1u);
  Frames(12);
  EXPECT_EQ(journal, Journal{"gun.Reload@8"});
  EXPECT_EQ(engine.invoker().Count(), 0u);
}

TEST_F(InvokeTest, ACallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
  struct Case {
    const char* name;
    void (*onReload)(Gun&);
    Journal expected;
  };
  // All three calls are due on frame 4 and Reload was made first, so it cancels calls that are
  // already due but haven't run.
  const Case cases[] = {
      {"by name", [](Gun& g) { g.CancelInvoke("AllowShooting"); }, {"gun.Reload@4", "gun.Tick@4"}},
      {"all", [](Gun& g) { g.CancelInvoke(); }, {"gun.Reload@4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine fresh;
    Journal seen;
    Gun* reloader = MakeGun(fresh, "gun", seen);
    reloader->onReload = c.onReload;
    reloader->Invoke("Reload", 0.25f);
    reloader->Invoke("AllowShooting", 0.25f);
    reloader->Invoke("Tick", 0.25f);
    for (int i = 0; i < 8; ++i) fresh.Step(1.0f / 16.0f);
    EXPECT_EQ(seen, c.expected);
  }
}

TEST_F(InvokeTest, AnUnknownOperationLogsOneErrorAndIsDropped) {
  LogCapture capture;
  gun->InvokeRepeating("Fire", 0.0f, 0.1f);
  Frames(10);
  // Ten frames are 0.625 s, several beats at this rate, so a single error shows that the call was
  // dropped at the first failure rather than tried again.
  ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains("gun"));
  EXPECT_TRUE(capture.Contains("'Fire'"));
  EXPECT_FALSE(gun->IsInvoking());
}

TEST_F(InvokeTest, CallsOnADestroyedBehaviourAreDropped) {
  gun->InvokeRepeating("Tick", 0.25f, 0.25f);
  Destroy(gun->gameObject());
  Frames(10);
  EXPECT_TRUE(journal.empty());
  // An empty journal alone could hide a dead call left on the schedule; the count shows that it
  // was removed.
  EXPECT_EQ(engine.invoker().Count(), 0u);
}

}  // namespace
}  // namespace engine
