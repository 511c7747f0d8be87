#include "enemies/enemy_call_minion.h"

#include <algorithm>

#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/math/vec2.h"
#include "platform/math/vec3.h"
#include "platform/object/game_object.h"
#include "platform/physics/physics_2d.h"
#include "platform/time/random.h"
#include "platform/time/time.h"

namespace evacgame {

namespace {
constexpr float kRetryDelay = 0.1f;
constexpr float kRayStartAbove = 1.0f;  ///< the ground ray starts this far above the caller's feet
constexpr float kRayLength = 10.0f;
constexpr float kStandAbove = 0.1f;  ///< a minion lands this far above the ground, so it starts clear of it
}  // namespace

void EnemyCallMinion::Start() {
  DrawDelay();
  listEnemy.clear();
}

void EnemyCallMinion::OnDisable() {
  // A caller switched off (killed) mid-call stops looking for ground: its retry would
  // otherwise summon a minion for a dead enemy, and a caller switched on again would find
  // itself still calling.
  CancelInvoke("RetryCallMinion");
  isSpawning = false;
}

int EnemyCallMinion::numberEnemyLive() const {
  return static_cast<int>(std::count_if(listEnemy.begin(), listEnemy.end(), [](const auto& called) {
    const engine::GameObject* object = called.Get();
    return object && object->activeSelf();
  }));
}

bool EnemyCallMinion::CanCallMinion() const {
  return !isSpawning && numberEnemyLive() < numberMinionMax && engine::Time::HasElapsed(lastCallTime, delaySpawn);
}

void EnemyCallMinion::CallMinion(bool isFacingRight) {
  if (!minion) return;
  // A second call while one is retrying takes its place rather than running beside it.
  CancelInvoke("RetryCallMinion");
  isSpawning = true;
  spawnFacingRight = isFacingRight;
  const float side = isFacingRight ? 1.0f : -1.0f;
  const engine::Vec3 here = transform()->position();
  const float x = engine::Random::Range(here.x + side * distanceMin, here.x + side * distanceMax);
  const engine::RaycastHit2D ground =
      engine::Physics2D::Raycast({x, here.y + kRayStartAbove}, {0.0f, -1.0f}, kRayLength, layerAsGround);
  if (!ground) {
    Invoke("RetryCallMinion", kRetryDelay);
    return;
  }
  const engine::Vec2 spot = ground.point + engine::Vec2{0.0f, kStandAbove};
  if (engine::GameObject* called = engine::Instantiate(minion.get(), engine::Vec3(spot))) {
    std::erase_if(listEnemy, [](const auto& earlier) { return !earlier; });
    listEnemy.emplace_back(called);
  }
  isSpawning = false;
  lastCallTime = engine::Time::time();
  DrawDelay();
}

void EnemyCallMinion::RetryCallMinion() { CallMinion(spawnFacingRight); }

void EnemyCallMinion::DrawDelay() { delaySpawn = engine::Random::Range(delayCallMin, delayCallMax); }

void EnemyCallMinion::Fields(engine::FieldVisitor& v) {
  v("minion", minion);
  v("layerAsGround", layerAsGround);
  v("delayCallMin", delayCallMin);
  v("delayCallMax", delayCallMax);
  v("distanceMin", distanceMin);
  v("distanceMax", distanceMax);
  v("numberMinionMax", numberMinionMax);
  v("lastCallTime", lastCallTime);
  v("isSpawning", isSpawning);
  v("delaySpawn", delaySpawn);
  v("spawnFacingRight", spawnFacingRight);
  v("listEnemy", listEnemy);
}

}  // namespace evacgame
