// Affect zones in a real level: the buttons' cool-downs and the picking of a zone, and the
// lightning, frost and poison strikes on the enemies standing in it.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy.h"
#include "platform/input/input_system.h"
#include "platform/math/vec3.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "weapons/affect_zone.h"
#include "weapons/affect_zone_button.h"
#include "weapons/affect_zone_manager.h"
#include "weapons/zone_level.h"

namespace evacgame::test {
namespace {

constexpr float kZoneX = 300.0f;  // far along the street from the level's own enemies
// Twenty units from the first zone, so the tap at kZoneX + 10 falls in the gap and belongs to
// neither.
constexpr float kOtherZoneX = 320.0f;

// Every test here starts from a level with two zones and the three zone buttons already collected.
// A button arms a kind, then PickAt chooses the place where that kind works.
class AffectZoneTest : public ZoneLevel {
 protected:
  // The zones must be in before the display comes up: a level without any keeps its zone buttons
  // switched off, as the last test shows.
  void SetUp() override {
    ZoneLevel::SetUp();
    manager = MakeZones({kZoneX, kOtherZoneX});
    Step(62);  // the play display comes up a second in, and its buttons start on the frame after
    // This order fixes the indexes the tests use: 0 is lightning, 1 frost, 2 poison.
    for (const char* name : {"LightningZoneButton", "FrostZoneButton", "PoisonZoneButton"}) {
      buttons.push_back(Find(name)->GetComponent<AffectZoneButton>());
    }
  }
  AffectZoneButton* Lightning() const { return buttons[0]; }
  AffectZone* Zone(size_t i) const { return manager->affectZoneList[i].Get(); }
  bool Shown(size_t i) const { return Zone(i)->gameObject()->activeSelf(); }
  std::string Timer(const AffectZoneButton* button) const { return button->timerTxt->text(); }
  // CanUse is asked of the button itself; whether it also looks usable is a separate check on its
  // canvas group.
  bool AnyUsable() const {
    for (const AffectZoneButton* button : buttons) {
      if (button->CanUse()) return true;
    }
    return false;
  }
  /// Arms a kind with its button once the buttons are ready, and picks the first zone.
  void StrikeFirstZone(AffectZoneButton* button) {
    // Waits out the first cool-down, since a click during it arms nothing and the pick below would
    // then fail. A failed ASSERT leaves only this helper, and the calling test runs on.
    StepSeconds(2.0f);
    button->OnClick();
    ASSERT_TRUE(manager->PickAt({kZoneX, kStreetY}));
  }

  AffectZoneManager* manager = nullptr;
  std::vector<AffectZoneButton*> buttons;
};

// The point tapped is the middle of the first zone, so the refusal comes from nothing being armed
// and not from a miss.
TEST_F(AffectZoneTest, TheCandidatesStayDarkUntilAButtonArmsThem) {
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(manager->PickAt({kZoneX, kStreetY})) << "nothing is being picked";
}

TEST_F(AffectZoneTest, TheFirstCoolDownIsTwoSecondsAndTheLabelIsEmptyInTheLastOne) {
  // The label drops the fraction: a little of the two seconds has already run, so 1.9 and
  // something reads as 1.
  EXPECT_EQ(Timer(Lightning()), "1");
  EXPECT_FALSE(Lightning()->CanUse());
  Lightning()->OnClick();
  EXPECT_FALSE(manager->isChecking) << "a click during the cool-down does nothing";
  StepSeconds(1.0f);
  EXPECT_EQ(Timer(Lightning()), "") << "under a second left";
  EXPECT_FALSE(Lightning()->CanUse());
  // The fill is measured against the full 3 s even though the first wait is only 2 s. It therefore
  // starts a third full, and with 0.9 s left it stands at (3 - 0.9) / 3 = 0.7.
  EXPECT_NEAR(Lightning()->image->fillAmount, (3.0f - Lightning()->CoolDownLeft()) / 3.0f, 1e-5f);
  StepSeconds(1.0f);
  EXPECT_TRUE(Lightning()->CanUse());
  EXPECT_FLOAT_EQ(Lightning()->image->fillAmount, 1.0f);
  EXPECT_TRUE(Lightning()->canvasGroup->interactable);
}

TEST_F(AffectZoneTest, PickingShowsEveryZoneTakesOnlyATapOnOneAndRestartsTheCoolDownFromThePick) {
  StepSeconds(2.0f);
  ASSERT_TRUE(Lightning()->CanUse());
  Lightning()->OnClick();
  EXPECT_TRUE(manager->isChecking);
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Shown(1));
  // The buttons are read a frame later, once they have had an update with picking switched on.
  Step();
  EXPECT_FALSE(AnyUsable()) << "no button works while a zone is being picked";
  for (const AffectZoneButton* button : buttons) EXPECT_FALSE(button->canvasGroup->interactable);

