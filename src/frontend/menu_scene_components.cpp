/*
 * Binds the menu scene's component types, and the operations callable on them, to string names in
 * the registry it is given. Content refers to these strings, so a C++ rename can leave them alone,
 * while changing a string breaks the content that uses it.
 */
#include "frontend/menu_scene_components.h"

#include <string>

#include "frontend/back.h"
#include "frontend/level.h"
#include "frontend/main_menu_home_scene.h"
#include "frontend/map_controller_ui.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterMenuSceneComponents(engine::ComponentRegistry& registry) {
  using Home = MainMenuHomeScene;
  // LoadScene has two overloads, so each cast selects one, and they need separate names: LoadScene
  // takes no argument and LoadSceneNamed takes the scene's name.
  registry.Register<Home>("MainMenuHomeScene")
      .Method("OpenShop", &Home::OpenShop)
      .Method("OpenMap", &Home::OpenMap)
      .Method("Setting", &Home::Setting)
      .Method("OpenExitGame", &Home::OpenExitGame)
      .Method("QuitGame", &Home::QuitGame)
      .Method("ExitGame", &Home::ExitGame)
      .Method("ShowChooseWeapon", &Home::ShowChooseWeapon)
      .Method("OpenMenuScene", &Home::OpenMenuScene)
      .Method("LoadScene", static_cast<void (Home::*)()>(&Home::LoadScene))
      .Method("LoadSceneNamed", static_cast<void (Home::*)(const std::string&)>(&Home::LoadScene))
      .Method("Facebook", &Home::Facebook)
      .Method("Twitter", &Home::Twitter)
      .Method("TurnSound", &Home::TurnSound)
      .Method("TurnMusic", &Home::TurnMusic)
      .Method("Tutorial", &Home::Tutorial)
      .Method("ShowTip", &Home::ShowTip)
      .Method("ResetData", &Home::ResetData)
      .Method("SetMaxCoin", &Home::SetMaxCoin)
      .Method("UnlockAll", &Home::UnlockAll);
  // CurrentPage and PositionX have no entry here, so they can be reached from C++ only.
  registry.Register<MapControllerUI>("MapControllerUI")
      .Method("Next", &MapControllerUI::Next)
      .Method("Pre", &MapControllerUI::Pre)
      .Method("SetCurrentWorld", &MapControllerUI::SetCurrentWorld)
      .Method("SetMapPosition", &MapControllerUI::SetMapPosition)
      .Method("UnlockAllLevels", &MapControllerUI::UnlockAllLevels);
  registry.Register<Level>("Level").Method("Play", &Level::Play);
  // Registered as a type alone, with no operation to call by name.
  registry.Register<Back>("Back");
}

}  // namespace evacgame
