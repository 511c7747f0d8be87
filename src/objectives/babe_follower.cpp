/*
 * Walks the girl toward a target each frame and keeps her health. Update asks WantsToWalk first,
 * and only when it agrees does she step, turn and check for arrival; the animator hears of
 * isMoving either way. WantsToWalk sets that flag when the soldier is far off and CheckArrival
 * clears it when she is near him. Once MoveToHelicopter has been called, the helicopter replaces
 * the soldier as the target.
 */
#include "objectives/babe_follower.h"

#include <cmath>

#include "core/game_manager.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"

namespace evacgame {

namespace {
/// She sets off only once the soldier is this much beyond her stop distance, so she does
/// not twitch on the edge of it.
constexpr float kStartSlack = 0.5f;
// Can be small because Walk never steps past its target: the last step lands on the boarding point
// itself.
constexpr float kBoardingReach = 0.2f;
}  // namespace

// A yaw of 359.99 wraps to about -0.01 and counts as right; 180 is beyond 90 either way round and
// counts as left.
bool BabeFollower::isFacingRight() const {
  // Through the wrapped angle: under a parent the yaw comes back as 359.99 rather than 0.
  return std::fabs(engine::Mathf::WrapAngle(transform()->eulerAngles().y)) < 90.0f;
}

void BabeFollower::MoveToHelicopter(engine::Vec2 pos) {
  // Needed when she is standing: on the way to the helicopter WantsToWalk only reports this flag
  // and does not set it.
  isMoving = true;
  helicopterPos = {pos.x, pos.y, 0.0f};
  moveToHelicopter = true;
}

void BabeFollower::Start() {
  if (!anim) anim = GetComponent<engine::Animator>();
  currentHealth = static_cast<float>(health);
  healthBar = HealthBarEnemyNew::Create();
  if (healthBar) {
    healthBar->transform()->SetPosition({healthBarOffset.x, healthBarOffset.y, 0.0f});
    healthBar->Init(transform(), {healthBarOffset.x, healthBarOffset.y, 0.0f});
  }
}

void BabeFollower::Update() {
  const engine::Behaviour* soldier = GameManager::RegisteredPlayer();
  if (WantsToWalk(soldier)) {
    Walk(soldier);
    FaceSoldier(soldier);
    CheckArrival(soldier);
  }
  if (anim) anim->SetBool("isMoving", isMoving);
}

bool BabeFollower::WantsToWalk(const engine::Behaviour* soldier) {
  // Comes before the null check, so she still reaches the helicopter when no soldier is
  // registered.
  if (moveToHelicopter) return isMoving;
  if (!soldier) return false;
  if (!isMoving) {
    const float distance = engine::Distance(transform()->position().xy(), soldier->transform()->position().xy());
    // With the default stop distance of 2 she sets off beyond 2.5 and stops below 2; in between
    // she goes on doing what she did.
    isMoving = distance > stopDistance + kStartSlack;
  }
  return isMoving;
}

void BabeFollower::Walk(const engine::Behaviour* soldier) {
  // The soldier may be null only on the way to the helicopter; otherwise WantsToWalk has already
  // refused to walk.
  const engine::Vec2 target = moveToHelicopter ? helicopterPos.xy() : soldier->transform()->position().xy();
  const engine::Vec2 toTarget = target - transform()->position().xy();
  velocity = toTarget.Normalized() * moveSpeed;
  // At 25 units per second a frame of 0.1 seconds gives a step of 2.5; with 1 unit left to go it
  // is cut to 1 below.
  engine::Vec2 step = velocity * engine::Time::deltaTime();
  // A long frame or a brisk walk would carry her past the boarding point and back again
  // without ever landing within reach of it.
  if (step.Length() > toTarget.Length()) step = toTarget;
  transform()->Translate({step.x, step.y, 0.0f});
}

void BabeFollower::FaceSoldier(const engine::Behaviour* soldier) {
  if (!soldier) return;
  const float x = transform()->position().x;
  const float soldierX = soldier->transform()->position().x;
  const bool facingRight = isFacingRight();
  // Turns her only when she faces away from him. At equal x neither case holds, so she keeps her
  // side instead of flipping.
  if ((x > soldierX && facingRight) || (x < soldierX && !facingRight)) {
    const engine::Vec3 euler = transform()->eulerAngles();
    transform()->SetEulerAngles({euler.x, facingRight ? 180.0f : 0.0f, euler.z});
  }
}

void BabeFollower::CheckArrival(const engine::Behaviour* soldier) {
  const engine::Vec2 here = transform()->position().xy();
  if (moveToHelicopter) {
    if (engine::Distance(here, helicopterPos.xy()) < kBoardingReach) gameObject()->SetActive(false);
    return;
  }
  // Uses the position after this frame's step, so she stops on the very frame she comes near
  // enough.
  if (engine::Distance(here, soldier->transform()->position().xy()) < stopDistance) isMoving = false;
}

void BabeFollower::TakeDamage(float damage, engine::Vec2 /*force*/, engine::Vec2 /*hitPoint*/,
                              engine::GameObject* /*instigator*/, BODYPART /*bodyPart*/,
                              const WeaponEffect* /*weaponEffect*/, WEAPON_EFFECT /*forceEffect*/) {
  currentHealth -= damage;
  // The bar takes a fraction: 750 left of 1000 gives 0.75. A health of zero in the content would
  // divide by zero, so the bar then shows empty.
  if (healthBar) healthBar->UpdateValue(health > 0 ? currentHealth / static_cast<float>(health) : 0.0f);
  if (currentHealth <= 0.0f) {
    if (GameManager* hub = GameManager::Instance()) hub->GameOver();
    if (anim) anim->SetTrigger("dead");
    SoundManager::PlaySfx(soundDie);
  } else {
    if (anim) anim->SetTrigger("hurt");
    SoundManager::PlaySfx(soundHurt);
  }
}

void BabeFollower::Fields(engine::FieldVisitor& v) {
  v("anim", anim);
  v("moveSpeed", moveSpeed);
  v("stopDistance", stopDistance);
  v("limitAbovePos", limitAbovePos);
  v("limitBelowPos", limitBelowPos);
  v("soundHurt", soundHurt);
  v("soundDie", soundDie);
  v("health", health);
  v("healthBarOffset", healthBarOffset);
  v("healthBar", healthBar);
  v("moveToHelicopter", moveToHelicopter);
  v("helicopterPos", helicopterPos);
  v("currentHealth", currentHealth);
  v("velocity", velocity);
  v("isMoving", isMoving);
}

}  // namespace evacgame
