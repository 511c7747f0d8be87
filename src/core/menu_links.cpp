#include "core/menu_links.h"

namespace evacgame {

MenuLinks& MenuLinks::Current() {
  static MenuLinks links;
  return links;
}

}  // namespace evacgame
