/*
 * Runs enemy waves as coroutines that share one current wave and one list of spawned enemies.
 * BeginWave stores the wave and starts a sequence, which waits and then takes the groups in order;
 * each enemy is copied switched off, strengthened, given time to settle, switched on and listed.
 * After its last group a sequence polls the shared list until no listed enemy is active, so it
 * also waits for enemies let in by other sequences. Then it resets the camera limit and, in play,
 * shows the hand hint.
 */
#include "objectives/level_enemy_manager.h"

#include "core/game_manager.h"
#include "core/level_wave.h"
#include "core/menu_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_melee_attack.h"
#include "enemies/enemy_range_attack.h"
#include "enemies/enemy_throw_attack.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/pool/object_pool.h"
#include "platform/render/camera.h"
#include "platform/time/random.h"
#include "player/camera_follow.h"

namespace evacgame {

namespace {
engine::Ref<LevelEnemyManager> instance;

constexpr float kMiddleFrom = 0.1f;
constexpr float kMiddleTo = 0.9f;
/// A middle enemy stays hidden while the ground bursts open over it.
constexpr float kRiseSettle = 1.0f;
constexpr float kEdgeSettle = 0.1f;
constexpr float kEndPoll = 0.1f;
constexpr float kEndPause = 0.5f;
constexpr float kHandHintSeconds = 2.0f;

bool Playing() {
  const GameManager* hub = GameManager::Instance();
  return hub && hub->State == GameState::Playing;
}

void RaiseDamage(float& damage, float fraction) { damage += damage * fraction; }

// Each bonus is a fraction of the copy's own value, and a fraction of 0 or less leaves that value
// alone. With customHealth 0.5, health 25 gains 12.5, truncated to 12, and becomes 37; the
// saturating add keeps a huge bonus from overflowing.
void Strengthen(engine::GameObject& copy, const EnemySpawn& group) {
  auto* enemy = copy.GetComponent<Enemy>();
  if (!enemy) return;
  if (group.customHealth > 0.0f) {
    const float extra = group.customHealth * static_cast<float>(enemy->health);
    enemy->health = engine::Mathf::SaturatingAdd(enemy->health, engine::Mathf::TruncateToInt(extra));
  }
  if (group.customSpeed > 0.0f) {
    float bonus = group.customSpeed * enemy->walkSpeed;
    // The full bonus becomes an upper bound: walkSpeed 2 with customSpeed 0.5 ends between 2 and 3
    // instead of at 3.
    if (group.randomSpeed) bonus = engine::Random::Range(0.0f, bonus);
    enemy->walkSpeed += bonus;
  }
  if (group.customAttackDmg > 0.0f) {
    if (auto* range = copy.GetComponent<EnemyRangeAttack>()) RaiseDamage(range->damage, group.customAttackDmg);
    if (auto* melee = copy.GetComponent<EnemyMeleeAttack>()) RaiseDamage(melee->dealDamage, group.customAttackDmg);
    if (auto* thrown = copy.GetComponent<EnemyThrowAttack>()) RaiseDamage(thrown->damage, group.customAttackDmg);
  }
}
}  // namespace

LevelEnemyManager* LevelEnemyManager::Instance() { return instance.Get(); }

void LevelEnemyManager::Awake() { instance = this; }

void LevelEnemyManager::BeginWave(const EnemyWave& wave) {
  enemyWave = wave;
  StartCoroutine(SpawnSequence());
}

// Ends waiting and spawning sequences alike, so neither new enemies nor the hand hint follow a
// win; enemies already let in are not touched.
void LevelEnemyManager::ISuccess() { StopAllCoroutines(); }

engine::Routine LevelEnemyManager::SpawnSequence() {
  co_await engine::Seconds(enemyWave.wait);
  co_await engine::Until(Playing);
  // The wave is read afresh at every group: a wave begun meanwhile takes over from here.
  for (size_t j = 0; j < enemyWave.enemySpawns.size(); ++j) {
    // The group is passed by value, so its coroutine keeps its own copy when BeginWave overwrites
    // enemyWave during a wait. If a wave of three groups is replaced during group 0 by one of two,
    // the loop goes on with the new group 1 and then ends.
    co_await SpawnGroup(enemyWave.enemySpawns[j], j);
  }
  while (AnySpawnedEnemyActive()) co_await engine::Seconds(kEndPoll);
  co_await engine::Seconds(kEndPause);
  if (CameraFollow* camera = CameraFollow::Instance()) camera->SetDefaultLimit();
  MenuManager* menu = MenuManager::Instance();
  if (menu && GameManager::IsPlaying()) menu->ShowHandDirection(kHandHintSeconds);
}

engine::Routine LevelEnemyManager::SpawnGroup(EnemySpawn group, size_t index) {
  co_await engine::Seconds(group.wait);
  const std::string problem = GroupProblem(group);
  if (!problem.empty()) {
    engine::Log::Error(LevelWave::LogName() + ": wave group " + std::to_string(index) + " " + problem +
                       "; it is skipped");
    co_return;
  }
  const bool middle = group.spawnPos == SpawnPos::Middle;
  bool reportedNoEnemy = false;
  for (int n = 0; n < group.numberEnemy; ++n) {
    const engine::Vec2 at = GetSpawnPosition(group.spawnPos);
    // Held as a Ref because the copy can be destroyed during the settling wait, and the check
    // after that wait relies on it. A copy that fails still uses up one of numberEnemy.
    engine::Ref<engine::GameObject> copy = CreateEnemy(group, at);
    if (!copy) continue;  // the builder has logged why the template made nothing
    if (middle && !copy->GetComponent<Enemy>() && !reportedNoEnemy) {
      reportedNoEnemy = true;
      engine::Log::Error(LevelWave::LogName() + ": wave group " + std::to_string(index) +
                         " rises from the ground but \"" + copy->name() + "\" has no Enemy; it appears without rising");
    }
    if (middle && dunGround) engine::ObjectPool::Current().Spawn(*dunGround.get(), engine::Vec3(at));
    co_await engine::Seconds(middle ? kRiseSettle : kEdgeSettle);
    if (!copy) continue;  // the level went away under it
    copy->SetActive(true);
    auto* enemy = copy->GetComponent<Enemy>();
    if (middle && enemy) enemy->SpawnUp();
    // Listed only once switched on, so another sequence polling the list does not count a copy
    // that is still settling.
    listEnemySpawned.push_back(copy);
    co_await engine::Seconds(engine::Random::Range(group.rateMin, group.rateMax));
  }
}

engine::GameObject* LevelEnemyManager::CreateEnemy(const EnemySpawn& group, engine::Vec2 at) {
  // Needs a group that GroupProblem has passed: the list must not be empty, and every template in
  // it must load, since any of them may be picked.
  const auto& source = engine::Random::Pick(group.enemy);
  // Made switched off, so that it is strengthened before any of its hooks runs and shows up
  // (with its sound) only once, when it is let in.
  engine::GameObject* copy = engine::Content::Current().Instantiate(*source.get(), engine::Vec3(at),
                                                                    engine::Quaternion::Identity(), nullptr, false);
  if (copy) Strengthen(*copy, group);
  return copy;
}

std::string LevelEnemyManager::GroupProblem(const EnemySpawn& group) {
  if (group.enemy.empty()) return "lists no enemy template";
  // One template that does not load rejects the whole group, even beside good ones, because the
  // pick for each enemy is random.
  for (const auto& source : group.enemy) {
    if (!source) return "names an enemy template that does not load";
  }
  return {};
}

bool LevelEnemyManager::AnySpawnedEnemyActive() const {
  for (const auto& enemy : listEnemySpawned) {
    // Nothing here takes entries off the list, so enemies that are gone, being destroyed or
    // switched off are passed over.
    if (enemy && !enemy->IsDestroying() && enemy->activeInHierarchy()) return true;
  }
  return false;
}

engine::Vec2 LevelEnemyManager::GetSpawnPosition(SpawnPos spawnPos) {
  // The horizontal place in the view, 0 at the left edge and 1 at the right; Middle stays between
  // 0.1 and 0.9, clear of both edges.
  float u = 0.0f;
  switch (spawnPos) {
    case SpawnPos::LeftAndRight:
      u = static_cast<float>(engine::Random::Range(0, 2));
      break;
    case SpawnPos::Right:
      u = 1.0f;
      break;
    case SpawnPos::Left:
      u = 0.0f;
      break;
    case SpawnPos::Middle:
      u = engine::Random::Range(kMiddleFrom, kMiddleTo);
      break;
    default:
      return {0.0f, 0.0f};
  }
  const engine::Camera* camera = engine::Camera::main();
  if (!camera && !reportedNoCamera) {
    reportedNoCamera = true;
    engine::Log::Error(LevelWave::LogName() + ": the wave runner finds no main camera; enemies appear at x 0");
  }
  const float x = camera ? camera->ViewportToWorldPoint({u, 0.0f, 0.0f}).x : 0.0f;
  return {x, SpawnHeight()};
}

// The points may stand in either order: heights 2 and -1 give a range from -1 to 2. With both
// missing, the range shrinks to the camera's height, or to 0 without a camera.
float LevelEnemyManager::SpawnHeight() {
  if ((!spawnPositionA || !spawnPositionB) && !reportedMissingPoints) {
    reportedMissingPoints = true;
    engine::Log::Error(LevelWave::LogName() + ": the wave runner \"" + name() +
                       "\" lacks a height point (spawnPositionA or spawnPositionB); enemies appear at the camera's "
                       "vertical centre there");
  }
  const engine::Camera* camera = engine::Camera::main();
  const float centre = camera ? camera->transform()->position().y : 0.0f;
  const float a = spawnPositionA ? spawnPositionA->position().y : centre;
  const float b = spawnPositionB ? spawnPositionB->position().y : centre;
  return engine::Random::Range(std::min(a, b), std::max(a, b));
}

void LevelEnemyManager::Fields(engine::FieldVisitor& v) {
  v("spawnPositionA", spawnPositionA);
  v("spawnPositionB", spawnPositionB);
  v("dunGround", dunGround);
  v("enemyWave", enemyWave);
  v("currentWave", currentWave);
  v("listEnemySpawned", listEnemySpawned);
}

}  // namespace evacgame
