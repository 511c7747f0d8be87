#pragma once
// LevelEnemyManager: the level's wave runner. Each wave a trigger begins runs as its own
// timed sequence: a start delay, a wait for play, then the groups of the manager's current
// wave one after the other, each enemy created, strengthened, settled for a moment
// (rising from the ground with a burst of earth in the middle of the view) and let in.
// The manager remembers every enemy it ever created; once none of them is left in play a
// sequence releases the camera lock and shows the move-on hand hint.
//
// Beginning a wave while another is spawning replaces the current wave: every running
// sequence goes on with the new wave's groups from its own group index on. A group's
// settings are taken when the group begins, so a wave begun meanwhile takes over from the
// next group. The win ends every sequence; a game over does not.
//
// Bad content never stalls the level: a group with no template that loads is skipped,
// missing height points give the camera's vertical centre, and a middle group's template
// without an Enemy appears without rising. Each says so in one error line.
#include <string>
#include <vector>

#include "core/i_listener.h"
#include "objectives/enemy_wave.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/routine/routine.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class LevelEnemyManager : public engine::Behaviour, public IListener {
 public:
  /// The level's wave runner; nullptr when the scene has none.
  static LevelEnemyManager* Instance();

  /// The two bounds of the height at which enemies appear.
  engine::Ref<engine::Transform> spawnPositionA;
  engine::Ref<engine::Transform> spawnPositionB;
  /// Pooled ground burst where a middle enemy rises.
  engine::AssetRef<engine::Template> dunGround;

  /// Makes the wave the current one and starts one more spawn sequence; sequences already
  /// running go on.
  void BeginWave(const EnemyWave& wave);
  /// A point at the left or right edge of the view, or across its middle, at a random
  /// height between the two points. (0, 0) for a position that is no SpawnPos.
  engine::Vec2 GetSpawnPosition(SpawnPos spawnPos);

  /// The wave most recently begun.
  const EnemyWave& CurrentWave() const { return enemyWave; }
  /// Every enemy this manager created, in creation order.
  const std::vector<engine::Ref<engine::GameObject>>& SpawnedEnemies() const { return listEnemySpawned; }
  /// Whether any enemy this manager created is still in play.
  bool AnySpawnedEnemyActive() const;

  void ISuccess() override;

  void Awake() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine SpawnSequence();
  engine::Routine SpawnGroup(EnemySpawn group, size_t index);
  /// A switched-off copy of one of the group's templates at the point, strengthened.
  engine::GameObject* CreateEnemy(const EnemySpawn& group, engine::Vec2 at);
  /// The height between the points; a missing point stands at the camera's vertical centre.
  float SpawnHeight();
  /// What makes the group unusable, or empty when it can be spawned.
  static std::string GroupProblem(const EnemySpawn& group);

  EnemyWave enemyWave;
  int currentWave = 0;  ///< kept with the state; nothing reads it
  std::vector<engine::Ref<engine::GameObject>> listEnemySpawned;
  bool reportedMissingPoints = false;
  bool reportedNoCamera = false;
};

}  // namespace evacgame
