/*
 * Holds the one shared set of links, built on first use.
 */
#include "core/hub_links.h"

namespace evacgame {

HubLinks& HubLinks::Current() {
  static HubLinks links;
  return links;
}

}  // namespace evacgame
