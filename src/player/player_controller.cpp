/*
 * Runs the soldier's frame and its reactions to hits, pickups and melee orders. While the game is
 * playing, Update goes through input, walk, health bar and animator in that order; Walk turns the
 * summed `input` into `finalSpeed`, which the screen check may trim before Translate applies it.
 * Start fills the references to the gun, the spine helper, the melee weapon and the bar, and the
 * code here tests them before use. Melee has two halves: MeleeAttack starts the animation and
 * schedules MeleeCheckEnemy, which looks for a target once the delay is over. Damage and healing
 * both change `currentHealth` and then refresh the bar.
 */
#include "player/player_controller.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "frontend/controls_settings.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/pool/object_pool.h"
#include "platform/render/camera.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "progress/i_can_collect.h"
#include "weapons/grenade.h"
#include "weapons/gun_manager.h"

namespace evacgame {

namespace {
// World units kept free between the soldier's position and each side of the view.
constexpr float kScreenEdgeMargin = 0.5f;
// Length of the obstacle ray, in world units.
constexpr float kObstacleProbe = 0.2f;
constexpr int kHitPulseMilliseconds = 40;  // a hit the player feels through the phone
}  // namespace

bool PlayerController::isFacingRight() const {
  // Read through the wrapped angle: under a parent the yaw comes back from a quaternion,
  // as 359.99 or 180.01 rather than exactly 0 or 180.
  return std::fabs(engine::Mathf::WrapAngle(transform()->eulerAngles().y)) < 90.0f;
}

void PlayerController::OnEnable() { Register(); }

// Called on enabling and again from Start, so a hub that did not exist at the first call can still
// be found at the second.
void PlayerController::Register() {
  if (GameManager* hub = GameManager::Instance()) hub->Player = this;
}

void PlayerController::Start() {
  if (!anim) anim = GetComponentInChildren<engine::Animator>();
  autoFire = ControlsSettings::Load().autoFire;
  Register();
  if (GunManager* guns = GunManager::Instance()) {
    gunTypeID = guns->getGunID();
    SetGun(gunTypeID.Get());
    guns->ResetGunBullet();
  } else {
    engine::Log::Error("PlayerController: there is no gun manager to take the first gun from");
  }
  playerSpineHelper = GetComponentInChildren<PlayerSpineHelper>();
  playerMeleeWeapon = GetComponentInChildren<PlayerMeleeWeapon>();
  if (!playerSpineHelper)
    engine::Log::Error("PlayerController: the soldier has no PlayerSpineHelper; shots start at its feet");
  if (!playerMeleeWeapon)
    engine::Log::Error("PlayerController: the soldier has no PlayerMeleeWeapon; melee does nothing");
  // Replaces whatever value the field was loaded with, so the soldier starts at full health. The
  // default of 6000000 is exact as a float, which holds every whole number up to 16777216.
  currentHealth = static_cast<float>(health);
  CreateHealthBar();
}

void PlayerController::CreateHealthBar() {
  HealthBarEnemyNew* bar = HealthBarEnemyNew::Create();
  if (!bar) return;
  const engine::Vec3 offset{healthBarOffset.x, healthBarOffset.y, 0.0f};
  bar->transform()->SetPosition(offset);
  bar->transform()->SetRotation(engine::Quaternion::Identity());
  // Init receives the soldier's transform together with the offset; the position set above is the
  // bare offset, not yet relative to the soldier.
  bar->Init(transform(), offset);
  healthBar = bar;
}

void PlayerController::Update() {
  if (!GameManager::IsPlaying()) return;
  ReadInput();
  Walk();
  KeepHealthBarFacing();
  // Uses the length of the stick sum rather than of the step, so the value stays above zero while
  // the soldier pushes against an obstacle or a screen edge.
  if (anim) anim->SetFloat("speed", input.Length());
}

void PlayerController::ReadInput() {
  const engine::InputSystem& in = engine::InputSystem::Current();
  // The stick and the device add up unclamped: together they may pass 1 on an axis.
  input = {in.GetVirtualAxis("Horizontal") + in.GetDeviceAxis("Horizontal"),
           in.GetVirtualAxis("Vertical") + in.GetDeviceAxis("Vertical")};
  // Both requests come before Walk, so they are made with the facing the previous frame left.
  if (ShootRequested()) Shoot();
  if (in.GetButtonDown("Melee")) MeleeAttack();
}

// Without a gun reference the button counts as semi-automatic. EnemyInLine stands last in the
// condition, so it is evaluated only when the button gave no answer, auto-fire is on and a gun is
// in hand.
bool PlayerController::ShootRequested() const {
  const engine::InputSystem& in = engine::InputSystem::Current();
  const GunTypeID* gun = gunTypeID.Get();
  const bool automatic = gun && gun->shootingMethob == ShootingMethob::AutoShoot;
  const bool pressed = automatic ? in.GetButton("Shoot") : in.GetButtonDown("Shoot");
  // A semi-automatic gun fires again at its rate too: the setting stands for the finger.
  return pressed || (autoFire && weaponState == WEAPON_STATE::GUN && EnemyInLine());
}

void PlayerController::Walk() {
  // Full deflection at the default speed of 30 in a frame of 0.02 s gives a step of 0.6 units.
  finalSpeed = input * moveSpeed * engine::Time::deltaTime();
  GetLimitHorizontal();
  // Comes before the obstacle probe, so the soldier still turns towards a way that is blocked.
  KeepInsideScreen();
  // The probe follows the stick, not the clamped step: a blocked way stops both axes.
  if (engine::Physics2D::Raycast(transform()->position().xy(), input, kObstacleProbe, blockWayLayerMask)) return;
  Translate();
}

// A view from x = -6 to 6 gives limits of -5.5 and 5.5. Without a camera the last limits stay in
// force.
void PlayerController::GetLimitHorizontal() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  limitLeft = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f}).x + kScreenEdgeMargin;
  limitRight = camera->ViewportToWorldPoint({1.0f, 0.0f, 0.0f}).x - kScreenEdgeMargin;
}

