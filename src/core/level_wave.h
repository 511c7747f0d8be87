#pragma once
// LevelWave: the mark of a level's content object, and the holder of its mission.
#include <string>

#include "objectives/mission.h"
#include "platform/object/behaviour.h"

namespace evacgame {

class LevelWave : public engine::Behaviour {
 public:
  /// The current level's holder; nullptr when no level is in the scene.
  static LevelWave* Instance();
  /// How log lines name the current level: its name ("Level 3"), or "The level" without one.
  static std::string LogName();

  Mission mission;                 ///< what the level asks and when its helicopter comes
  std::string missionInformation;  ///< free text kept with the level content

  Mission CurrentMission() const { return mission; }

  void Awake() override;
  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
