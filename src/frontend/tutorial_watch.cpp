/*
 * Turns snapshots of the level into flags that stay set until the next Reset. Reset clears them
 * and takes the first snapshot; each later Sample compares rounds, enemy health and grenade count
 * with the previous one, and the soldier's position with his starting point. Did only reads the
 * result, except for boarding, which it asks of the helicopter directly.
 */
#include "frontend/tutorial_watch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_manager.h"
#include "enemies/enemy.h"
#include "objectives/hellicopter_finish_point.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "player/player_controller.h"
#include "player/player_melee_weapon.h"
#include "weapons/grenade.h"

namespace evacgame {

namespace {
// The strike's hit test comes delayToSync after the swing; the health it took is read on
// the frames that follow.
constexpr float kStrikeSlack = 0.2f;
}  // namespace

void TutorialWatch::Reset() {
  moved = shot = meleeHit = grenadeThrown = false;
  hasStart = false;
  gunInHand = nullptr;
  enemies.clear();
  // Counted before the first sample, so a grenade already in the air is not taken for a new throw.
  grenadesInFlight = engine::FindObjectsOfType<Grenade>().size();
  resetTime = engine::Time::time();
  Sample();
}

void TutorialWatch::Sample() {
  if (const PlayerController* soldier = GameManager::RegisteredSoldier()) {
    const float x = soldier->transform()->position().x;
    // The start is taken from the first sample that finds a soldier, so one who registers after
    // Reset is still measured from his own position.
    if (!hasStart) {
      startX = x;
      hasStart = true;
    }
    // From a start at 2 with a distance of 3, reaching 5 or -1 counts, and walking back does not
    // undo it.
    moved = moved || std::fabs(x - startX) >= moveDistance;
    SampleRounds(*soldier);
    SampleEnemies(*soldier);
  }
  SampleGrenades();
}

bool TutorialWatch::Did(TutorialAction action) const {
  switch (action) {
    case TutorialAction::MOVE:
      return moved;
    case TutorialAction::SHOOT:
      return shot;
    case TutorialAction::MELEE:
      return meleeHit;
    case TutorialAction::GRENADE:
      return grenadeThrown;
    case TutorialAction::BOARD: {
      const HellicopterFinishPoint* helicopter = HellicopterFinishPoint::Instance();
      return helicopter && helicopter->IsWorking();
    }
  }
  return false;
}

// A pickup adds rounds and a swap changes the gun: only fewer rounds in the same gun is a shot.
void TutorialWatch::SampleRounds(const PlayerController& soldier) {
  const GunTypeID* gun = soldier.gunTypeID.Get();
  const int rounds = gun ? gun->bullet() : 0;
  // After a Reset no gun is remembered, so the first sample only stores the gun and its rounds;
  // going from 30 to 29 in the next one is a shot.
  if (gun && gunInHand.id() == soldier.gunTypeID.id() && rounds < roundsInHand) shot = true;
  gunInHand = soldier.gunTypeID;
  roundsInHand = rounds;
}

void TutorialWatch::SampleEnemies(const PlayerController& soldier) {
  const bool struck = StruckJustNow(soldier);
  std::vector<EnemyHealth> now;
  for (const Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
    const EnemyHealth seen{enemy->Id(), enemy->currentHealth};
    now.push_back(seen);
    // An enemy seen for the first time has no earlier health to compare with, so it cannot count
    // as hurt yet.
    const bool hurt = std::any_of(enemies.begin(), enemies.end(), [&seen](const EnemyHealth& before) {
      return before.enemy == seen.enemy && seen.health < before.health;
    });
    meleeHit = meleeHit || (struck && hurt);
  }
  enemies = std::move(now);
}

bool TutorialWatch::StruckJustNow(const PlayerController& soldier) const {
  const PlayerMeleeWeapon* melee = soldier.GetComponent<PlayerMeleeWeapon>();
  // A strike begun before the Reset belongs to an earlier step. For later ones, a delayToSync of
  // 0.3 leaves the window open for 0.5 seconds.
  if (!melee || melee->lastAttackTime < resetTime) return false;
  return !engine::Time::HasElapsed(melee->lastAttackTime, melee->delayToSync + kStrikeSlack);
}

void TutorialWatch::SampleGrenades() {
  const size_t inFlight = engine::FindObjectsOfType<Grenade>().size();
  grenadeThrown = grenadeThrown || inFlight > grenadesInFlight;
  // The baseline follows the count down too: when one grenade explodes and the count falls from 1
  // to 0, the next throw raises it to 1 and is noticed.
  grenadesInFlight = inFlight;
}

}  // namespace evacgame
