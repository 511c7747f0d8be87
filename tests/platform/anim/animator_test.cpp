/*
 * Checks how an animator plays its set: the state it is in, the sprite it shows, the events it
 * sends and how parameters steer it. Tests spawn an animator, set parameters or call Play, run
 * frames of 1/60 s, and then read its state info, its renderer or the calls kept by listener
 * components. Clip events reach those components by method name, so the fixture registers the
 * methods before a test plays anything. Many frame counts stop a frame or two to either side of a
 * boundary, which keeps rounding in the summed time from deciding the result.
 */
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/anim_test_engine.h"
#include "platform/time/time.h"

namespace engine {
namespace {

using nlohmann::json;

// Keeps the arguments of the events it receives in order of arrival, so a test can check order,
// count and values together.
class Listener : public Behaviour {
 public:
  void Step(int which) { steps.push_back(which); }
  void MeleeAttack(int damage) { melee.push_back(damage); }
  void Dying() { ++dying; }

  std::vector<int> steps;
  std::vector<int> melee;
  int dying = 0;
};

/// Swaps its animator's set from inside the first event it gets.
class SetSwapper : public Behaviour {
 public:
  // Counts before swapping, so calls goes above 1 if the animator goes on sending events of the
  // old clip after this returns.
  void Step(int /*which*/) {
    ++calls;
    GetComponent<Animator>()->SetAnimationSet(next);
  }
  // Has to be filled before the clip plays, since the first event hands it over as it is.
  AssetRef<AnimationSet> next;
  int calls = 0;
};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    // The string given to Method is the name that clip events use to find the function.
    t.content->registry()
        .Register<Listener>("Listener")
        .Method("Step", &Listener::Step)
        .Method("MeleeAttack", &Listener::MeleeAttack)
        .Method("Dying", &Listener::Dying);
    t.content->registry().Register<SetSwapper>("SetSwapper").Method("Step", &SetSwapper::Step);
  }

  // Needs a SpriteRenderer beside the animator, which Spawn adds; an animator added to a bare
  // object has none to read.
  static std::string ShownSprite(const Animator* animator) {
    return animator->GetComponent<SpriteRenderer>()->sprite.path();
  }

  test::AnimTestEngine t;
};

TEST_F(AnimatorTest, ContentBuildsAnAnimatorThatDrivesItsRendererFrameByFrame) {
  // The template names this component, so it has to be in the registry before instantiation. The
  // other tests add the renderer in code and do not need this.
  t.content->registry().Register<SpriteRenderer>("SpriteRenderer");
  LogCapture capture;
  GameObject* soldier =
      t.content->Instantiate(*t.content->resources().LoadTemplate("Soldier"), {}, Quaternion::Identity());
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
  auto* animator = soldier->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // The animator is the template's second component. Comparing the whole fields object means that
  // an extra field written out fails as much as a wrong value.
  EXPECT_EQ(t.content->Serialize(*soldier)["components"][1]["fields"],
            (json{{"animationSet", "Anim/Soldier"}, {"speed", 2}}));

  // Idle has 4 frames at 10 per second, played at speed 2: a new frame every 3 engine frames.
  struct Sample {
    int frames;
    const char* sprite;
  };
  // At 3 engine frames per sprite, 4 frames give index 1 and 10 give index 3. 14 lie in the fifth
  // slot, which wraps to index 0. Apart from the start, no sample is a multiple of 3, so none
  // falls on a sprite change.
  const Sample samples[] = {{0, "Sprites/Soldier/Idle_0"},
                            {4, "Sprites/Soldier/Idle_1"},
                            {10, "Sprites/Soldier/Idle_3"},
                            {14, "Sprites/Soldier/Idle_0"}};
  int played = 0;
  for (const Sample& sample : samples) {
    // Samples give totals since the start, so just the difference is run: 0, 4, 6 and then 4
    // frames.
    t.Frames(sample.frames - played);
    played = sample.frames;
    EXPECT_EQ(ShownSprite(animator), sample.sprite) << "after " << sample.frames << " frames";
  }
}

