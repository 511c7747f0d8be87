/*
 * Connects the game's code to the engine: it makes the component types known to the registry and
 * passes a level chosen at launch to the game. GameSession calls both functions from its
 * constructor, before it loads a scene, and calls ApplyLaunchOptions again when it starts a level
 * directly. The registry belongs to the session's content, while the level goes into a static that
 * outlives the session.
 */
#include "app/session/game_setup.h"

#include "core/character.h"
#include "core/game_manager.h"
#include "core/game_mode.h"
#include "core/level_backdrop.h"
#include "core/level_manager.h"
#include "core/level_wave.h"
#include "core/menu_components.h"
#include "core/test_finish_level_btn.h"
#include "enemies/barrel_components.h"
#include "enemies/enemy_attack_components.h"
#include "enemies/enemy_components.h"
#include "enemies/health_bar_components.h"
#include "frontend/controls_components.h"
#include "frontend/flash_components.h"
#include "frontend/menu_scene_components.h"
#include "frontend/small_components.h"
#include "frontend/sound_manager.h"
#include "frontend/text_components.h"
#include "frontend/tutorial_components.h"
#include "objectives/fortress_components.h"
#include "objectives/mission_components.h"
#include "objectives/wave_components.h"
#include "platform/content/component_registry.h"
#include "player/camera_components.h"
#include "player/controller_components.h"
#include "player/player_components.h"
#include "progress/global_value.h"
#include "progress/pickup_components.h"
#include "progress/range_components.h"
#include "progress/shop_components.h"
#include "sdk/sdk_components.h"
#include "weapons/gun_components.h"
#include "weapons/projectile_components.h"
#include "weapons/support_weapon_components.h"
#include "weapons/zone_components.h"

namespace evacgame {

// Grouped types come in through their group's function, and the rest are registered directly at
// the end. A new component type has to be added in one of these places, or the registry does not
// know its name.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  Tarn::RegisterSdkComponents(registry);
  RegisterGunComponents(registry);
  RegisterFloatingTextComponents(registry);
  RegisterHealthBarComponents(registry);
  RegisterCameraComponents(registry);
  RegisterProjectileComponents(registry);
  RegisterSupportWeaponComponents(registry);
  RegisterMenuComponents(registry);
  RegisterControllerComponents(registry);
  RegisterPlayerComponents(registry);
  RegisterPickupComponents(registry);
  RegisterBarrelComponents(registry);
  RegisterEnemyComponents(registry);
  RegisterEnemyAttackComponents(registry);
  RegisterSmallComponents(registry);
  RegisterFlashComponents(registry);
  RegisterMenuSceneComponents(registry);
  RegisterShopComponents(registry);
  RegisterRangeComponents(registry);
  RegisterFortressComponents(registry);
  RegisterMissionComponents(registry);
  RegisterWaveComponents(registry);
  RegisterZoneComponents(registry);
  RegisterTutorialComponents(registry);
  RegisterControlsComponents(registry);
  // The string is the name the registry is given, separate from the C++ name, so renaming the
  // class or a method in code leaves the string as it is. Each chained Method call pairs such a
  // name with a member function.
  registry.Register<GameManager>("GameManager")
      .Method("StartGame", &GameManager::StartGame)
      .Method("Gamepause", &GameManager::Gamepause)
      .Method("UnPause", &GameManager::UnPause)
      .Method("Victory", &GameManager::Victory)
      .Method("GameOver", &GameManager::GameOver)
      .Method("UnlockNextLevel", &GameManager::UnlockNextLevel);
  // No methods are given for this type and the three after it, so just the types themselves become
  // known by name.
  registry.Register<Character>("Character");
  registry.Register<LevelManager>("LevelManager");
  registry.Register<LevelWave>("LevelWave");
  registry.Register<LevelBackdrop>("LevelBackdrop");
  registry.Register<GameMode>("GameMode").Method("ResetDATA", &GameMode::ResetDATA);
  registry.Register<TestFinishLevelBtn>("TestFinishLevelBtn").Method("FinishLevel", &TestFinishLevelBtn::FinishLevel);
  registry.Register<SoundManager>("SoundManager")
      .Method("ClickBut", &SoundManager::ClickBut)
      .Method("PauseMusic", &SoundManager::PauseMusic);
}

void ApplyLaunchOptions(const LaunchOptions& options) {
  // Without a level, levelPlaying keeps its value; with level 3 it becomes 3 and stays so until
  // something else writes it.
  if (options.level) GlobalValue::levelPlaying = *options.level;
}

}  // namespace evacgame
