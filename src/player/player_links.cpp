/*
 * Forwards a touched object to its own collect code and holds the one replaceable set of links,
 * built on first use.
 */
#include "player/player_links.h"

#include "platform/object/game_object.h"
#include "progress/i_can_collect.h"

namespace evacgame {

void PlayerLinks::CollectPickup(engine::GameObject& touched) {
  if (auto* pickup = touched.GetComponent<ICanCollect>()) pickup->Collect();
}

PlayerLinks& PlayerLinks::Current() {
  static PlayerLinks links;
  return links;
}

}  // namespace evacgame
