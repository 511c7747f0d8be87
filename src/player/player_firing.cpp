// The gun-handling half of PlayerController: taking a gun in hand, the fire gate, hitscan
// pellets with spread and damage rolls, the second volley, reload pauses, and the switch to
// the next carried gun when the one in hand runs dry.
#include <optional>

#include "frontend/sound_manager.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/pool/object_pool.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "player/player_controller.h"
#include "weapons/boost_item_ui.h"
#include "weapons/gun_manager.h"

namespace evacgame {

namespace {

constexpr float kSwapPause = 0.3f;
constexpr float kShotRange = 100.0f;

/// Takes an effect from the pool and shows it at point (depth 0), with its x-axis along
/// direction when one is given. It is placed before it is switched on, so it starts where
/// and how it should.
void ShowEffect(const engine::Template& effect, engine::Vec2 point, std::optional<engine::Vec2> direction) {
  engine::GameObject* shown = engine::ObjectPool::Current().Spawn(effect, std::nullopt, false);
  if (!shown) return;
  shown->transform()->SetPosition({point.x, point.y, 0.0f});
  if (direction) {
    const float roll = engine::AngleDegrees(*direction);
    shown->transform()->SetEulerAngles({0.0f, 0.0f, roll});
  }
  shown->SetActive(true);
}

}  // namespace

void PlayerController::SetGun(GunTypeID* gunID) {
  if (!gunID) {
    engine::Log::Error("PlayerController: SetGun needs a gun");
    return;
  }
  weaponState = WEAPON_STATE::GUN;
  // A gun without a set of its own keeps the soldier's current one rather than none.
  if (anim && gunID->animatorOverride) anim->SetAnimationSet(gunID->animatorOverride);
  gunTypeID = gunID;
  Trigger("swap-gun");
  allowShooting = false;
  if (const SoundManager* sound = SoundManager::Instance()) SoundManager::PlaySfx(sound->swapGun);
  // A swap during an earlier swap's pause restarts the pause.
  CancelInvoke("AllowShooting");
  Invoke("AllowShooting", kSwapPause);
}

void PlayerController::Shoot() {
  if (weaponState == WEAPON_STATE::MELEE) {
    if (GunManager* guns = GunManager::Instance()) {
      SetGun(guns->getGunID());
    } else {
      engine::Log::Error("PlayerController: there is no gun manager to take the gun back from");
    }
    return;
  }
  if (!CanShoot()) return;
  GunTypeID& gun = *gunTypeID;
  lastTimeShooting = engine::Time::time();
  gun.bullet(gun.bullet() - 1);
  Trigger("shoot");
  StartPellets(gun);
  EjectShell(gun);
  PlayShotSounds(gun);
  CancelInvoke("CheckBulletRemain");
  Invoke("CheckBulletRemain", gun.rate);
  if (gun.dualShot) Invoke("ShootSecondGun", gun.fireSecondGunDelay);
}

bool PlayerController::CanShoot() const {
  const GunTypeID* gun = gunTypeID.Get();
  return gun && allowShooting && gun->bullet() >= 1 && engine::Time::HasElapsed(lastTimeShooting, gun->rate) &&
         GunState == GunHandlerState::AVAILABLE;
}

// A running double-arrow boost doubles every volley.
void PlayerController::StartPellets(const GunTypeID& gun) {
  const int pellets = gun.maxBulletPerShoot * BoostItemUI::PelletFactor();
  for (int i = 0; i < pellets; ++i) StartCoroutine(FireCo());
}

void PlayerController::PlayShotSounds(const GunTypeID& gun) const {
  SoundManager::PlaySfx(gun.soundFire, gun.soundFireVolume);
  SoundManager::PlaySfx(gun.shellSound, gun.shellSoundVolume);
}

void PlayerController::EjectShell(const GunTypeID& gun) {
  if (!gun.shellFX) return;
  ShowEffect(*gun.shellFX.get(), gun.shellPoint ? gun.shellPoint->position().xy() : FirePoint(), std::nullopt);
}

engine::Vec2 PlayerController::FirePoint() const {
  return playerSpineHelper ? playerSpineHelper->GetFireWorldPoint() : transform()->position().xy();
}

engine::Vec2 PlayerController::FacingDirection() const {
  return isFacingRight() ? engine::Vec2{1.0f, 0.0f} : engine::Vec2{-1.0f, 0.0f};
}

bool PlayerController::EnemyInLine() const {
  const engine::Vec2 facing = FacingDirection();
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(FirePoint() - facing, facing, kShotRange, targetLayer);
  return hit && hit.collider->GetComponent<ICanTakeDamage>() != nullptr;
}

engine::Routine PlayerController::FireCo() {
  co_await engine::NextFrame();
  const GunTypeID* gun = gunTypeID.Get();
  if (!gun) co_return;
  const engine::Vec2 facing = FacingDirection();
  const float spread = 1.0f - gun->accuracy;
  const engine::Vec2 direction = facing + engine::Vec2{0.0f, engine::Random::Range(-spread, spread)};
  const engine::Vec2 firePoint = FirePoint();
  // From a unit behind the muzzle, so a target pressed against the barrel is hit too.
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(firePoint - facing, direction, kShotRange, targetLayer);
  if (gun->muzzleTracerFX) ShowEffect(*gun->muzzleTracerFX.get(), firePoint, direction);
  if (gun->muzzleFX) ShowEffect(*gun->muzzleFX.get(), firePoint, facing);
  if (ICanTakeDamage* target = hit ? hit.collider->GetComponent<ICanTakeDamage>() : nullptr) {
    const float roll = engine::Random::Range(static_cast<float>(gun->minPercentAffect) * 0.01f, 1.0f);
    // A poison- or freeze-arrow boost lends the shot its effect.
    target->TakeDamage(std::trunc(roll * static_cast<float>(gun->UpgradeRangeDamage())), {0.0f, 0.0f}, hit.point,
                       gameObject(), BODYPART::NONE, BoostItemUI::ShotEffect());
  }
  if (gun->reloadPerShoot) StartCoroutine(ReloadGunSub());
}

engine::Routine PlayerController::ReloadGunSub() {
  const float pause = gunTypeID ? gunTypeID->reloadTime : 0.0f;
  GunState = GunHandlerState::RELOADING;
  AnimSetBool("isReloadPerShootNeeded", true);
  co_await engine::Seconds(pause);
  GunState = GunHandlerState::AVAILABLE;
  AnimSetBool("isReloadPerShootNeeded", false);
}

void PlayerController::ShootSecondGun() {
  const GunTypeID* gun = gunTypeID.Get();
  if (!gun) return;
  StartPellets(*gun);
  PlayShotSounds(*gun);
}

void PlayerController::CheckBulletRemain() {
  if (gunTypeID && gunTypeID->bullet() > 0) return;
  if (GunManager* guns = GunManager::Instance()) guns->NextGun();
}

void PlayerController::ReloadGun() {
  const GunTypeID* gun = gunTypeID.Get();
  if (!gun) {
    engine::Log::Error("PlayerController: ReloadGun without a gun in hand");
    return;
  }
  GunState = GunHandlerState::RELOADING;
  Trigger("reload");
  AnimSetBool("reloading", true);
  Invoke("ReloadComplete", gun->reloadTime);
  SoundManager::PlaySfx(gun->reloadSound, gun->reloadSoundVolume);
}

void PlayerController::ReloadComplete() {
  lastTimeShooting = engine::Time::time();
  AnimSetBool("reloading", false);
  GunState = GunHandlerState::AVAILABLE;
}

void PlayerController::AllowShooting() { allowShooting = true; }

void PlayerController::SetAvailabeAfterSwap() {
  GunState = GunHandlerState::AVAILABLE;
  engine::Log::Info("SetAvailabeAfterSwap");
  CheckBulletRemain();
}

void PlayerController::SetState(GunHandlerState state) { GunState = state; }

}  // namespace evacgame
