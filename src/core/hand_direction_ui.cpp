#include "core/hand_direction_ui.h"

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"

namespace evacgame {

void HandDirectionUI::Fields(engine::FieldVisitor& v) {
  v("leftHand", leftHand);
  v("rightHand", rightHand);
}

}  // namespace evacgame
