/*
 * Drives a girl who follows the soldier and checks when she walks, where she stops, how she boards
 * a helicopter and what hits do to her. The last case loads the girl from the game's content to
 * check her animations, layer and sounds; the others build a bare girl with just the component. A
 * case places the soldier, steps the session and then reads her transform, so the number of steps
 * is part of what is being checked. The fixture builds the level anew for each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "objectives/babe_follower.h"
#include "objectives/fortrest_babe_level.h"
#include "platform/audio/audio_clip.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"

namespace evacgame {
namespace {

using engine::Vec2;

// At the default speed of 3 a frame of 1/60 s is worth 0.05 units, the figure behind the frame
// counts and tolerances below.
class BabeFollowerTest : public test::FortrestBabeLevel {
 protected:
  /// A girl made by hand at `at`, past her first frame.
  BabeFollower* Girl(Vec2 at, float moveSpeed = 3.0f) {
    engine::GameObject* object = engine::GameObject::Create("Girl");
    object->transform()->SetPosition(engine::Vec3(at));
    auto* girl = object->AddComponent<BabeFollower>();
    // Set before the step, so her first frame already runs at this speed. That frame can also
    // react to the soldier, so he should be near her when she is made or she may have moved before
    // the test begins.
    girl->moveSpeed = moveSpeed;
    Step();
    return girl;
  }
  static Vec2 At(const BabeFollower* girl) { return girl->transform()->position().xy(); }
  float Apart(const BabeFollower* girl) const {
    return engine::Distance(At(girl), soldier->transform()->position().xy());
  }
  static float Yaw(const BabeFollower* girl) {
    // Taken as a magnitude because -180 and 180 degrees are the same facing.
    return std::fabs(engine::Mathf::WrapAngle(girl->transform()->eulerAngles().y));
  }
};

// Two distances are at work: she sets off beyond 2.5 units and stops once below 2.0. So 2.4 leaves
// her standing and 2.6 starts her, on either side.
TEST_F(BabeFollowerTest, SheSetsOffHalfAUnitBeyondHerStopDistanceAndStopsWithinIt) {
  struct Case {
    float soldierX;
    bool walks;
  };
  const Case cases[] = {{2.4f, false}, {-2.4f, false}, {2.6f, true}, {-2.6f, true}, {8.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soldierX);
    // He stands on her spot while she is made, so her first frame gives her no reason to walk. The
    // distance under test is set afterwards.
    PutSoldier({0, 0});
    BabeFollower* girl = Girl({0, 0});
    PutSoldier({c.soldierX, 0});
    Step(30);
    if (!c.walks) {
      EXPECT_EQ(At(girl), Vec2(0, 0));
      EXPECT_FALSE(girl->IsMoving());
    } else {
      EXPECT_GT(std::fabs(At(girl).x), 0.0f);
      // From 8 units she has 6 to cover, 120 frames at 0.05 each; the 30 already run plus these
      // 180 leave room to spare.
      Step(180);
      EXPECT_FALSE(girl->IsMoving());
      EXPECT_LT(Apart(girl), 2.0f);
      EXPECT_GT(Apart(girl), 2.0f - 3.0f * kFrame - 1e-4f) << "she stops on the frame she comes within reach";
      const Vec2 stopped = At(girl);
      Step(30);
      EXPECT_EQ(At(girl), stopped) << "and stays put while he stays";
    }
    engine::Destroy(girl->gameObject());
    // The step lets the destruction take effect before the next case makes its own girl.
    Step();
  }
}

// The soldier is 10 units away along (6, 8), so ten frames at 0.05 bring her to about (0.3, 0.4),
// still far from her stop distance.
TEST_F(BabeFollowerTest, SheWalksStraightAtHimAtHerSpeedByGameTime) {
  BabeFollower* girl = Girl({0, 0});
  PutSoldier({6, 8});
  Step(10);
  const Vec2 walked = At(girl);
  EXPECT_NEAR(walked.Length(), 3.0f * kFrame * 10, 1e-3f);
  EXPECT_NEAR(walked.y / walked.x, 8.0f / 6.0f, 1e-3f);

  engine::Time::SetTimeScale(0.0f);
  Step(30);
  EXPECT_EQ(At(girl), walked) << "a pause holds her";
  // IsMoving stays true at time scale 0, so it is no proof that her position is changing.
  EXPECT_TRUE(girl->IsMoving());
  engine::Time::SetTimeScale(1.0f);
  Step();
  EXPECT_GT(At(girl).Length(), walked.Length());
}

TEST_F(BabeFollowerTest, WalkingSheTurnsTowardHimByYaw) {
  BabeFollower* girl = Girl({0, 0});
  girl->transform()->SetEulerAngles({0, 0, 0});
  PutSoldier({-5, 0});
  Step();
  EXPECT_FLOAT_EQ(Yaw(girl), 180.0f);
  EXPECT_FALSE(girl->isFacingRight());
  PutSoldier({5, 0});
  Step();
  EXPECT_FLOAT_EQ(Yaw(girl), 0.0f);
  EXPECT_TRUE(girl->isFacingRight());
  EXPECT_FLOAT_EQ(girl->transform()->eulerAngles().x, 0.0f);
}

TEST_F(BabeFollowerTest, SentToTheHelicopterSheWalksThereFacingTheSoldierAndSwitchesOffOnArrival) {
  // At 25 units a second a frame's step is 0.417 and the boarding window 0.4 wide: from
  // 14 steps and 0.21 away she would step over it back and forth for good.
  const Vec2 helicopter{14 * 25 * kFrame + 0.21f, 0};
  // Speed 3 comes within 0.2 of the spot after about 117 frames. Speed 25 needs 15: after 14 she
  // is 0.21 short, and a full step more would leave her 0.207 past it, outside the window again.
  for (const float speed : {3.0f, 25.0f}) {
    SCOPED_TRACE(speed);
    PutSoldier({0, 0});
    BabeFollower* girl = Girl({0, 0}, speed);
    girl->MoveToHelicopter(helicopter);
    EXPECT_EQ(girl->helicopterPos, engine::Vec3(helicopter.x, 0, 0));
    Step();
    EXPECT_TRUE(girl->IsMoving());
    EXPECT_FALSE(girl->isFacingRight()) << "she keeps turning toward the soldier, behind her";
    engine::Ref<engine::GameObject> object = girl->gameObject();
    int frames = 0;
    // The cap turns a girl who never arrives into a failed check instead of an endless loop.
    while (object->activeSelf() && frames < 600) {
      Step();
      ++frames;
    }
    EXPECT_FALSE(object->activeSelf());
    EXPECT_LT(engine::Distance(At(girl), helicopter), 0.2f);
    // The step taken before the loop is not counted in frames; the tolerance of 2 absorbs it.
    EXPECT_NEAR(frames, std::ceil((helicopter.x - 0.2f) / (speed * kFrame)), 2);
    engine::Destroy(object.Get());
    Step();
  }
}

TEST_F(BabeFollowerTest, WithoutASoldierSheStandsUntilSentToTheHelicopter) {
  hub->Player = nullptr;
  BabeFollower* girl = Girl({0, 0});
  Step(10);
  EXPECT_EQ(At(girl), Vec2(0, 0));
  // One unit at 0.05 a frame brings her within 0.2 after about 16 frames, well inside the 30.
  girl->MoveToHelicopter({1, 0});
  Step(30);
  EXPECT_FALSE(girl->gameObject()->activeSelf());
}

TEST_F(BabeFollowerTest, HitsShowOnHerBarAndTheLethalOnesLoseTheLevelEveryTime) {
  BabeFollower* girl = Girl({0, 0});
  girl->soundHurt = {session->content().resources().Load<engine::AudioClip>("Sounds/Hurt"), "Sounds/Hurt"};
  girl->soundDie = {session->content().resources().Load<engine::AudioClip>("Sounds/Failure"), "Sounds/Failure"};
  girl->TakeDamage(250, {}, {}, nullptr);
  Step();
  EXPECT_FLOAT_EQ(girl->CurrentHealth(), 750.0f);
  EXPECT_FLOAT_EQ(girl->healthBar->healthBar->localScale().x, 0.75f);
  EXPECT_EQ(hub->State, GameState::Menu);
  EXPECT_EQ(Played("Sounds/Hurt"), 1u);
  girl->TakeDamage(750, {}, {}, nullptr);
  EXPECT_EQ(hub->State, GameState::GameOver);
  // Moved off 1 so that a repeated game over shows itself by setting the scale back.
  engine::Time::SetTimeScale(2.0f);
  girl->TakeDamage(10, {}, {}, nullptr);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "a further hit repeats the game over";
  EXPECT_EQ(Played("Sounds/Hurt"), 1u);
  EXPECT_EQ(Played("Sounds/Failure"), 2u);
  // Health is not held at zero: the hit of 10 took it to -10, and -10 + 500 gives 490.
  girl->TakeDamage(-500, {}, {}, nullptr);
  EXPECT_FLOAT_EQ(girl->CurrentHealth(), 490.0f) << "a negative hit heals";
}

TEST_F(BabeFollowerTest, TheContentsGirlWalksHurtsAndFallsInHerAnimationsAndSpeaksOnHerLayer) {
  engine::LogCapture log;
  // He starts on her spot so that she begins idle; moving him 6 units away is what starts the
  // walk.
  PutSoldier({0, -2});
  auto* girl = Make("Objectives/Girl", {0, -2})->GetComponent<BabeFollower>();
  Step();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(girl->gameObject()->layer(), session->content().NameToLayer("Girl"));
  ASSERT_TRUE(girl->anim);
  EXPECT_LT(girl->moveSpeed, 4.5f) << "she keeps up with the soldier without outrunning him";
  const auto state = [&] {
    Step(2);  // the animator may have run before she told it
    return girl->anim->GetCurrentAnimatorStateInfo();
  };
  EXPECT_TRUE(state().IsName("Idle"));
  PutSoldier({6, -2});
  EXPECT_TRUE(state().IsName("Walk"));
  girl->TakeDamage(10, {}, {}, nullptr);
  EXPECT_TRUE(state().IsName("Hurt"));
  EXPECT_EQ(Played("Sounds/Objectives/Girl_Hurt"), 1u);
  girl->TakeDamage(1000, {}, {}, nullptr);
  EXPECT_TRUE(state().IsName("Dead"));
  EXPECT_EQ(Played("Sounds/Objectives/Girl_Die"), 1u);
  Step(120);
  EXPECT_TRUE(state().IsName("Dead")) << "she stays down whatever she does";
}

}  // namespace
}  // namespace evacgame
