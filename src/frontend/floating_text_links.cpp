/*
 * Finds the parent for floating texts through a replaceable function, kept in one shared instance
 * built on first use.
 */
#include "frontend/floating_text_links.h"

#include "core/menu_manager.h"

namespace evacgame {

engine::Transform* FloatingTextLinks::InLevelMenu() {
  MenuManager* menu = MenuManager::Instance();
  return menu ? menu->transform() : nullptr;
}

FloatingTextLinks& FloatingTextLinks::Current() {
  static FloatingTextLinks links;
  return links;
}

}  // namespace evacgame
