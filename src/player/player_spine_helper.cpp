#include "player/player_spine_helper.h"

#include "platform/content/field_visitor.h"

namespace evacgame {

engine::Vec2 PlayerSpineHelper::GetFireWorldPoint() const {
  const engine::Transform* point = firePointObj.Get();
  return (point ? point : transform())->position().xy();
}

void PlayerSpineHelper::Fields(engine::FieldVisitor& v) { v("firePointObj", firePointObj); }

}  // namespace evacgame
