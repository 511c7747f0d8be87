#include "progress/hearth_item.h"

#include "core/game_manager.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "progress/pickup_links.h"

namespace evacgame {

void HearthItem::Collect() {
  if (!LiesInLevel(*gameObject())) return;
  if (engine::Behaviour* player = GameManager::RegisteredPlayer()) {
    PickupLinks::Current().addHearth(*player, amount);
  } else {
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
