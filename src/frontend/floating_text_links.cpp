#include "frontend/floating_text_links.h"

namespace evacgame {

FloatingTextLinks& FloatingTextLinks::Current() {
  static FloatingTextLinks links;
  return links;
}

}  // namespace evacgame