TEST_F(AnimatorTest, EachConditionModeDecidesItsTransition) {
  struct Case {
    const char* name;
    std::function<void(Animator&)> set;
    const char* expected;
  };
  // The first case shows that the default values satisfy no transition, so B must start on:
  // switching it off is what leads to IfNot. A float equal to its threshold stays in Idle, so
  // greater is a strict comparison. In the last case I = 5 would lead to NotEqual by itself, but
  // that transition also needs B.
  const Case cases[] = {
      {"nothing set", [](Animator&) {}, "Idle"},
      {"trigger", [](Animator& a) { a.SetTrigger("T"); }, "If"},
      {"trigger reset before use",
       [](Animator& a) {
         a.SetTrigger("T");
         a.ResetTrigger("T");
       },
       "Idle"},
      {"bool off", [](Animator& a) { a.SetBool("B", false); }, "IfNot"},
      {"float above", [](Animator& a) { a.SetFloat("F", 0.6f); }, "Greater"},
      {"float at the threshold", [](Animator& a) { a.SetFloat("F", 0.5f); }, "Idle"},
      {"float below", [](Animator& a) { a.SetFloat("F", -0.6f); }, "Less"},
      {"int equal", [](Animator& a) { a.SetInteger("I", 2); }, "Equals"},
      {"int not equal", [](Animator& a) { a.SetInteger("I", 5); }, "NotEqual"},
      {"not equal but a second condition fails",
       [](Animator& a) {
         a.SetInteger("I", 5);
         a.SetBool("B", false);
       },
       "IfNot"},
  };
  // Set on a fresh animator, and on one that has stood in its state for a while with nothing
  // to take: a settled animator must weigh its transitions again once a value changes.
  for (int settledFrames : {0, 5}) {
    for (const Case& c : cases) {
      // Each case gets its own animator, since parameters and state would otherwise carry over
      // from the case before. Earlier ones go on running in the same engine without affecting it.
      Animator* animator = t.Spawn("Anim/Modes");
      t.Frames(settledFrames);
      c.set(*animator);
      // One frame has to be enough for the new value to be weighed and its transition taken.
      t.Frames(1);
      EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(c.expected))
          << c.name << " after " << settledFrames << " frames: in " << animator->GetCurrentAnimatorStateInfo().name;
    }
  }
}

