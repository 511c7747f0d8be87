#include "weapons/gun_links.h"

namespace evacgame {

GunLinks& GunLinks::Current() {
  static GunLinks links;
  return links;
}

}  // namespace evacgame
