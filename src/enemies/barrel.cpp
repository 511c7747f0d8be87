/*
 * Takes a destructible prop from Start, which makes its health bar and opens it to hits, through
 * TakeDamage to Burst. Damage lowers a whole-number health, and the hit that brings it below 1
 * leads to Burst, which closes the barrel to hits, places the effects, acts by barrelType and
 * switches the object off. Update separately turns the collider on and off by horizontal distance
 * from the camera.
 */
#include "enemies/barrel.h"

#include <cmath>

#include "frontend/sound_manager.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/time/random.h"

namespace evacgame {

namespace {
constexpr float kScreenMargin = 0.5f;
constexpr float kScatterReach = 1.0f;
}  // namespace

void Barrel::Start() {
  anim = GetComponent<engine::Animator>();
  coll2D = GetComponent<engine::Collider2D>();
  healthBar = HealthBarEnemyNew::Create();
  if (healthBar) healthBar->Init(transform(), {healthBarOffset.x, healthBarOffset.y, 0.0f});
  currentHealth = health;
  // With an orthographicSize of 5 and an aspect of 1.6 the half width is 8, so the distance
  // becomes 8.5.
  if (engine::Camera* camera = engine::Camera::main()) {
    activeDistance = camera->aspect() * camera->orthographicSize + kScreenMargin;
  } else {
    engine::Log::Error("Barrel '" + name() + "': no main camera to tell when it is on screen; it stays hittable");
  }
  standing = true;
}

void Barrel::Update() {
  const engine::Vec3 position = transform()->position();
  engine::Camera* camera = engine::Camera::main();
  // Without a camera at start there is no distance to go by (see Start).
  if (camera && coll2D && activeDistance > 0.0f) {
    coll2D->SetEnabled(std::fabs(position.x - camera->transform()->position().x) < activeDistance);
  }
  if (healthBar) healthBar->SetScaleSign(transform()->localScale().x <= 0.0f);
}

void Barrel::TakeDamage(float hitDamage, engine::Vec2 /*force*/, engine::Vec2 /*hitPoint*/,
                        engine::GameObject* /*instigator*/, BODYPART /*bodyPart*/, const WeaponEffect* /*weaponEffect*/,
                        WEAPON_EFFECT /*forceEffect*/) {
  if (!standing) return;
  // Fractions are dropped: a hit of 2.7 takes 2, so 10 health becomes 8 and the bar gets 0.8. A
  // hit below 1 takes nothing but still plays the hit reaction.
  currentHealth = engine::Mathf::SaturatingSubtract(currentHealth, engine::Mathf::TruncateToInt(hitDamage));
  if (healthBar) healthBar->UpdateValue(HealthFraction());
  if (currentHealth >= 1) {
    if (anim) anim->SetTrigger("hit");
    SoundManager::PlaySfx(hitSound);
    return;
  }
  Burst();
}

void Barrel::Burst() {
  // Cleared before anything else because Explode can find this barrel's own collider, and a
  // neighbour it sets off can strike back within the same call. Either would otherwise enter Burst
  // again.
  standing = false;
  const engine::Vec3 position = transform()->position();
  if (blowFX) {
    engine::Content::Current().Instantiate(*blowFX.get(), position + engine::Vec3{blowOffet.x, blowOffet.y, 0.0f},
                                           std::nullopt);
  }
  SoundManager::PlaySfx(blowSound);
  if (barrelType == BARREL_TYPE::Explosion) Explode();
  if (barrelType == BARREL_TYPE::Rewarded) ScatterItems();
  gameObject()->SetActive(false);
}

void Barrel::Explode() {
  // A cast that does not travel lists what overlaps the circle, with a contact point on each.
  const std::vector<engine::RaycastHit2D> hits =
      engine::Physics2D::CircleCastAll(transform()->position().xy(), radius, {0.0f, 0.0f}, 0.0f, targetLayer);
  for (const engine::RaycastHit2D& hit : hits) {
    if (auto* target = hit.collider->gameObject()->GetComponent<ICanTakeDamage>()) {
      // The null weapon effect makes an enemy take plain damage with no freeze or poison roll, and
      // the zero force gives it no push.
      target->TakeDamage(damage, {0.0f, 0.0f}, hit.point, gameObject(), BODYPART::NONE, nullptr, WEAPON_EFFECT::NONE);
    }
  }
}

void Barrel::ScatterItems() {
  if (spawnItem.empty()) return;
  const engine::Vec3 position = transform()->position();
  // Each turn draws on its own, so the same item can drop twice, and an empty entry uses up its
  // turn. An amount of 0 or less drops nothing.
  for (int i = 0; i < amount; ++i) {
    const Item& item = engine::Random::Pick(spawnItem);
    const engine::Vec3 scatter{engine::Random::Range(-kScatterReach, kScatterReach),
                               engine::Random::Range(-kScatterReach, kScatterReach), 0.0f};
    if (item) engine::Instantiate(item.get(), position + scatter);
  }
}

float Barrel::HealthFraction() const {
  // A health of 0 gives an empty bar instead of a division by zero.
  return health > 0 ? static_cast<float>(currentHealth) / static_cast<float>(health) : 0.0f;
}

void Barrel::Fields(engine::FieldVisitor& v) {
  v("barrelType", barrelType);
  v("health", health);
  v("healthBarOffset", healthBarOffset);
  v("blowFX", blowFX);
  v("blowOffet", blowOffet);
  v("blowSound", blowSound);
  v("hitSound", hitSound);
  v("amount", amount);
  v("spawnItem", spawnItem);
  v("radius", radius);
  v("damage", damage);
  v("targetLayer", targetLayer);
  v("activeDistance", activeDistance);
}

}  // namespace evacgame
