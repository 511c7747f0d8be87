/*
 * Passes a mission's three values to the field visitor and maps its type to the player's line; the
 * lines are string literals, so the returned views stay valid.
 */
#include "objectives/mission.h"

#include "platform/content/field_visitor.h"

namespace evacgame {

void Mission::Fields(engine::FieldVisitor& v) {
  v("missionType", missionType);
  v("showHelicopter", showHelicopter);
  v("timer", timer);
}

std::string_view MissionLine(MISSION_TYPE type) {
  switch (type) {
    case MISSION_TYPE::Normal:
      return "接近直升机！";
    case MISSION_TYPE::Survior:
      return "坚持住，战斗！";
    case MISSION_TYPE::DefenseFence:
      return "防守栅栏！";
    case MISSION_TYPE::ProtectMan:
      return "拯救这个女孩";
  }
  return {};
}

}  // namespace evacgame
