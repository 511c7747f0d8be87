/*
 * Passes a lesson's settings to the visitor by name, its enemy wave included as a nested value.
 */
#include "frontend/tutorial_step.h"

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"

namespace evacgame {

void TutorialStep::Fields(engine::FieldVisitor& v) {
  v("action", action);
  v("hint", hint);
  v("keys", keys);
  v("pointer", pointer);
  v("enemyWave", enemyWave);
}

}  // namespace evacgame
