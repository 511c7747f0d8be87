/*
 * Turns the first touch of a health pack into a heal, a sound and its removal.
 */
#include "progress/hearth_item.h"

#include "core/game_manager.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "player/player_controller.h"

namespace evacgame {

void HearthItem::Collect() {
  if (!LiesInLevel(*gameObject())) return;
  if (PlayerController* soldier = GameManager::RegisteredSoldier()) {
    soldier->AddHearth(amount);
  } else {
    // Only the heal is skipped here; the pack still plays its sound and goes.
    engine::Log::Error("HearthItem.Collect: no registered player to heal");
  }
  SoundManager::PlaySfx(sound);
  engine::Destroy(gameObject());
}

void HearthItem::Fields(engine::FieldVisitor& v) {
  v("amount", amount);
  v("sound", sound);
}

}  // namespace evacgame
