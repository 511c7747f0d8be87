/*
 * Remembers the gun on trial and a one-time request to reopen its shop card.
 */
#include "progress/range_trial.h"

namespace evacgame {

void RangeTrial::Begin(const std::string& id, const std::string& name) {
  gunID = id;
  gunName = name;
  homePanels.clear();
  // Drops a request left unread by an earlier trial.
  returning = false;
}

void RangeTrial::ReturnToShop() { returning = true; }

std::string RangeTrial::TakeReturn() {
  if (!returning) return "";
  returning = false;
  return gunID;
}

}  // namespace evacgame
