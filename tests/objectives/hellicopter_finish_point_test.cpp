/*
 * Follows the helicopter from its engine sound through hiding, reveal and covering rockets to
 * boarding and victory. Boarding starts with the soldier's contact: the game state turns to
 * Success at once, while the victory itself comes two seconds later, or two seconds after the girl
 * is in if there is one. The tests therefore watch two things, hub->State for the contact and
 * clock->wonAt for the victory. Contact needs physics to run, so the soldier is placed first and
 * the level stepped afterwards.
 */
#include "objectives/hellicopter_finish_point.h"

#include <gtest/gtest.h>

#include <vector>

#include "objectives/babe_follower.h"
#include "objectives/mission_helicopter_level.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/time/time.h"
#include "progress/global_value.h"

namespace evacgame {
namespace {

using test::MissionHelicopterLevel;

constexpr engine::Vec2 kHelipad{10, -1.2f};

class HelicopterTest : public MissionHelicopterLevel {
 protected:
  void SetUp() override {
    MissionHelicopterLevel::SetUp();
    // The sound switch is global and outlives a test, so it is set here before the helicopter
    // exists and set again in TearDown.
    GlobalValue::isSound = true;
    PlaceHelicopter(kHelipad);
    Step();
  }
  void TearDown() override { GlobalValue::isSound = true; }

