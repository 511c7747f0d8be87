#include "progress/pickup_links.h"

namespace evacgame {

PickupLinks& PickupLinks::Current() {
  static PickupLinks links;
  return links;
}

}  // namespace evacgame
