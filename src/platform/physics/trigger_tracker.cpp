#include "platform/physics/trigger_tracker.h"

#include <algorithm>

namespace engine {
namespace {

bool Before(const TriggerPair& a, const TriggerPair& b) {
  return a.serialA < b.serialA || (a.serialA == b.serialA && a.serialB < b.serialB);
}

}  // namespace

void TriggerTracker::Update(std::vector<TriggerPair>& pairs) {
  std::sort(pairs.begin(), pairs.end(), Before);
  events_.clear();
  size_t i = 0;
  size_t j = 0;
  while (i < current_.size() || j < pairs.size()) {
    if (j == pairs.size() || (i < current_.size() && Before(current_[i], pairs[j]))) {
      Emit(TriggerEventKind::Exit, current_[i++]);
    } else if (i == current_.size() || Before(pairs[j], current_[i])) {
      Emit(TriggerEventKind::Enter, pairs[j++]);
    } else {
      Emit(TriggerEventKind::Stay, pairs[j++]);
      ++i;
    }
  }
  current_.swap(pairs);
}

void TriggerTracker::Emit(TriggerEventKind kind, const TriggerPair& pair) {
  events_.push_back({kind, pair.shapeA, pair.shapeB, pair.userDataA, pair.userDataB});
}

}  // namespace engine
