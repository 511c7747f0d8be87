#include "player/player_links.h"

namespace evacgame {

PlayerLinks& PlayerLinks::Current() {
  static PlayerLinks links;
  return links;
}

}  // namespace evacgame
