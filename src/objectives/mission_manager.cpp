#include "objectives/mission_manager.h"

#include <cstdio>

#include "core/game_manager.h"
#include "core/level_wave.h"
#include "objectives/hellicopter_finish_point.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/ui/text.h"
#include "player/camera_follow.h"

namespace evacgame {

namespace {

constexpr const char* kHelicopterTemplate = "Objectives/Helicopter";
/// Where a stand-in helicopter lands: this far in from the right end of the street, on it.
constexpr float kStandInInset = 3.0f;
constexpr float kStreetY = -1.2f;

void SetTextIfSet(const engine::Ref<engine::Text>& label, std::string_view text) {
  if (engine::Text* target = label.Get()) target->SetText(text);
}

// The countdown reveals the level's helicopter; a timed level without one says so once
// rather than the countdown failing silently.
HellicopterFinishPoint* LevelHelicopter() {
  HellicopterFinishPoint* helicopter = HellicopterFinishPoint::Instance();
  if (!helicopter) engine::Log::Error("MissionManager: a timed mission but no HellicopterFinishPoint in the level");
  return helicopter;
}

void HideHelicopter() {
  if (HellicopterFinishPoint* helicopter = LevelHelicopter()) helicopter->Hide();
}

void ShowHelicopter() {
  if (HellicopterFinishPoint* helicopter = LevelHelicopter()) helicopter->Show();
}

}  // namespace

std::string MissionManager::FormatSeconds(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(seconds));
  return text;
}

void MissionManager::Start() {
  // Without a level the loader has already said which one is missing; the labels stay.
  LevelWave* level = LevelWave::Instance();
  if (!level) return;
  currentMission = level->CurrentMission();
  if (!HellicopterFinishPoint::Instance()) PlaceStandInHelicopter();
  if (currentMission.showHelicopter == SHOW_HELICOPTER::Timer) {
    StartCoroutine(Countdown(currentMission.timer));
  } else {
    engine::SetActiveIfSet(TimerObj, false);
  }
  ShowLine();
}

// Every level is won at a helicopter, so one whose content has none would never end but
// by losing: it gets the game's own at the far end of the street, and the log says so.
void MissionManager::PlaceStandInHelicopter() {
  const CameraFollow* camera = CameraFollow::Instance();
  const float x = camera ? camera->limitRight - kStandInInset : 0.0f;
  engine::Log::Error(
      LevelWave::LogName() +
      " has no helicopter (HellicopterFinishPoint); the game's own waits at the right end of the street");
  if (auto source = engine::Content::Current().resources().LoadTemplate(kHelicopterTemplate)) {
    engine::Instantiate(source.get(), {x, kStreetY, 0.0f});
  }
}

void MissionManager::ShowLine() {
  const std::string_view line = MissionLine(currentMission.missionType);
  if (line.empty()) {
    engine::Log::Error(LevelWave::LogName() + ": mission type " +
                       std::to_string(static_cast<int>(currentMission.missionType)) +
                       " is none of 0 to 3; the mission labels keep their text");
    return;
  }
  SetTextIfSet(missionTxt, line);
  SetTextIfSet(missionInformation, line);
}

void MissionManager::ShowSeconds(float t) { SetTextIfSet(timerTxt, FormatSeconds(t)); }

engine::Routine MissionManager::Countdown(float t) {
  HideHelicopter();
  ShowSeconds(t);
  while (t > 0.0f) {
    while (!GameManager::IsPlaying()) co_await engine::NextFrame();
    co_await engine::Seconds(1.0f);
    t -= 1.0f;
    ShowSeconds(t);
  }
  ShowHelicopter();
}

void MissionManager::Fields(engine::FieldVisitor& v) {
  v("missionTxt", missionTxt);
  v("missionInformation", missionInformation);
  v("timerTxt", timerTxt);
  v("TimerObj", TimerObj);
}

}  // namespace evacgame
