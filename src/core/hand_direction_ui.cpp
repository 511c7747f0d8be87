/*
 * Picks which hand to show by comparing world x positions at the moment the object is enabled, so
 * a later move changes nothing until the next enable.
 */
#include "core/hand_direction_ui.h"

#include "core/game_manager.h"
#include "objectives/hellicopter_finish_point.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"

namespace evacgame {

void HandDirectionUI::OnEnable() {
  const HellicopterFinishPoint* helicopter = HellicopterFinishPoint::Instance();
  const engine::Behaviour* soldier = GameManager::RegisteredPlayer();
  if (!GameManager::Instance() || !helicopter || !soldier) return;
  const float heliX = helicopter->transform()->position().x;
  const float soldierX = soldier->transform()->position().x;
  // Both tests are strict: soldier at 5 and helicopter at 12 shows only the right hand, and equal
  // x hides both.
  engine::SetActiveIfSet(leftHand, heliX < soldierX);
  engine::SetActiveIfSet(rightHand, soldierX < heliX);
}

void HandDirectionUI::Fields(engine::FieldVisitor& v) {
  v("leftHand", leftHand);
  v("rightHand", rightHand);
}

}  // namespace evacgame
