/*
 * Keeps the current level reachable from anywhere through one static reference, which the level's
 * content sets as it wakes.
 */
#include "core/level_wave.h"

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"

namespace evacgame {

namespace {
engine::Ref<LevelWave> instance;
}  // namespace

LevelWave* LevelWave::Instance() { return instance.Get(); }

std::string LevelWave::LogName() {
  const LevelWave* level = Instance();
  return level ? level->name() : "The level";
}

// The latest holder to wake replaces any earlier one.
void LevelWave::Awake() { instance = this; }

void LevelWave::Fields(engine::FieldVisitor& v) {
  v("mission", mission);
  v("missionInformation", missionInformation);
}

}  // namespace evacgame
