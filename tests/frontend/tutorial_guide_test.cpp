// The tutorial scene of the game's own content, played through its steps by the soldier's
// real controls (the stick's axis, the shoot and melee buttons, the grenade button's key).
// A step ends on what it teaches and on nothing else: walking does not count as a shot, a
// shot that hurts the enemy does not count as a melee strike, and so on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/content_session.h"
#include "core/game_manager.h"
#include "core/menu_manager.h"
#include "enemies/enemy.h"
#include "frontend/tutorial_guide.h"
#include "frontend/tutorial_progress.h"
#include "objectives/hellicopter_finish_point.h"
#include "platform/input/input_system.h"
#include "platform/input/key_code.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "player/player_controller.h"
#include "progress/global_value.h"

namespace evacgame {
namespace {

constexpr int kSecond = 60;
enum Step { MOVE, SHOOT, MELEE, GRENADE, BOARD, DONE };

class TutorialRun : public test::ContentSession {
 public:
  // From the start scene, as a player comes: its settings object (prices) comes along.
  explicit TutorialRun(int levelPlaying = 1) : ContentSession(EVAC_SOURCE_DIR "/content") {
    Start("Logo");
    GlobalValue::levelPlaying = levelPlaying;
    Load("Tutorial");
    guide = engine::FindObjectOfType<TutorialGuide>();
    MenuManager::Instance()->BeginGame();
    Step();
  }

  engine::InputSystem& Input() { return session->input(); }
  PlayerController& Soldier() { return *GameManager::RegisteredSoldier(); }
  int CurrentStep() { return guide ? guide->CurrentStep() : -2; }

  void Walk(float axis, int frames) {
    Input().SetVirtualAxis("Horizontal", axis);
    Step(frames);
    Input().SetVirtualAxis("Horizontal", 0.0f);
    Step();
  }
  void Press(const char* button) {
    Input().SetVirtualButton(button, true);
    Step();
    Input().SetVirtualButton(button, false);
    Step();
  }
  // The first press takes the gun in hand, the next ones fire.
  void Fire(int presses) {
    for (int i = 0; i < presses; ++i) {
      Press("Shoot");
      Step(20);
    }
  }
  void Strike(int presses) {
    for (int i = 0; i < presses; ++i) {
      Press("Melee");
      Step(kSecond);
    }
  }
  void PressKey(engine::KeyCode key) {
    Input().SetKey(key, true);
    Step();
    Input().SetKey(key, false);
    Step();
  }
  // The nearest live enemy, once one has come within reach of the soldier.
  Enemy* AwaitEnemyWithin(float reach) {
    for (int frame = 0; frame < 20 * kSecond; ++frame, Step()) {
      for (Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
        const float apart = std::fabs(enemy->transform()->position().x - Soldier().transform()->position().x);
        if (enemy->currentHealth > 0 && apart <= reach) return enemy;
      }
    }
    return nullptr;
  }
  bool AwaitStep(int wanted, int frames = 3 * kSecond) {
    for (int frame = 0; frame < frames && CurrentStep() != wanted; ++frame) Step();
    return CurrentStep() == wanted;
  }

  // Does what the step asks, the way a player does it.
  void Complete(int step) {
    switch (step) {
      case MOVE:
        return Walk(1.0f, kSecond);
      case SHOOT:
        return Fire(2);
      case MELEE:
        AwaitEnemyWithin(1.2f);
        for (int i = 0; i < 6 && CurrentStep() == MELEE; ++i) Strike(1);
        return;
      case GRENADE:
        return PressKey(engine::KeyCode::G);
      case BOARD:
        for (int i = 0; i < 20 * kSecond && !HellicopterFinishPoint::Instance()->IsWorking(); ++i) Walk(1.0f, 1);
        return;
      default:
        return;
    }
  }
  bool Reach(int step) {
    for (int done = CurrentStep(); done < step; ++done) {
      Complete(done);
      if (!AwaitStep(done + 1)) return false;
    }
    return true;
  }

