/*
 * Fills the registry with four component types and, for PlayerController, a table from operation
 * names to member functions. The strings are a contract: MeleeAttack schedules MeleeCheckEnemy
 * through Invoke by its name, so an entry renamed here has to be renamed at its callers too.
 */
#include "player/player_components.h"

#include "platform/content/component_registry.h"
#include "player/player_controller.h"
#include "player/player_melee_weapon.h"
#include "player/player_showpoint.h"
#include "player/player_spine_helper.h"

namespace evacgame {

// The two coroutines, FireCo and ReloadGunSub, have no entry in the table either.
void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
  // AnimSetBool and AnimSetFloat take two arguments, which a call by name cannot carry.
  registry.Register<PlayerController>("PlayerController")
      .Method("AddHearth", &PlayerController::AddHearth)
      .Method("MeleeAttack", &PlayerController::MeleeAttack)
      .Method("SetMelee", &PlayerController::SetMelee)
      .Method("MeleeCheckEnemy", &PlayerController::MeleeCheckEnemy)
      .Method("ThrowGrenade", &PlayerController::ThrowGrenade)
      .Method("GetLimitHorizontal", &PlayerController::GetLimitHorizontal)
      .Method("SetGun", &PlayerController::SetGun)
      .Method("Shoot", &PlayerController::Shoot)
      .Method("ShootSecondGun", &PlayerController::ShootSecondGun)
      .Method("CheckBulletRemain", &PlayerController::CheckBulletRemain)
      .Method("ReloadGun", &PlayerController::ReloadGun)
      .Method("ReloadComplete", &PlayerController::ReloadComplete)
      .Method("AllowShooting", &PlayerController::AllowShooting)
      .Method("SetAvailabeAfterSwap", &PlayerController::SetAvailabeAfterSwap)
      .Method("SetState", &PlayerController::SetState)
      .Method("AnimSetTrigger", &PlayerController::AnimSetTrigger)
      .Method("AnimSetSpeed", &PlayerController::AnimSetSpeed);
  // These three are registered as types alone: PlayerController finds the melee weapon and the
  // spine helper among its children and uses them through typed references.
  registry.Register<PlayerMeleeWeapon>("PlayerMeleeWeapon");
  registry.Register<PlayerSpineHelper>("PlayerSpineHelper");
  registry.Register<PlayerShowpoint>("PlayerShowpoint");
}

}  // namespace evacgame
