#pragma once
// Mission: what a level tells the player to do, and whether its helicopter waits from the
// start or comes in after a countdown. Level content writes it as a record of LevelWave.
#include <cstdint>
#include <string_view>

namespace engine {
class FieldVisitor;
}

namespace evacgame {

enum class MISSION_TYPE : int32_t { Normal = 0, Survior = 1, DefenseFence = 2, ProtectMan = 3 };

enum class SHOW_HELICOPTER : int32_t { OnStart = 0, Timer = 1 };

struct Mission {
  MISSION_TYPE missionType = MISSION_TYPE::Normal;
  SHOW_HELICOPTER showHelicopter = SHOW_HELICOPTER::OnStart;
  float timer = 180.0f;  ///< seconds of the countdown, used with Timer

  void Fields(engine::FieldVisitor& v);
};

/// The line shown for the type; empty for a value no type has.
std::string_view MissionLine(MISSION_TYPE type);

}  // namespace evacgame
