#include "core/hand_direction_ui.h"

#include "core/game_manager.h"
#include "core/menu_links.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"

namespace evacgame {

void HandDirectionUI::OnEnable() {
  engine::Behaviour* player = GameManager::RegisteredPlayer();
  if (!player) return;
  std::optional<float> helicopterX = MenuLinks::Current().helicopterX();
  if (!helicopterX) return;
  const float playerX = player->transform()->position().x;
  engine::SetActiveIfSet(leftHand, *helicopterX < playerX);
  engine::SetActiveIfSet(rightHand, playerX < *helicopterX);
}

void HandDirectionUI::Fields(engine::FieldVisitor& v) {
  v("leftHand", leftHand);
  v("rightHand", rightHand);
}

}  // namespace evacgame
