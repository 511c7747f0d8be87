/*
 * Runs missions frame by frame and judges them by their labels, the helicopter's isShowing flag,
 * the launch count and the error log. A level test adds its mission, steps once so the manager
 * starts, and calls StartGame where play matters, because the countdown does not move before it.
 * The last test needs no level, as it only calls the static formatter.
 */
#include "objectives/mission_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectives/mission_helicopter_level.h"
#include "platform/log/log.h"
#include "platform/time/time.h"

namespace evacgame {
namespace {

using test::MissionHelicopterLevel;

class MissionManagerTest : public MissionHelicopterLevel {
 protected:
  /// A timed mission of `seconds` with the helicopter placed far to the right.
  void StartTimed(float seconds) {
    // Placed before the manager starts, so that no replacement helicopter is brought in and no
    // error logged.
    PlaceHelicopter({30, -1.2f});
    AddMissionManager({MISSION_TYPE::Normal, SHOW_HELICOPTER::Timer, seconds});
    Step();
  }
};

TEST_F(MissionManagerTest, EachTypeWritesItsLineOnBothLabelsAndAnUnknownTypeLeavesThem) {
  struct Case {
    int type;
    std::string line;
  };
  for (const Case& c : std::vector<Case>{
           {0, "接近直升机！"}, {1, "坚持住，战斗！"}, {2, "防守栅栏！"}, {3, "拯救这个女孩"}, {7, "old"}}) {
    SCOPED_TRACE(c.type);
    AddMissionManager({static_cast<MISSION_TYPE>(c.type), SHOW_HELICOPTER::OnStart, 180});
    Step();
    EXPECT_EQ(Label("MissionTxt"), c.line);
    EXPECT_EQ(Label("MissionInformation"), c.line);
    EXPECT_FALSE(Find("TimerTxt")->activeSelf()) << "an untimed mission has no countdown";
    // The old labels must be gone before the next round creates others with the same names, or
    // Find could return a stale one.
    engine::Destroy(Find("UI"));
    Step();
  }
}

TEST_F(MissionManagerTest, AnUntimedMissionLeavesTheHelicopterWaiting) {
  PlaceHelicopter({30, -1.2f});
  AddMissionManager({MISSION_TYPE::ProtectMan, SHOW_HELICOPTER::OnStart, 5});
  Step();
  hub->StartGame();
  // Six seconds outlast the mission's 5, so a countdown started by mistake would have shown itself
  // by now.
  StepSeconds(6);
  EXPECT_TRUE(helicopter->isShowing);
  EXPECT_EQ(Rockets(), 0u) << "nothing was revealed";
}

// StartGame is not called here: a zero countdown reveals the helicopter on the manager's first
// frame, even before play.
TEST_F(MissionManagerTest, ACountdownOfNothingHidesAndShowsTheHelicopterAtOnce) {
  StartTimed(0);
  EXPECT_EQ(Label("TimerTxt"), "0");
  EXPECT_TRUE(Find("TimerTxt")->activeSelf());
  EXPECT_TRUE(helicopter->isShowing);
  StepSeconds(1);
  EXPECT_EQ(Rockets(), 3u) << "coming in, it fires its salvo";
}

TEST_F(MissionManagerTest, TheCountdownWaitsForPlayThenCountsWholeSecondsKeepingTheFraction) {
  StartTimed(30.5f);
  EXPECT_EQ(Label("TimerTxt"), "30.5");
  EXPECT_FALSE(helicopter->isShowing);
  StepSeconds(3);
  EXPECT_EQ(Label("TimerTxt"), "30.5") << "nothing is counted before play begins";

  hub->StartGame();
  // The extra 0.05 s, three frames, moves each later reading just past a whole second, so frame
  // rounding cannot decide it. The label then goes 30.5, 29.5, 0.5 and -0.5; at 0.5 the helicopter
  // is still hidden.
  StepSeconds(1.05f);
  EXPECT_EQ(Label("TimerTxt"), "29.5");
  StepSeconds(29);
  EXPECT_EQ(Label("TimerTxt"), "0.5");
  EXPECT_FALSE(helicopter->isShowing);
  StepSeconds(1);
  EXPECT_EQ(Label("TimerTxt"), "-0.5");
  EXPECT_TRUE(helicopter->isShowing) << "shown together with the first count at or below zero";
  StepSeconds(3);
  EXPECT_EQ(Label("TimerTxt"), "-0.5") << "the countdown has ended";
}

TEST_F(MissionManagerTest, ASecondUnderWayWhenPausedCompletesOnlyAfterResuming) {
  StartTimed(10);
  hub->StartGame();
  Step();
  StepSeconds(0.5f);
  hub->Gamepause();
  engine::Time::SetTimeScale(0);
  StepSeconds(3);
  EXPECT_EQ(Label("TimerTxt"), "10");
  hub->UnPause();
  engine::Time::SetTimeScale(1);
  // Play has run 31 frames before the pause and 24 after it, 55 in all, short of a second. The
  // next 12 make 67 and complete it, while the 180 paused frames count for nothing.
  StepSeconds(0.4f);
  EXPECT_EQ(Label("TimerTxt"), "10");
  StepSeconds(0.2f);
  EXPECT_EQ(Label("TimerTxt"), "9");
}

TEST_F(MissionManagerTest, ALevelWithoutAHelicopterSaysSoAndGetsOneItCanBeWonAt) {
  for (SHOW_HELICOPTER timing : {SHOW_HELICOPTER::OnStart, SHOW_HELICOPTER::Timer}) {
    SCOPED_TRACE(static_cast<int>(timing));
    engine::LogCapture log;
    AddMissionManager({MISSION_TYPE::Survior, timing, 2});
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(
        "Level has no helicopter (HellicopterFinishPoint); the game's own waits at the right end of the street"));
    ASSERT_NE(HellicopterFinishPoint::Instance(), nullptr);
    hub->StartGame();
    StepSeconds(2.1f);
    EXPECT_TRUE(HellicopterFinishPoint::Instance()->isShowing);
    // Both the interface and the supplied helicopter go, and the hub returns to the menu, so the
    // second timing again starts outside play in a level without a helicopter.
    engine::Destroy(Find("UI"));
    engine::Destroy(HellicopterFinishPoint::Instance()->gameObject());
    hub->State = GameState::Menu;
    Step();
  }
}

TEST_F(MissionManagerTest, AMissionTypeOutOfRangeIsNamedWithItsLevel) {
  engine::LogCapture log;
  // With a helicopter present, the single error counted below can only be about the mission type.
  PlaceHelicopter({30, -1.2f});
  AddMissionManager({static_cast<MISSION_TYPE>(7), SHOW_HELICOPTER::OnStart, 180});
  Step();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("Level: mission type 7 is none of 0 to 3"));
}

TEST(MissionLabel, WritesSecondsAsAPlainDecimal) {
  EXPECT_EQ(MissionManager::FormatSeconds(180), "180");
  EXPECT_EQ(MissionManager::FormatSeconds(29.5f), "29.5");
  EXPECT_EQ(MissionManager::FormatSeconds(-0.5f), "-0.5");
  EXPECT_EQ(MissionManager::FormatSeconds(0), "0");
}

}  // namespace
}  // namespace evacgame