TEST_F(AnimatorTest, TriggersWaitUntilATransitionUsesThemAndAnyStateTransitionsGoFirst) {
  Animator* animator = t.Spawn("Anim/Soldier");
  animator->SetTrigger("Attack");
  t.Frames(1);
  ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
  t.Frames(40);  // Attack ends and goes back to Idle; the used trigger does not fire again
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));

  animator->SetTrigger("Attack");
  t.Frames(1);
  animator->SetTrigger("Attack");  // nothing in Attack uses it, so it waits for Idle
  // Attack lasts 30 frames, so these 33 cover its end, the return to Idle and a second Attack
  // begun by the waiting trigger. The low normalized time tells that second pass from the first,
  // which would be past 1 by now; a tenth of the clip is 3 frames.
  t.Frames(33);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
  EXPECT_LT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f);

  // Idle -> Attack comes first in the file, but "Any" transitions are tried before the state's.
  Animator* other = t.Spawn("Anim/Soldier");
  other->SetTrigger("Attack");
  other->SetBool("Dead", true);
  t.Frames(1);
  EXPECT_TRUE(other->GetCurrentAnimatorStateInfo().IsName("Die"));
  t.Frames(30);  // "Any" does not restart the state it leads to while its condition holds
  // Die lasts 0.3 s, or 18 frames, so 30 frames take it well past 1. Restarting on each frame
  // would hold it near 0.
  EXPECT_GT(other->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, ExitTimesWaitForTheirPointInTheClip) {
  Animator* attacker = t.Spawn("Anim/Soldier");
  attacker->Play("Attack");  // 0.5 s, back to Idle at exit time 1
  // 29 frames are 0.483 s, just short of the end of the clip; two more make 0.517 s, just past it.
  t.Frames(29);
  EXPECT_TRUE(attacker->GetCurrentAnimatorStateInfo().IsName("Attack"));
  t.Frames(2);
  EXPECT_TRUE(attacker->GetCurrentAnimatorStateInfo().IsName("Idle"));

  // Idle (0.4 s, looping) -> Wave at exit time 0.5 once Waving is on.
  Animator* early = t.Spawn("Anim/Soldier", "early");
  early->SetBool("Waving", true);
  // Idle's pass is 24 frames, so exit time 0.5 falls at frame 12: still Idle after 11 frames, gone
  // after 13.
  t.Frames(11);
  EXPECT_TRUE(early->GetCurrentAnimatorStateInfo().IsName("Idle"));
  t.Frames(2);
  EXPECT_TRUE(early->GetCurrentAnimatorStateInfo().IsName("Wave"));

  Animator* late = t.Spawn("Anim/Soldier", "late");
  t.Frames(15);  // past the first pass's exit point: the next pass's one is at 1.5
  late->SetBool("Waving", true);
  // The exit point at 1.5 passes falls at frame 36. These 20 frames bring the total to 35, and the
  // next two to 37, so a condition that comes true after the exit point waits for the next pass.
  t.Frames(20);
  EXPECT_TRUE(late->GetCurrentAnimatorStateInfo().IsName("Idle"));
  t.Frames(2);
  EXPECT_TRUE(late->GetCurrentAnimatorStateInfo().IsName("Wave"));
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerPassInOrderWhateverTheFrameStep) {
  // Run loops every 0.4 s with events at 0 (arg 0) and 0.25 (arg 1).
  struct Case {
    float speed;
    int frames;
    std::vector<int> steps;
  };
  // At speed 1, 60 frames cover 1 s, with events at 0, 0.25, 0.4, 0.65 and 0.8 s; the next is at
  // 1.05 s. At speed 28, four frames cover 1.867 s, which takes in ten events, the last at 1.85 s.
  const Case cases[] = {
      {1.0f, 60, {0, 1, 0, 1, 0}},
      // 0.47 s a frame: each frame steps over whole passes and over event times.
      {28.0f, 4, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    Animator* animator = t.Spawn("Anim/Soldier");
    // Added before Play so that it is there for the event at time 0.
    auto* listener = animator->gameObject()->AddComponent<Listener>();
    animator->speed = c.speed;
    animator->Play("Run");
    t.Frames(c.frames);
    EXPECT_EQ(listener->steps, c.steps) << "speed " << c.speed;
  }
}

TEST_F(AnimatorTest, EventsReachEveryActiveEnabledBehaviourThatTakesThemOnce) {
  Animator* animator = t.Spawn("Anim/Soldier");
  auto* listener = animator->gameObject()->AddComponent<Listener>();
  // Two listeners of one type on one object: the event goes to both, not just to the first found.
  auto* second = animator->gameObject()->AddComponent<Listener>();
  auto* disabled = animator->gameObject()->AddComponent<Listener>();
  disabled->SetEnabled(false);
  auto* elsewhere = GameObject::Create("elsewhere")->AddComponent<Listener>();
  animator->Play("Attack");  // MeleeAttack(7) at 0.2 s, no loop
  // The event at 0.2 s falls on frame 12, so it has not been sent after 11 frames and has been
  // after 13.
  t.Frames(11);
  EXPECT_TRUE(listener->melee.empty());
  t.Frames(2);
  EXPECT_EQ(listener->melee, std::vector<int>{7});
  EXPECT_EQ(second->melee, std::vector<int>{7});
  EXPECT_TRUE(disabled->melee.empty());
  EXPECT_TRUE(elsewhere->melee.empty());

  animator->SetBool("Dead", true);  // Die holds its last frame; Dying fires once
  // Two seconds are more than six lengths of Die, so an event that repeated while the last frame
  // is held would show up as a higher count.
  t.Frames(120);
  EXPECT_EQ(listener->dying, 1);
  EXPECT_EQ(listener->melee.size(), 1u);

  LogCapture capture;
  Animator* unheard = t.Spawn("Anim/Soldier", "unheard");
  unheard->Play("Run");
  t.Frames(60);
  // Run sends five Step events in this second, yet the missing receiver is reported once.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(capture.Contains("no behaviour takes the event 'Step'", LogLevel::Warning));
}

TEST_F(AnimatorTest, AnEventHandlerThatSwapsTheSetEndsTheEventWalk) {
  Animator* animator = t.Spawn("Anim/Soldier");
  auto* swapper = animator->gameObject()->AddComponent<SetSwapper>();
  swapper->next = t.Set("Anim/Rifleman");
  // At this speed one frame covers 0.467 s of a 0.4 s clip, so more events are due in the same
  // frame when the first handler swaps the set. They must be dropped, because they belong to a
  // clip that is no longer playing.
  animator->speed = 28.0f;
  animator->Play("Run");
  t.Frames(3);
  EXPECT_EQ(swapper->calls, 1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Aim"));
}

TEST_F(AnimatorTest, ReplacingTheSetKeepsParametersItSharesAndRestartsAtItsDefault) {
  Animator* animator = t.Spawn("Anim/Soldier");
  animator->SetFloat("Speed", 2.5f);
  animator->SetInteger("Ammo", 5);
  animator->Play("Attack");
  t.Frames(3);

  animator->SetAnimationSet(t.Set("Anim/Rifleman"));
  EXPECT_EQ(animator->animationSet().path(), "Anim/Rifleman");
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(info.IsName("Aim"));
  EXPECT_EQ(info.normalizedTime, 0.0f);
  // The new set's first sprite is shown by the swap itself, with no frame run in between.
  EXPECT_EQ(ShownSprite(animator), "Sprites/Rifleman/Aim_0");
  // Speed exists in both sets with the same type, so its value carries over.
  EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
  EXPECT_EQ(animator->GetFloat("Ammo"), 9.0f);  // a float here, an int before: its default

  animator->SetAnimationSet(t.Set("Anim/Soldier"));
  EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
  // The 5 set earlier is not remembered. Ammo took the float default in the set between, and the
  // change of type on the way back gives the int default again.
  EXPECT_EQ(animator->GetInteger("Ammo"), 3);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, PointsAreThoseOfTheCurrentSet) {
  Animator* animator = t.Spawn("Anim/Soldier");
  // Point may find nothing, so its result is tested before it is read.
  ASSERT_TRUE(animator->Point("Muzzle"));
  EXPECT_EQ(animator->Point("Muzzle")->x, 0.82f);
  EXPECT_TRUE(animator->Point("Eye"));
  EXPECT_FALSE(animator->Point("Nose"));

  animator->SetAnimationSet(t.Set("Anim/Rifleman"));
  ASSERT_TRUE(animator->Point("Muzzle"));
  EXPECT_EQ(animator->Point("Muzzle")->x, 1.2f);
  EXPECT_FALSE(animator->Point("Eye"));

  // With no set there are no points, and asking for one still gives an empty result.
  animator->SetAnimationSet({});
  EXPECT_FALSE(animator->Point("Muzzle"));
}

TEST_F(AnimatorTest, ClipLengthsAndNormalizedTimeFollowTheSet) {
  Animator* animator = t.Spawn("Anim/Soldier");
  struct Length {
    const char* clip;
    float seconds;
  };
  for (const Length& l : {Length{"Idle", 0.4f}, Length{"Attack", 0.5f}, Length{"Die", 0.3f}, Length{"Nope", 0.0f}}) {
    EXPECT_FLOAT_EQ(animator->GetClipLength(l.clip), l.seconds) << l.clip;
  }
  // An animator without a set still answers questions about clips and gives a length of 0, as it
  // does for an unknown clip.
  auto* bare = GameObject::Create("bare")->AddComponent<Animator>();
  EXPECT_EQ(bare->GetClipLength("Idle"), 0.0f);
  EXPECT_FALSE(bare->GetCurrentAnimatorStateInfo().IsName(""));

  t.Frames(30);  // 0.5 s into the 0.4 s loop
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
  // 0.5 s divided by 0.4 s is 1.25: the whole part counts finished passes and the fraction is the
  // place in the current one.
  EXPECT_NEAR(info.normalizedTime, 1.25f, 1e-4f);
  EXPECT_FLOAT_EQ(info.length, 0.4f);
  EXPECT_TRUE(info.loop);

  // The second argument is a share of the clip, not seconds: 0.5 starts 0.25 s into the 0.5 s
  // Attack, and the matching sprite shows at once.
  animator->Play("Attack", 0.5f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6f);
  EXPECT_EQ(ShownSprite(animator), "Sprites/Soldier/Attack_2");
  t.Frames(3);
  animator->Play("Attack");  // already playing: goes on
  // Three frames are 0.05 s, a tenth of the clip, so 0.5 becomes 0.6. A restart would have put it
  // back to 0.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.6f, 1e-4f);

  animator->Play("Empty");
  t.Frames(1);
  info = animator->GetCurrentAnimatorStateInfo();
  // A state without a clip has no length to measure progress against and reports itself as
  // finished.
  EXPECT_EQ(info.length, 0.0f);
  EXPECT_EQ(info.normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, ATimeScaleOfZeroFreezesFramesEventsAndTransitions) {
  Animator* animator = t.Spawn("Anim/Soldier");
  auto* listener = animator->gameObject()->AddComponent<Listener>();
  animator->Play("Run");
  t.Frames(5);
  const float before = animator->GetCurrentAnimatorStateInfo().normalizedTime;
  // A copy, since the listener's own list would grow if events still fired.
  const std::vector<int> steps = listener->steps;
  Time::SetTimeScale(0.0f);
  // Play changes the state even while time stands still. The trigger below is stored but not acted
  // on, because transitions wait for time to move.
  animator->Play("Idle");
  animator->SetTrigger("Attack");
  t.Frames(30);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  EXPECT_EQ(ShownSprite(animator), "Sprites/Soldier/Idle_0");
  EXPECT_EQ(listener->steps, steps);
  EXPECT_GT(before, 0.0f);
  // The time scale is set through a static call rather than on the animator, so it is put back
  // here; the trigger set while frozen is then used in the first moving frame.
  Time::SetTimeScale(1.0f);
  t.Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
}

TEST_F(AnimatorTest, UnknownNamesWarnOncePerNameAndChangeNothing) {
  LogCapture capture;
  Animator* animator = t.Spawn("Anim/Soldier");
  animator->SetBool("Nope", true);
  animator->SetBool("Nope", true);
  EXPECT_EQ(animator->GetFloat("Nope"), 0.0f);
  animator->SetFloat("Dead", 1.0f);  // a bool
  animator->Play("Nowhere");
  animator->Play("Nowhere", 0.5f);
  auto* bare = GameObject::Create("bare")->AddComponent<Animator>();
  bare->SetTrigger("Attack");
  bare->Play("Idle");
  t.Frames(2);
  // Four warnings for eight calls that cannot be carried out: the three uses of Nope share one,
  // the wrong type for Dead gives one, both Plays of Nowhere share one, and both calls on the bare
  // animator share the last.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
  EXPECT_TRUE(capture.Contains("Anim/Soldier has no parameter 'Nope'", LogLevel::Warning));
  EXPECT_TRUE(capture.Contains("'Dead' of Anim/Soldier is a bool, not a float", LogLevel::Warning));
  EXPECT_TRUE(capture.Contains("has no state 'Nowhere'", LogLevel::Warning));
  EXPECT_TRUE(capture.Contains("bare: the animator has no animation set", LogLevel::Warning));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  // The float was refused rather than converted, so the bool keeps its default.
  EXPECT_FALSE(animator->GetBool("Dead"));
}

TEST_F(AnimatorTest, ReenablingRestartsAtTheDefaultStateWithDefaultParameters) {
  Animator* animator = t.Spawn("Anim/Soldier");
  animator->SetBool("Dead", true);
  animator->SetFloat("Speed", 4.0f);
  t.Frames(10);
  ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Die"));
  animator->gameObject()->SetActive(false);
  // No frame runs between the two calls, so the reset has to happen on enabling itself. Unlike a
  // change of set, it keeps no parameter values: Speed goes from 4 back to the set's 1.5.
  animator->gameObject()->SetActive(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_FALSE(animator->GetBool("Dead"));
  EXPECT_EQ(animator->GetFloat("Speed"), 1.5f);
  EXPECT_EQ(ShownSprite(animator), "Sprites/Soldier/Idle_0");
}

}  // namespace
}  // namespace engine
