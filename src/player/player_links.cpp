#include "player/player_links.h"

#include "platform/object/game_object.h"
#include "progress/i_can_collect.h"

namespace evacgame {

void PlayerLinks::CollectPickup(engine::GameObject& touched) {
  for (const auto& component : touched.components()) {
    if (auto* pickup = dynamic_cast<ICanCollect*>(component.get())) {
      pickup->Collect();
      return;
    }
  }
}

PlayerLinks& PlayerLinks::Current() {
  static PlayerLinks links;
  return links;
}

}  // namespace evacgame
