#pragma once
// TutorialWatch: tells the tutorial what the player has really done since the watch was
// last reset, read from the level itself rather than from the controls, so a key, the
// on-screen stick, a mouse and a gamepad all count the same and a press that does nothing
// (a shot with an empty gun, a swing at the air) does not:
//   MOVE     the soldier stands moveDistance or more, sideways, from where he stood;
//   SHOOT    the gun in hand has spent a round;
//   MELEE    an enemy lost health just after a strike of the soldier's melee weapon;
//   GRENADE  one more grenade is in flight than before;
//   BOARD    the helicopter has taken the soldier aboard.
#include <vector>

#include "frontend/tutorial_step.h"
#include "platform/object/object.h"
#include "platform/object/ref.h"
#include "weapons/gun_type_id.h"

namespace evacgame {

class PlayerController;

class TutorialWatch {
 public:
  float moveDistance = 3.0f;

  /// Forgets what was done: what the level holds now is the new starting point.
  void Reset();
  /// Reads the level; call once a frame.
  void Sample();
  bool Did(TutorialAction action) const;

 private:
  struct EnemyHealth {
    engine::ObjectId enemy;
    int health = 0;
  };

  void SampleRounds(const PlayerController& soldier);
  void SampleEnemies(const PlayerController& soldier);
  void SampleGrenades();
  bool StruckJustNow(const PlayerController& soldier) const;

  bool moved = false;
  bool shot = false;
  bool meleeHit = false;
  bool grenadeThrown = false;
  bool hasStart = false;
  float startX = 0.0f;
  engine::Ref<GunTypeID> gunInHand;
  int roundsInHand = 0;
  std::vector<EnemyHealth> enemies;
  size_t grenadesInFlight = 0;
  double resetTime = 0.0;
};

}  // namespace evacgame