  /// The soldier walks onto the helicopter's spot; the contact comes with the next fixed step.
  void Board() {
    // Height -1.5 is a little below the helicopter's -1.2; the contact must come in spite of that
    // difference.
    PutSoldier({kHelipad.x, -1.5f});
    Step(2);
  }
  float Volume() const { return helicopter->EngineSound()->volume(); }
  bool AnimatorShows() { return Find("Body")->GetComponent<engine::Animator>()->GetBool("show"); }
  /// A girl from the content, far behind the soldier.
  engine::GameObject* PlaceGirl() {
    auto source = session->content().resources().LoadTemplate("Objectives/Girl");
    EXPECT_TRUE(source);
    // She is not stepped here, so a test that needs her past her first frame must step before
    // going on.
    return engine::Instantiate(source.get(), engine::Vec3{kHelipad.x - 8, -1.6f, 0});
  }
};

TEST(HelicopterEngine, GrowsLouderInTwoStepsAndIsSilentWithTheSoundOff) {
  struct Case {
    float distance;
    bool soundOn;
    float volume;
  };
  for (const Case& c : std::vector<Case>{{15.01f, true, 0},
                                         {15, true, 0.3f},
                                         {8.01f, true, 0.3f},
                                         {8, true, 0.8f},
                                         {0, true, 0.8f},
                                         {3, false, 0},
                                         {12, false, 0}}) {
    EXPECT_FLOAT_EQ(HellicopterFinishPoint::EngineVolume(c.distance, c.soundOn), c.volume)
        << c.distance << " " << c.soundOn;
  }
}

TEST_F(HelicopterTest, TheEngineFollowsTheSoldierOnlyInPlay) {
  EXPECT_TRUE(helicopter->EngineSound()->loop());
  EXPECT_TRUE(helicopter->EngineSound()->isPlaying());
  // The 8 units are horizontal. With the 0.3 difference in height counted in, the distance would
  // be about 8.006 and the expected volume 0.3 instead of 0.8.
  PutSoldier({kHelipad.x - 8, -1.5f});
  Step();
  EXPECT_EQ(Volume(), 0) << "not before play";
  hub->StartGame();
  Step();
  EXPECT_FLOAT_EQ(Volume(), 0.8f);
  PutSoldier({kHelipad.x + 14, -1.5f});
  Step();
  EXPECT_FLOAT_EQ(Volume(), 0.3f);
  hub->Gamepause();
  // At 30 units the engine would fall silent in play, so an unchanged 0.3 shows that the pause
  // stops the updates.
  PutSoldier({kHelipad.x - 30, -1.5f});
  Step();
  EXPECT_FLOAT_EQ(Volume(), 0.3f) << "paused, it keeps its last volume";
}

TEST_F(HelicopterTest, HideAndShowActOnceEachAndTheRevealFiresTheOnlySalvo) {
  hub->StartGame();
  helicopter->Hide();
  // The second call must change nothing, and the same goes for Show below. No frame is stepped
  // around these checks, so the calls themselves have to do the work.
  helicopter->Hide();
  EXPECT_FALSE(helicopter->isShowing);
  EXPECT_FALSE(helicopter->EngineSound()->isPlaying());
  EXPECT_FALSE(AnimatorShows());
  EXPECT_FALSE(Find("Sign")->activeSelf());

  helicopter->Show();
  helicopter->Show();
  EXPECT_TRUE(helicopter->isShowing);
  EXPECT_TRUE(helicopter->EngineSound()->isPlaying());
  EXPECT_FLOAT_EQ(Volume(), 0.8f);
  EXPECT_TRUE(AnimatorShows());
  EXPECT_TRUE(Find("Sign")->activeSelf());
  EXPECT_EQ(Rockets(), 1u) << "the first rocket at once";
  // The rockets leave at 0, 0.2 and 0.4 s: two are out after 0.25 s and all three well before the
  // following second ends.
  StepSeconds(0.25f);
  EXPECT_EQ(Rockets(), 2u) << "the next 0.2 s later";
  StepSeconds(1);
  EXPECT_EQ(Rockets(), 3u);

  Board();
  StepSeconds(2);
  EXPECT_EQ(Rockets(), 3u) << "reaching it later fires nothing more";
}

TEST_F(HelicopterTest, AnUntimedHelicopterFiresOnlyWhenTheSoldierReachesIt) {
  hub->StartGame();
  // This helicopter was never hidden and shown, so no reveal has spent its salvo, and the contact
  // fires it.
  StepSeconds(2);
  EXPECT_EQ(Rockets(), 0u);
  Board();
  StepSeconds(1);
  EXPECT_EQ(Rockets(), 3u);
}

TEST_F(HelicopterTest, BoardingWinsTwoSecondsLaterWithTheSoldierAboard) {
  hub->StartGame();
  PutSoldier({kHelipad.x - 6, -1.5f});
  Step();
  Board();
  // Read after the steps of Board, so it can lag the real contact by a frame or so; the tolerance
  // of 0.05 covers that.
  const double contact = engine::Time::time();
  EXPECT_EQ(hub->State, GameState::Success) << "at once, before any event";
  EXPECT_FALSE(soldier->gameObject()->activeSelf()) << "he has boarded";
  EXPECT_FALSE(Find("Sign")->activeSelf());
  EXPECT_TRUE(helicopter->IsWorking());
  StepSeconds(1.9f);
  // wonAt is negative until the victory arrives.
  EXPECT_LT(clock->wonAt, 0) << "not yet won";
  StepSeconds(0.2f);
  ASSERT_GE(clock->wonAt, 0);
  EXPECT_NEAR(clock->wonAt - contact, 2.0, 0.05);
  EXPECT_FLOAT_EQ(Volume(), 0.8f) << "still heard as it leaves";
  // This makes 3.2 s since boarding, past the 2 s to the victory and the one second of sound after
  // it.
  StepSeconds(1.1f);
  EXPECT_EQ(Volume(), 0) << "silent a second after the victory";
}

TEST_F(HelicopterTest, WithAGirlTheVictoryComesTwoSecondsAfterSheBoards) {
  engine::GameObject* girl = PlaceGirl();
  Step();
  hub->StartGame();
  Board();
  double boarded = -1;
  for (int frame = 0; frame < 600 && boarded < 0; ++frame) {
    Step();
    // Her object is switched off when she gets in, which is the sign of boarding used here.
    if (!girl->activeSelf()) boarded = engine::Time::time();
  }
  ASSERT_GE(boarded, 0) << "she walked to the helicopter and got in";
  EXPECT_LT(clock->wonAt, 0);
  StepSeconds(2.1f);
  ASSERT_GE(clock->wonAt, 0);
  EXPECT_NEAR(clock->wonAt - boarded, 2.0, 0.05);
}

TEST_F(HelicopterTest, AHiddenHelicopterCannotBeBoardedAndTheSoldierOnItsSpotBoardsWhenItComes) {
  hub->StartGame();
  helicopter->Hide();
  Board();
  StepSeconds(1);
  EXPECT_EQ(hub->State, GameState::Playing);
  EXPECT_TRUE(soldier->gameObject()->activeSelf());
  EXPECT_FALSE(helicopter->IsWorking());
  // He has not moved since Board, so boarding must not depend on his stepping onto the spot
  // afresh. The descent takes about a second: not landed after 0.9 s, landed after 1.1 s.
  helicopter->Show();
  StepSeconds(0.9f);
  EXPECT_FALSE(helicopter->IsWorking()) << "it is still coming down out of the sky";
  EXPECT_EQ(hub->State, GameState::Playing);
  StepSeconds(0.2f);
  EXPECT_TRUE(helicopter->IsWorking()) << "landed on him";
  EXPECT_EQ(hub->State, GameState::Success);
}

TEST_F(HelicopterTest, WithoutARocketManagerTheSalvoIsReportedAndTheLevelIsStillWon) {
  engine::Destroy(Find("RocketManager"));
  // The manager has to be gone before play starts. The capture opens later still, so the one line
  // it holds comes from the departure, one for the whole salvo and not one per rocket.
  Step();
  hub->StartGame();
  engine::LogCapture log;
  Board();
  StepSeconds(2.1f);
  EXPECT_GE(clock->wonAt, 0);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "HellicopterFinishPoint: no RocketManager in the level to cover the soldier");
}

TEST_F(HelicopterTest, OnlyTheSoldierStartsTheDeparture) {
  hub->StartGame();
  PlaceGirl()->transform()->SetPosition({kHelipad.x, -1.5f, 0});
  // As many steps as Board takes, so a contact would have had time to register.
  Step(2);
  EXPECT_FALSE(helicopter->IsWorking());
  EXPECT_EQ(hub->State, GameState::Playing);
}

}  // namespace
}  // namespace evacgame