void PlayerController::KeepInsideScreen() {
  const float x = transform()->position().x;
  // Only outward movement is stopped, so a soldier the camera has left beyond an edge can still
  // walk back in.
  if ((finalSpeed.x > 0.0f && x >= limitRight) || (finalSpeed.x < 0.0f && x <= limitLeft)) {
    finalSpeed.x = 0.0f;
    return;
  }
  const bool facingRight = isFacingRight();
  // With no horizontal speed neither case holds, so standing still or walking straight up or down
  // keeps the facing.
  if ((finalSpeed.x > 0.0f && !facingRight) || (finalSpeed.x < 0.0f && facingRight)) {
    const engine::Vec3 euler = transform()->eulerAngles();
    transform()->SetEulerAngles({euler.x, facingRight ? 180.0f : 0.0f, euler.z});
  }
}

void PlayerController::Translate() {
  engine::Transform* t = transform();
  t->Translate({finalSpeed.x, finalSpeed.y, 0.0f});
  const engine::Vec3 p = t->position();
  // Height is corrected after the move, whereas the sides are checked before it: with the default
  // limits a step to y = -0.5 ends at -0.8.
  if (p.y > limitAbovePos) {
    t->SetPosition({p.x, limitAbovePos, 0.0f});
  } else if (p.y < limitBelowPos) {
    t->SetPosition({p.x, limitBelowPos, 0.0f});
  }
}

// The flag follows the sign of the scale alone; the turns made in KeepInsideScreen change the yaw
// and leave it as it was.
void PlayerController::KeepHealthBarFacing() {
  if (HealthBarEnemyNew* bar = healthBar.Get()) {
    bar->SetScaleSign(engine::Mathf::Sign(transform()->localScale().x) < 0.0f);
  }
}

void PlayerController::TakeDamage(float damage, engine::Vec2 /*force*/, engine::Vec2 /*hitPoint*/,
                                  engine::GameObject* /*instigator*/, BODYPART /*bodyPart*/,
                                  const WeaponEffect* /*weaponEffect*/, WEAPON_EFFECT /*forceEffect*/) {
  currentHealth -= damage;
  UpdateHealthBar();
  ControlsSettings::Pulse(kHitPulseMilliseconds);
  // A hit that takes exactly the remaining health already counts as deadly.
  if (currentHealth <= 0.0f) {
    if (GameManager* hub = GameManager::Instance()) hub->GameOver();
    Trigger("dead");
    SoundManager::PlaySfx(soundDie);
  } else {
    Trigger("hurt");
    SoundManager::PlaySfx(soundHurt);
  }
}

void PlayerController::AddHearth(int amount) {
  // With a health of 1000, healing 100 at 950 ends at 1000, not 1050.
  currentHealth = std::min(currentHealth + static_cast<float>(amount), static_cast<float>(health));
  UpdateHealthBar();
}

void PlayerController::UpdateHealthBar() {
  HealthBarEnemyNew* bar = healthBar.Get();
  if (!bar) return;
  // Content with no health at all shows an empty bar rather than a division by zero.
  bar->UpdateValue(health > 0 ? currentHealth / static_cast<float>(health) : 0.0f);
}

void PlayerController::MeleeAttack() {
  if (weaponState == WEAPON_STATE::GUN) {
    SetMelee();
    return;
  }
  PlayerMeleeWeapon* melee = playerMeleeWeapon.Get();
  if (!melee) return;
  // A strike asked for too early is dropped, not queued.
  if (!engine::Time::HasElapsed(melee->lastAttackTime, melee->rate)) return;
  // Stamped when the strike begins, so the rate runs from strike to strike and not from the
  // delayed hit test.
  melee->lastAttackTime = engine::Time::time();
  Trigger("melee-attack");
  // The call goes by name and needs the matching entry in RegisterPlayerComponents.
  Invoke("MeleeCheckEnemy", melee->delayToSync);
}

