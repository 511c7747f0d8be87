/*
 * Init loads the arrow with damage, effect and speed; from then on physics moves it, and Update
 * looks back along the way covered since the last frame for something hit. A hit places the arrow,
 * deals damage or plays the miss sound, and goes through DestroyProjectile to EndAfter, which
 * switches the object off. OnEnable makes a switched-off arrow ready to fly again. oldPos must
 * hold the last swept position, and isHit_ stops Update once the flight is over.
 */
#include "weapons/arrow_projectile.h"

#include "core/game_manager.h"
#include "frontend/floating_text_manager.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/color.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "weapons/i_can_take_damage_body_part.h"

namespace evacgame {

namespace {
constexpr const char* kHeadName = "head";
const engine::Vec2 kCriticalTextOffset{0.0f, 1.0f};
}  // namespace

// The effect is copied, so the caller's need not outlive the call, and nullptr clears one left
// from an earlier flight. Body() looks the body up when needed, so this works before Awake has run
// too.
void ArrowProjectile::Init(int damageMin, int damageMax, engine::Vec2 velocityForce, float gravityScale,
                           bool isCritical, const WeaponEffect* effect, WEAPON_EFFECT forcedEffect, float heightLimit) {
  if (effect) {
    arrowEffect = *effect;
  } else {
    arrowEffect.reset();
  }
  forceEffect = forcedEffect;
  damage_ = engine::Random::Range(damageMin, damageMax);
  criticalDamage = isCritical;
  if (engine::Rigidbody2D* body = Body()) {
    body->SetGravityScale(gravityScale);
    body->SetVelocity(velocityForce);
  }
  disableAtYPos = heightLimit;
}

void ArrowProjectile::Awake() {
  head_ = transform()->Find(kHeadName);
  // Kept because Wounded may swap in the blood picture; OnEnable puts this one back for the next
  // flight.
  if (arrowImage) flightImage_ = arrowImage->sprite;
}

void ArrowProjectile::OnEnable() {
  isHit_ = false;
  timeToLiveCounter = timeToLive;
  if (engine::Rigidbody2D* body = Body()) {
    // DestroyProjectile left the body kinematic at the end of the last flight.
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  } else {
    engine::Log::Error("ArrowProjectile: " + name() + " has no Rigidbody2D to fly with");
  }
  if (arrowImage) arrowImage->sprite = flightImage_;
  // A re-used arrow must not sweep the way from where its last life ended.
  oldPos = Position2D();
}

engine::Rigidbody2D* ArrowProjectile::Body() {
  if (!rig) rig = GetComponent<engine::Rigidbody2D>();
  return rig.Get();
}

void ArrowProjectile::Start() {
  oldPos = Position2D();
  // Done here and not in OnEnable, which would add the arrow to the listeners again at every
  // re-use.
  if (GameManager* hub = GameManager::Instance()) hub->listeners.emplace_back(static_cast<IListener*>(this));
}

void ArrowProjectile::Update() {
  if (isHit_) return;
  const engine::Vec2 here = Position2D();
  // Without movement there is no direction to turn to, so the arrow keeps its heading.
  if (here != oldPos) TurnTowards((here - oldPos).Normalized());
  const std::optional<engine::RaycastHit2D> hit = Sweep(here);
  if (hit) {
    Hit(*hit);
    isHit_ = true;
    return;
  }
  oldPos = here;
  timeToLiveCounter -= engine::Time::deltaTime();
  if (timeToLiveCounter <= 0.0f) {
    DestroyProjectile(0.0f);
    // The body is stopped; there is nothing left to sweep or to time.
    isHit_ = true;
    return;
  }
  if (disableAtYPos != kNoHeightLimit && here.y < disableAtYPos) {
    SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
    DestroyProjectile(kStuckSeconds);
    isHit_ = true;
  }
}

std::optional<engine::RaycastHit2D> ArrowProjectile::Sweep(engine::Vec2 here) {
  const engine::Vec2 path = here - oldPos;
  // The ray is as long as the way covered, so a fast arrow does not jump over a thin collider: at
  // 20 units a second and 0.02 seconds a frame it reaches 0.4 units.
  engine::Physics2D::RaycastNonAlloc(oldPos, path, sweepHits_, path.Length(), LayerCollision);
  for (const engine::RaycastHit2D& hit : sweepHits_) {
    const engine::GameObject* object = hit.collider->gameObject();
    // Its own collider (there for guns to shoot at) and its owner are on its way out.
    if (object->transform()->IsChildOf(transform()) || object == Owner()) continue;
    return hit;
  }
  return std::nullopt;
}

void ArrowProjectile::Hit(const engine::RaycastHit2D& hit) {
  // Puts the head, not the arrow's origin, on the hit point. With the arrow at x 5, its head at
  // 5.5 and the hit at 5.3, the offset is -0.5, the arrow goes to 4.8 and the head lies at 5.3.
  const engine::Vec2 placed = hit.point + HeadOffset();
  transform()->SetPosition({placed.x, placed.y, transform()->position().z});
  engine::GameObject* object = hit.collider->gameObject();
  if (auto* target = object->GetComponent<ICanTakeDamage>()) {
    OnCollideTakeDamage(hit.collider, target);
    FloatingTextManager* texts = FloatingTextManager::Instance();
    // The flag just adds the text; the damage dealt is the number drawn in Init either way.
    if (criticalDamage && texts) {
      texts->ShowText(kCriticalText, object->transform()->position().xy(), kCriticalTextOffset,
                      engine::Color::Yellow());
    }
    return;
  }
  OnCollideOther(hit.collider);
}

engine::Vec2 ArrowProjectile::HeadOffset() const {
  if (!head_) return {};
  return Position2D() - head_->position().xy();
}

void ArrowProjectile::OnCollideTakeDamage(engine::Collider2D* other, ICanTakeDamage* target) {
  target->TakeDamage(static_cast<float>(damage_), {}, Position2D(), Owner(), BODYPART::NONE,
                     arrowEffect ? &*arrowEffect : nullptr, forceEffect);
  SoundManager::PlaySfx(soundHitEnemy, soundHitEnemyVolume);
  Wounded(other);
}

void ArrowProjectile::OnCollideTakeDamageBodyPart(engine::Collider2D* other, ICanTakeDamageBodyPart* target) {
  target->TakeDamage(static_cast<float>(damage_), force, Position2D(), Owner(), nullptr, 0.0f, 0.0f, 0.0f);
  Wounded(other);
}

void ArrowProjectile::Wounded(engine::Collider2D* other) {
  DestroyProjectile(0.0f);
  StickInto(other);
  if (arrowImage && hitImageBlood) arrowImage->sprite = hitImageBlood;
}

void ArrowProjectile::OnCollideOther(engine::Collider2D* other) {
  SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
  DestroyProjectile(kStuckSeconds);
  StickInto(other);
}

void ArrowProjectile::StickInto(engine::Collider2D* other) {
  // A target that the hit has switched off is no parent: the arrow would be inactive under it.
  if (parentToHitObject && other && other->gameObject()->activeInHierarchy()) {
    transform()->SetParent(other->transform(), true);
  }
}

void ArrowProjectile::TakeDamage(float /*damage*/, engine::Vec2 /*force*/, engine::Vec2 /*hitPoint*/,
                                 engine::GameObject* /*instigator*/, BODYPART /*bodyPart*/,
                                 const WeaponEffect* /*weaponEffect*/, WEAPON_EFFECT /*forceEffect*/) {
  DestroyProjectile(0.0f);
}

void ArrowProjectile::DestroyProjectile(float delay) {
  if (engine::Rigidbody2D* body = Body()) {
    body->SetVelocity({});
    // Gravity must not pull on a stopped arrow, above all while it hangs on a moving target.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  }
  StartCoroutine(EndAfter(delay));
}

engine::Routine ArrowProjectile::EndAfter(float delay) {
  co_await engine::Seconds(delay);
  ShowEnd();
  // Loose again before it is put away, so that a pooled arrow is not kept (or destroyed)
  // by the target it was stuck in.
  transform()->SetParent(nullptr, true);
  gameObject()->SetActive(false);
}

// head_ and flightImage_ are not listed; Awake finds them.
void ArrowProjectile::Fields(engine::FieldVisitor& v) {
  Projectile::Fields(v);
  v("hitImageBlood", hitImageBlood);
  v("arrowImage", arrowImage);
  v("parentToHitObject", parentToHitObject);
}

}  // namespace evacgame
