/*
 * Puts a summoner in a small stepped level and checks where its minions land, how a call that
 * finds no ground keeps trying, and what has to hold before the next call is allowed. The tests
 * lay ground with Ground, get a started summoner from Summoner, call CallMinion and read the
 * outcome through Active, CanCallMinion, numberEnemyLive and IsInvoking. Laying the ground after
 * the call is how the retry tests hold a call open. Tests that loop over cases run SetUp again for
 * each case, so ground and minions of one case do not count in the next.
 */
#include "enemies/enemy_call_minion.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "enemies/attack_level.h"
#include "platform/time/time.h"

namespace evacgame {
namespace {

// The summoner stands at the origin; its ground ray starts a unit above it and reaches ten
// units down, to y = -9.
class EnemyCallMinionTest : public test::AttackLevel {
 protected:
  /// A summoner whose pause between calls is drawn from [delayMin, delayMax], started.
  EnemyCallMinion* Summoner(float delayMin = 0.0f, float delayMax = 0.0f) {
    engine::GameObject* object = Make("Enemies/Summoner", {0, 0});
    auto* summoner = object->GetComponent<EnemyCallMinion>();
    // The range has to be in place before the Step below: the pause test reads the first pause
    // straight after it and expects it to lie within these bounds already.
    summoner->delayCallMin = delayMin;
    summoner->delayCallMax = delayMax;
    Step();
    return summoner;
  }
  // Reads the pause out of the dumped state, so this helper depends on the dump's key as well as
  // on the component.
  static float DelaySpawn(EnemyCallMinion& summoner) { return Dumped(summoner)["delaySpawn"].get<float>(); }
};

TEST_F(EnemyCallMinionTest, AMinionLandsJustAboveTheGroundAheadOfTheCaller) {
  struct Case {
    const char* name;
    bool facingRight;
    float from;  // nearest and farthest x it may land at
    float to;
  };
  const Case cases[] = {{"facing +x", true, 1.0f, 3.0f}, {"facing -x", false, -3.0f, -1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Ground(-10, 10, -1);
    EnemyCallMinion* summoner = Summoner();
    // As loaded, the summoner allows three live minions; the limit is raised to leave room for the
    // eight calls below.
    summoner->numberMinionMax = 10;
    // With ground in reach a call makes its minion before it returns, so the eight can be counted
    // without a Step.
    for (int call = 0; call < 8; ++call) summoner->CallMinion(c.facingRight);
    const auto minions = Active("Minion");
    ASSERT_EQ(minions.size(), 8u);
    EXPECT_EQ(summoner->numberEnemyLive(), 8);
    std::set<float> xs;
    for (engine::GameObject* minion : minions) {
      const engine::Vec3 at = minion->transform()->position();
      EXPECT_GE(at.x, c.from);
      EXPECT_LE(at.x, c.to);
      // The ground's top is at -1 and a minion is set 0.1 above it, which gives -0.9.
      EXPECT_NEAR(at.y, -0.9f, 1e-5f);
      EXPECT_EQ(minion->transform()->eulerAngles(), engine::Vec3(0, 0, 0));
      xs.insert(at.x);
    }
    EXPECT_GT(xs.size(), 4u) << "spread over the stretch, not one spot";
  }
}

TEST_F(EnemyCallMinionTest, TheGroundRayReachesTenUnitsDownFromAUnitAboveTheCaller) {
  struct Case {
    const char* name;
    float top;  // of a ground slab a unit thick
    bool found;
  };
  // The ray runs from y = 1 down to -9. A top at -8.9 is inside it by 0.1 and one at -9.2 is
  // missed by 0.2. The ledge fills 1.5 to 2.5, wholly above the start, so the ray never meets it.
  const Case cases[] = {
      {"ground just below", -0.5f, true},
      {"ground near the end of the ray", -8.9f, true},
      {"ground past the end of the ray", -9.2f, false},
      {"a ledge above where the ray starts", 2.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Ground(-10, 10, c.top);
    EnemyCallMinion* summoner = Summoner();
    summoner->CallMinion(true);
    const auto minions = Active("Minion");
    ASSERT_EQ(minions.size(), c.found ? 1u : 0u);
    if (c.found) {
      EXPECT_NEAR(minions.front()->transform()->position().y, c.top + 0.1f, 1e-5f);
    }
    // The pause range is zero and the limit is not reached, so a closed CanCallMinion can here
    // come only from the unfinished call.
    EXPECT_EQ(summoner->CanCallMinion(), c.found) << "a call whose ray missed is still under way";
  }
}

TEST_F(EnemyCallMinionTest, ACallThatFindsNoGroundTriesAgainEveryTenthOfASecondFacingTheSameWay) {
  EnemyCallMinion* summoner = Summoner();
  summoner->CallMinion(false);
  EXPECT_TRUE(Active("Minion").empty());
  EXPECT_TRUE(summoner->IsInvoking("RetryCallMinion"));
  // Thirty frames are half a second, with tries on frames 6, 12, 18, 24 and 30. The ground is laid
  // just after the last of these, so five more frames must still show nothing and the sixth brings
  // the minion.
  Step(30);  // five tries, the last on this frame
  EXPECT_TRUE(Active("Minion").empty());
  EXPECT_FALSE(summoner->CanCallMinion());

  Ground(-10, 10, -1);
  Step(5);
  EXPECT_TRUE(Active("Minion").empty()) << "the next try is a tenth of a second after the last";
  Step();
  const auto minions = Active("Minion");
  ASSERT_EQ(minions.size(), 1u);
  EXPECT_LT(minions.front()->transform()->position().x, 0.0f) << "toward -x, as first asked";
  EXPECT_FALSE(summoner->IsInvoking("RetryCallMinion"));
  EXPECT_TRUE(summoner->CanCallMinion());
}

TEST_F(EnemyCallMinionTest, ASecondCallWhileOneRetriesTakesItsPlace) {
  EnemyCallMinion* summoner = Summoner();
  summoner->CallMinion(true);
  Step(3);
  // This call comes three frames into the first one's wait. If both stayed pending, the twelve
  // frames below would be long enough for each to land a minion; one minion, on the -x side, shows
  // that the first was dropped.
  summoner->CallMinion(false);
  Ground(-10, 10, -1);
  Step(12);
  const auto minions = Active("Minion");
  ASSERT_EQ(minions.size(), 1u);
  EXPECT_LT(minions.front()->transform()->position().x, 0.0f) << "the second call's way";
}

TEST_F(EnemyCallMinionTest, NoCallWhileTheMostMinionsAreAliveUntilOneOfThemIsSwitchedOff) {
  Ground(-10, 10, -1);
  EnemyCallMinion* summoner = Summoner();
  for (int call = 0; call < 3; ++call) {
    ASSERT_TRUE(summoner->CanCallMinion()) << "call " << call;
    summoner->CallMinion(true);
  }
  EXPECT_EQ(summoner->numberEnemyLive(), 3);
  EXPECT_FALSE(summoner->CanCallMinion());
  // Half a second passes without reopening the call: the limit goes by the minions alive, not by
  // time.
  Step(30);
  EXPECT_FALSE(summoner->CanCallMinion());

  // This list is taken before the next call, so it holds the first three minions and not the
  // fourth. The live count goes from 3 to 2 at the switch-off, back to 3 with the new call, and to
  // 2 again once minions[0] is destroyed.
  std::vector<engine::GameObject*> minions = Active("Minion");
  minions[1]->SetActive(false);
  EXPECT_EQ(summoner->numberEnemyLive(), 2);
  EXPECT_TRUE(summoner->CanCallMinion());
  summoner->CallMinion(true);
  EXPECT_FALSE(summoner->CanCallMinion());

  engine::Destroy(minions[0]);
  Step();
  EXPECT_EQ(summoner->numberEnemyLive(), 2) << "a destroyed minion is no longer counted";
  EXPECT_TRUE(summoner->CanCallMinion());
}

TEST_F(EnemyCallMinionTest, AfterEachCallTheCallerWaitsAPauseDrawnAnewFromItsRange) {
  struct Case {
    float delayMin;
    float delayMax;
  };
  for (const Case c : {Case{2.0f, 2.0f}, Case{1.0f, 5.0f}}) {
    SCOPED_TRACE(testing::Message() << "pause in [" << c.delayMin << ", " << c.delayMax << "]");
    SetUp();
    Ground(-10, 10, -1);
    EnemyCallMinion* summoner = Summoner(c.delayMin, c.delayMax);
    summoner->numberMinionMax = 10;
    std::set<float> pauses;
    for (int call = 0; call < 4; ++call) {
      const float pause = DelaySpawn(*summoner);
      EXPECT_GE(pause, c.delayMin);
      EXPECT_LE(pause, c.delayMax);
      pauses.insert(pause);
      // The clock has already moved by the time Summoner returns, so the first pause is measured
      // from zero; measured from now it would come out too short.
      const double since = call == 0 ? 0.0 : engine::Time::time();
      int frames = 0;
      // The cap of 400 frames is about 6.7 seconds, past the longest pause of 5, so a summoner
      // that never opens fails the checks below instead of hanging the test.
      while (!summoner->CanCallMinion() && frames < 400) {
        Step();
        ++frames;
      }
      // Open on the first frame at or past the pause, counted from the start of play or the last call.
      const double waited = engine::Time::time() - since;
      EXPECT_GE(waited, pause - 1e-6);
      EXPECT_LT(waited, pause + kFrame);
      summoner->CallMinion(true);
    }
    // A range of [2, 2] can give just one value, while four draws from [1, 5] are expected to
    // differ, the one made at the start included.
    EXPECT_EQ(pauses.size(), c.delayMin == c.delayMax ? 1u : 4u);
  }
}

TEST_F(EnemyCallMinionTest, ACallerSwitchedOffMidCallStopsLookingForGround) {
  EnemyCallMinion* summoner = Summoner();
  summoner->CallMinion(true);
  ASSERT_TRUE(summoner->IsInvoking("RetryCallMinion"));
  summoner->gameObject()->SetActive(false);
  // The ground appears after the switch-off, so a minion in the next twelve frames could come only
  // from a retry that was still running.
  Ground(-10, 10, -1);
  Step(12);
  EXPECT_TRUE(All("Minion").empty()) << "no minion for a dead caller";

  summoner->gameObject()->SetActive(true);
  EXPECT_TRUE(summoner->CanCallMinion()) << "switched on again, it is not stuck mid-call";
  summoner->CallMinion(true);
  EXPECT_EQ(Active("Minion").size(), 1u);
}

TEST_F(EnemyCallMinionTest, WithoutAMinionTemplateACallDoesNothing) {
  EnemyCallMinion* summoner = Summoner();
  summoner->minion = {};
  summoner->CallMinion(true);
  // There is no ground here, so a call that got as far as looking for some would have left a retry
  // pending and the summoner closed.
  Step(12);
  EXPECT_FALSE(summoner->IsInvoking("RetryCallMinion"));
  EXPECT_TRUE(summoner->CanCallMinion());
}

}  // namespace
}  // namespace evacgame