  engine::Ref<TutorialGuide> guide;
};

struct StepCase {
  const char* what;
  int step;
  void (*act)(TutorialRun&);
  bool advances;
};

void WalkOn(TutorialRun& run) { run.Walk(1.0f, kSecond); }
void FireTwice(TutorialRun& run) { run.Fire(2); }
void SwingAtTheAir(TutorialRun& run) { run.Strike(2); }
void ThrowAGrenade(TutorialRun& run) { run.PressKey(engine::KeyCode::G); }
void StrikeTheEnemy(TutorialRun& run) { run.Complete(MELEE); }
// Shoots the enemy the lesson sent until it is hurt; the test then knows a hit was scored.
void ShootTheEnemy(TutorialRun& run) {
  Enemy* enemy = run.AwaitEnemyWithin(5.0f);
  ASSERT_NE(enemy, nullptr);
  engine::Ref<Enemy> target = enemy;
  const int before = enemy->currentHealth;
  for (int i = 0; i < 8 && target && target->currentHealth == before; ++i) run.Fire(1);
  ASSERT_TRUE(!target || target->currentHealth < before) << "the shots hit";
}

TEST(TutorialGuide, EachStepEndsOnTheActionItTeachesAndOnNoOther) {
  const std::vector<StepCase> cases = {
      {"walking", MOVE, WalkOn, true},
      {"firing while standing", MOVE, FireTwice, false},
      {"firing", SHOOT, FireTwice, true},
      {"walking instead of firing", SHOOT, WalkOn, false},
      {"a swing at the air", SHOOT, SwingAtTheAir, false},
      {"a melee strike on the enemy", MELEE, StrikeTheEnemy, true},
      {"shooting the enemy", MELEE, ShootTheEnemy, false},
      {"a swing at the air", MELEE, SwingAtTheAir, false},
      {"a grenade", GRENADE, ThrowAGrenade, true},
      {"firing at the crowd", GRENADE, FireTwice, false},
      {"boarding the helicopter", BOARD, [](TutorialRun& run) { run.Complete(BOARD); }, true},
      {"a grenade instead of boarding", BOARD, ThrowAGrenade, false},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " at step " + std::to_string(c.step + 1));
    TutorialRun run;
    ASSERT_TRUE(run.guide);
    ASSERT_TRUE(run.Reach(c.step));
    c.act(run);
    EXPECT_EQ(run.AwaitStep(c.step + 1), c.advances);
  }
}

TEST(TutorialGuide, TheHelicopterComesOnlyForTheLastStepAndItsFlightIsRememberedAsTheEnd) {
  TutorialRun run;
  const int levelsPassed = GlobalValue::LevelPass();
  ASSERT_TRUE(run.Reach(GRENADE));
  EXPECT_FALSE(HellicopterFinishPoint::Instance()->isShowing) << "kept away until it is called";
  EXPECT_FALSE(TutorialProgress::IsDone());

  ASSERT_TRUE(run.Reach(DONE));
  run.Step(5 * kSecond);
  EXPECT_EQ(GameManager::Instance()->State, GameState::Success);
  EXPECT_TRUE(TutorialProgress::IsDone());
  EXPECT_EQ(GlobalValue::LevelPass(), levelsPassed) << "the tutorial is no level: none is marked passed";
  EXPECT_TRUE(run.Find("TutorialDone")->activeSelf()) << "the closing panel, with its way home";
}

TEST(TutorialGuide, TheGrenadeLessonCostsNothingAndWorksWithAnEmptyPurse) {
  for (const int coins : {0, 500}) {
    SCOPED_TRACE(coins);
    TutorialRun run;
    GlobalValue::SavedCoins(coins);
    ASSERT_TRUE(run.Reach(GRENADE));
    run.Complete(GRENADE);
    EXPECT_TRUE(run.AwaitStep(BOARD)) << "the grenade went";
    EXPECT_EQ(GlobalValue::SavedCoins() - run.guide->GrenadeLoan(), coins);
    EXPECT_EQ(run.guide->GrenadeLoan(), 0);
  }
}

TEST(TutorialGuide, LeavingBeforeTheThrowTakesTheLoanBackAndRestoresTheLevelToPlay) {
  TutorialRun run(7);
  GlobalValue::SavedCoins(30);
  ASSERT_TRUE(run.Reach(GRENADE));
  EXPECT_GT(run.guide->GrenadeLoan(), 0);
  run.Load("Menu");
  EXPECT_EQ(GlobalValue::SavedCoins(), 30);
  EXPECT_EQ(GlobalValue::levelPlaying, 7);
}

}  // namespace
}  // namespace evacgame