void PlayerController::SetMelee() {
  PlayerMeleeWeapon* melee = playerMeleeWeapon.Get();
  // Without a melee weapon the gun stays in hand, so the soldier is never left with nothing.
  if (!melee) return;
  weaponState = WEAPON_STATE::MELEE;
  if (anim && melee->animatorOverride) anim->SetAnimationSet(melee->animatorOverride);
  SoundManager::PlaySfx(melee->soundSwap);
  // Fired after the animation set is exchanged, so the swap trigger reaches the melee set.
  Trigger("swap-gun");
}

// Runs after the delay, so the weapon is looked up again and the circle is tested where its centre
// is now, not where it was when the strike began.
void PlayerController::MeleeCheckEnemy() {
  const PlayerMeleeWeapon* melee = playerMeleeWeapon.Get();
  if (!melee) return;
  SoundManager::PlaySfx(melee->soundAttack);
  const engine::Transform* centre = melee->checkPoint ? melee->checkPoint.Get() : transform();
  // A zero direction and distance make the cast a standing test of the circle. It yields a single
  // hit, so a strike hurts at most one target; if that object cannot take damage, no other is
  // tried.
  const engine::RaycastHit2D hit =
      engine::Physics2D::CircleCast(centre->position().xy(), melee->radiusCheck, engine::Vec2{}, 0.0f, targetLayer);
  ICanTakeDamage* target = hit ? hit.collider->GetComponent<ICanTakeDamage>() : nullptr;
  if (!target) return;
  // The factor varies the damage and the fraction is cut off: a weapon damage of 50 with a roll of
  // 0.87 gives 43.5, dealt as 43.
  const float damage = std::trunc(engine::Random::Range(0.8f, 1.0f) * melee->damage);
  // The push always points along +x; the receiver turns it away from the instigator.
  target->TakeDamage(damage, {5.0f, 0.0f}, hit.point, gameObject());
}

void PlayerController::ThrowGrenade() {
  if (!grenade) {
    engine::Log::Error("PlayerController: ThrowGrenade without a grenade template");
    return;
  }
  // The grenade is requested switched off, which leaves room to set it up before the activation at
  // the end.
  engine::GameObject* thrown = engine::ObjectPool::Current().Spawn(*grenade.get(), std::nullopt, false);
  if (!thrown) return;
  SoundManager::PlaySfx(throwGrenadeSound);
  if (auto* charge = thrown->GetComponent<Grenade>()) charge->SetDirection(isFacingRight());
  const engine::Transform* from = throwPoint ? throwPoint.Get() : transform();
  thrown->transform()->SetPosition(from->position());
  // Switching it on is what launches it, so its direction and place come first.
  thrown->SetActive(true);
}

void PlayerController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  if (auto* pickup = other->gameObject()->GetComponent<ICanCollect>()) pickup->Collect();
}

// Without an animator the request is dropped, so damage and melee still take effect on a soldier
// that has none.
void PlayerController::Trigger(std::string_view name) {
  if (anim) anim->SetTrigger(name);
}

void PlayerController::AnimSetTrigger(const std::string& name) { Trigger(name); }

void PlayerController::AnimSetBool(const std::string& name, bool value) {
  if (anim) anim->SetBool(name, value);
}

void PlayerController::AnimSetFloat(const std::string& name, float value) {
  if (anim) anim->SetFloat(name, value);
}

void PlayerController::AnimSetSpeed(float value) {
  if (anim) anim->speed = value;
}

// Some visited values are replaced at run time: `currentHealth` in Start, the side limits in every
// walk that has a camera. `autoFire` is not visited, since Start reads it from the controls
// settings.
void PlayerController::Fields(engine::FieldVisitor& v) {
  v("anim", anim);
  v("moveSpeed", moveSpeed);
  v("limitAbovePos", limitAbovePos);
  v("limitBelowPos", limitBelowPos);
  v("limitLeft", limitLeft);
  v("limitRight", limitRight);
  v("soundHurt", soundHurt);
  v("soundDie", soundDie);
  v("blockWayLayerMask", blockWayLayerMask);
  v("health", health);
  v("healthBarOffset", healthBarOffset);
  v("currentHealth", currentHealth);
  v("grenade", grenade);
  v("throwPoint", throwPoint);
  v("weaponState", weaponState);
  v("GunState", GunState);
  v("gunTypeID", gunTypeID);
  v("targetLayer", targetLayer);
  v("throwGrenadeSound", throwGrenadeSound);
  v("healthBar", healthBar);
  v("finalSpeed", finalSpeed);
}

}  // namespace evacgame