  EXPECT_FALSE(manager->PickAt({kZoneX + 10.0f, kStreetY})) << "a tap beside the zones";
  // Five seconds are longer than the whole 3 s cool-down, so an unchanged value shows that it
  // stands still while armed.
  const float armedAt = Lightning()->CoolDownLeft();
  StepSeconds(5.0f);
  EXPECT_TRUE(manager->isChecking) << "picking waits as long as it takes";
  EXPECT_FLOAT_EQ(Lightning()->CoolDownLeft(), armedAt) << "no cool-down runs while armed";

  // Off the centre by 1.5 across and 1 up, yet still a hit: a zone is an area, not a point.
  ASSERT_TRUE(manager->PickAt({kOtherZoneX + 1.5f, kStreetY + 1.0f}));
  EXPECT_FALSE(Shown(0)) << "the others go dark";
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(manager->isChecking);
  EXPECT_TRUE(manager->isAffectZoneWorking);
  Step();
  // The cool-down starts again at 3 s with the pick; one frame later slightly less is left, which
  // the label cuts to 2.
  EXPECT_EQ(Timer(Lightning()), "2");
  EXPECT_FALSE(AnyUsable()) << "nor while a zone works";

  // The zone's working time and the cool-down both run 3 s from the pick, so this one wait ends
  // both, and the frost button, which was not clicked, is free again too.
  StepSeconds(3.1f);  // the lightning zone works 3 s
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(manager->isAffectZoneWorking);
  EXPECT_TRUE(Lightning()->CanUse()) << "3 s from the pick have passed";
  EXPECT_TRUE(buttons[1]->CanUse());
}

// Goes through the input system instead of calling PickAt, so it covers the way from a screen
// position to a zone.
TEST_F(AffectZoneTest, APressOnTheScreenPicksTheZoneUnderIt) {
  StepSeconds(2.0f);
  buttons[1]->OnClick();
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_TRUE(camera);
  // Bring the camera over the zone, as the soldier walking there would.
  auto* view = const_cast<engine::Camera*>(camera)->transform();
  // Only x moves; height and depth stay, so the view keeps its framing of the street. The screen
  // point must be worked out after this move, as it depends on where the camera is.
  view->SetPosition({kZoneX, view->position().y, view->position().z});
  const engine::Vec3 screen = camera->WorldToScreenPoint({kZoneX, kStreetY, 0.0f});
  engine::InputSystem& input = engine::InputSystem::Current();
  // Press and release both come before the single step, so a tap that begins and ends within one
  // frame has to count.
  input.PointerDown(screen.xy());
  input.PointerUp(screen.xy());
  Step();
  EXPECT_TRUE(manager->isAffectZoneWorking);
  EXPECT_FALSE(Shown(1));
}

// Strikes are found by watching each enemy's health from frame to frame, which gives the frame
// number of each hit and so the gap between the two enemies.
TEST_F(AffectZoneTest, LightningStrikesEveryoneInsideOnceASecondOneAfterAnotherForThreeSeconds) {
  Enemy* first = MakeEnemy("Inside A", {kZoneX - 1.0f, kStreetY});
  Enemy* second = MakeEnemy("Inside B", {kZoneX + 1.0f, kStreetY + 0.5f});
  Enemy* outside = MakeEnemy("Outside", {kZoneX + 6.0f, kStreetY});
  StrikeFirstZone(Lightning());
  std::vector<int> firstHits, secondHits;  // frames of each strike
  int lastFirst = first->currentHealth, lastSecond = second->currentHealth;
  bool stopped = false;
  // Some sixty steps make a second, so this runs about 4 s, one more than the zone works, and a
  // fourth strike would be caught.
  for (int frame = 1; frame <= 240; ++frame) {
    Step();
    if (first->currentHealth != lastFirst) firstHits.push_back(frame);
    if (second->currentHealth != lastSecond) secondHits.push_back(frame);
    if (first->currentHealth != lastFirst) {
      EXPECT_EQ(lastFirst - first->currentHealth, 10);
      EXPECT_EQ(first->GetEnemyEffect(), ENEMYEFFECT::FREEZE) << "the lightning stop";
    }
    // Updated only after the comparisons above, which need the health of the frame before.
    lastFirst = first->currentHealth;
    lastSecond = second->currentHealth;
    if (!stopped && !Zone(0)->gameObject()->activeSelf()) stopped = true;
  }
  EXPECT_TRUE(stopped);
  // These sizes must be asserted before the loop below indexes both lists.
  ASSERT_EQ(firstHits.size(), 3u);
  ASSERT_EQ(secondHits.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // A positive gap means the first enemy is hit before the second in each round, by roughly a
    // tenth to a fifth of a second.
    const int gap = secondHits[i] - firstHits[i];
    EXPECT_GE(gap, 6) << "strike " << i;
    EXPECT_LE(gap, 13) << "strike " << i;
  }
  EXPECT_EQ(outside->currentHealth, 1000);
  // One sound for each strike: three rounds on two enemies.
  EXPECT_EQ(Played("Sounds/Zones/Lightning"), 6u);
}

TEST_F(AffectZoneTest, FrostStrikesEachEnemyInsideOnceWithAFreezeAndSwitchesItselfOff) {
  Enemy* first = MakeEnemy("Inside A", {kZoneX - 1.0f, kStreetY});
  Enemy* second = MakeEnemy("Inside B", {kZoneX + 1.0f, kStreetY});
  StrikeFirstZone(buttons[1]);
  // Long enough for the sweep to reach both enemies; each loses 10 of its 1000 health.
  StepSeconds(0.5f);
  EXPECT_EQ(first->currentHealth, 990);
  EXPECT_EQ(second->currentHealth, 990);
  EXPECT_EQ(first->GetEnemyEffect(), ENEMYEFFECT::FREEZE);
  EXPECT_EQ(second->GetEnemyEffect(), ENEMYEFFECT::FREEZE);
  EXPECT_FALSE(Zone(0)->gameObject()->activeSelf()) << "one sweep only";
  EXPECT_FALSE(manager->isAffectZoneWorking);
  // 2.5 s after the pick the freeze still holds; the next second takes it to 3.5 s, past its end.
  // Health stays at 990 because the freeze itself does no damage.
  StepSeconds(2.0f);
  EXPECT_EQ(first->GetEnemyEffect(), ENEMYEFFECT::FREEZE) << "frozen for 3 s";
  StepSeconds(1.0f);
  EXPECT_EQ(first->GetEnemyEffect(), ENEMYEFFECT::NONE);
  EXPECT_EQ(first->currentHealth, 990);
}

// The checks fall at about 0.2, 2.7 and 3.3 s after the pick. If a later sweep restarted the
// poison, one at 2.5 s would keep it going until 5.5 s and the last check would still find it.
TEST_F(AffectZoneTest, PoisonKeepsReapplyingWithoutExtendingARunningPoison) {
  Enemy* enemy = MakeEnemy("Inside", {kZoneX, kStreetY});
  StrikeFirstZone(buttons[2]);
  StepSeconds(0.2f);
  EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::POISON);
  StepSeconds(2.5f);
  EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::POISON);
  StepSeconds(0.6f);
  EXPECT_FALSE(Zone(0)->gameObject()->activeSelf()) << "works 3 s";
  EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::NONE) << "3 s of poison from the first sweep, not more";
  EXPECT_LT(enemy->currentHealth, 1000);
  // 3 s of work at one sweep every 0.5 s gives six.
  EXPECT_GE(Played("Sounds/Zones/Poison"), 6u) << "a sweep every half second";
}

TEST_F(AffectZoneTest, SwitchingAZoneOffEndsItsStrike) {
  Enemy* enemy = MakeEnemy("Inside", {kZoneX, kStreetY});
  StrikeFirstZone(Lightning());
  StepSeconds(0.2f);
  EXPECT_TRUE(Zone(0)->isActived);
  Zone(0)->gameObject()->SetActive(false);
  EXPECT_FALSE(Zone(0)->isActived);
  // Read after the switch-off, since a strike may already have landed in the first 0.2 s. The two
  // seconds that follow would hold further strikes if the zone were still working.
  const int health = enemy->currentHealth;
  StepSeconds(2.0f);
  EXPECT_EQ(enemy->currentHealth, health);
}

// Uses the base fixture directly, because AffectZoneTest always adds zones in its SetUp.
TEST_F(ZoneLevel, ALevelWithoutZonesShowsNoZoneButtons) {
  Step(62);
  for (const char* name : {"LightningZoneButton", "FrostZoneButton", "PoisonZoneButton"}) {
    EXPECT_FALSE(Find(name)->activeSelf()) << name;
  }
}

}  // namespace
}  // namespace evacgame::test
