#pragma once
// MissionManager: part of the level's interface. When the level starts it writes the
// mission line on the mission panel and the play display and, for a timed mission, keeps
// the helicopter away until its countdown, counted only in play, has run out.
#include <string>

#include "objectives/mission.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class MissionManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> missionTxt;          ///< the line on the play display
  engine::Ref<engine::Text> missionInformation;  ///< the line on the mission panel
  engine::Ref<engine::Text> timerTxt;            ///< remaining seconds
  engine::Ref<engine::GameObject> TimerObj;      ///< the countdown display

  /// How the countdown label writes its seconds: 180, 30.5, -0.5.
  static std::string FormatSeconds(float seconds);

  void Start() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine Countdown(float t);
  void ShowSeconds(float t);
  void ShowLine();
  void PlaceStandInHelicopter();

  Mission currentMission;
};

}  // namespace evacgame
