#pragma once
// EnemyCallMinion: an enemy that summons further enemies onto the ground beside it. Its
// owner asks CanCallMinion, then calls CallMinion. A call picks a spot 1 to 3 units ahead
// (distanceMin to distanceMax), finds the ground under it with a ray straight down and puts
// a new copy of minion there; with no ground under the spot it tries a new spot every 0.1 s
// until it finds some. Between calls it waits a pause drawn anew after each call, and it
// keeps at most numberMinionMax of its minions alive at once.
#include <vector>

#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class EnemyCallMinion : public engine::Behaviour {
 public:
  engine::AssetRef<engine::Template> minion;  ///< the enemy summoned, a new copy each call; optional
  int layerAsGround = 0;                      ///< layer mask of what a minion can stand on
  float delayCallMin = 3.0f;                  ///< shortest pause between calls, seconds
  float delayCallMax = 6.0f;                  ///< longest pause between calls, seconds
  float distanceMin = 1.0f;                   ///< nearest a minion lands ahead, in x
  float distanceMax = 3.0f;                   ///< farthest a minion lands ahead, in x
  int numberMinionMax = 3;                    ///< most minions alive at a time

  /// How many of the minions this component summoned are active (dead ones are switched
  /// off and stay counted out).
  int numberEnemyLive() const;
  /// No call under way, fewer than numberMinionMax alive, and the pause since the last call over.
  bool CanCallMinion() const;
  /// Summons one minion ahead: toward +x when isFacingRight, else -x.
  void CallMinion(bool isFacingRight);
  /// The call again, 0.1 s after its ground ray missed, with the facing it was given.
  void RetryCallMinion();

  void Start() override;
  void OnDisable() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  void DrawDelay();

  double lastCallTime = 0.0;      ///< game time of the last call that placed a minion
  bool isSpawning = false;        ///< a call is under way (retrying until it finds ground)
  float delaySpawn = 0.0f;        ///< the current pause between calls, drawn at start and after each call
  bool spawnFacingRight = false;  ///< the facing of the call under way
  std::vector<engine::Ref<engine::GameObject>> listEnemy;  ///< every minion summoned that still exists
};

}  // namespace evacgame
