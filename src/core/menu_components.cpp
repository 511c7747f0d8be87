/*
 * Ties each menu class to the string that content uses for it, and chains onto it the methods that
 * can be reached by name. Delayed calls inside these classes use the same strings, so renaming one
 * here means renaming it there too.
 */
#include "core/menu_components.h"

#include "core/black_screen_ui.h"
#include "core/hand_direction_ui.h"
#include "core/menu_manager.h"
#include "core/menu_victory.h"
#include "core/moving_player_btn_ui.h"
#include "core/tutorial.h"
#include "core/ui_ui.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterMenuComponents(engine::ComponentRegistry& registry) {
  // HideHandDirection must stay in this list: ShowHandDirection schedules it through Invoke with
  // that string.
  registry.Register<MenuManager>("MenuManager")
      .Method("BeginGame", &MenuManager::BeginGame)
      .Method("Pause", &MenuManager::Pause)
      .Method("TurnSound", &MenuManager::TurnSound)
      .Method("TurnMusic", &MenuManager::TurnMusic)
      .Method("LoadHomeMenuScene", &MenuManager::LoadHomeMenuScene)
      .Method("RestarLevel", &MenuManager::RestarLevel)
      .Method("LoadNextLevel", &MenuManager::LoadNextLevel)
      .Method("ShowMissionInfor", &MenuManager::ShowMissionInfor)
      .Method("ShowTip", &MenuManager::ShowTip)
      .Method("ShowHandDirection", &MenuManager::ShowHandDirection)
      .Method("HideHandDirection", &MenuManager::HideHandDirection);
  registry.Register<Menu_Victory>("Menu_Victory");
  registry.Register<UI_UI>("UI_UI").Method("NextGun", &UI_UI::NextGun);
  registry.Register<HandDirectionUI>("HandDirectionUI");
  // Tutorial::Start schedules both methods by these names.
  registry.Register<Tutorial>("Tutorial")
      .Method("CheckArrow", &Tutorial::CheckArrow)
      .Method("ShowHint", &Tutorial::ShowHint);
  // The cast selects the Show that takes one float, as the address of an overloaded method names
  // no single function.
  registry.Register<BlackScreenUI>("BlackScreenUI")
      .Method("Show", static_cast<void (BlackScreenUI::*)(float)>(&BlackScreenUI::Show))
      .Method("Hide", &BlackScreenUI::Hide);
  registry.Register<MovingPlayerBtnUI>("MovingPlayerBtnUI");
}

}  // namespace evacgame
