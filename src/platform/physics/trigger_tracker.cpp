/*
 * Compares two sorted pair lists in one merge pass, so each step's events come out in serial
 * order.
 */
#include "platform/physics/trigger_tracker.h"

#include <algorithm>

namespace engine {
namespace {

bool Before(const ShapePair& a, const ShapePair& b) {
  return a.serialA < b.serialA || (a.serialA == b.serialA && a.serialB < b.serialB);
}

}  // namespace

void TriggerTracker::Update(std::vector<ShapePair>& pairs) {
  std::sort(pairs.begin(), pairs.end(), Before);
  events_.clear();
  size_t i = 0;
  size_t j = 0;
  // With (1,2), (1,4) before and (1,2), (1,3) now, this gives Stay, Enter for (1,3), then Exit for
  // (1,4).
  while (i < current_.size() || j < pairs.size()) {
    if (j == pairs.size() || (i < current_.size() && Before(current_[i], pairs[j]))) {
      events_.push_back({TriggerPhase::Exit, current_[i++]});
    } else if (i == current_.size() || Before(pairs[j], current_[i])) {
      events_.push_back({TriggerPhase::Enter, pairs[j++]});
    } else {
      events_.push_back({TriggerPhase::Stay, pairs[j++]});
      ++i;
    }
  }
  // The sorted list becomes the next merge's left side; Forget's erase keeps that order.
  current_.swap(pairs);
}

void TriggerTracker::Forget(uint64_t serial, std::vector<ShapePair>& removed) {
  std::erase_if(current_, [&](const ShapePair& pair) {
    if (pair.serialA != serial && pair.serialB != serial) return false;
    removed.push_back(pair);
    return true;
  });
}

}  // namespace engine
