#pragma once
// Turns the trigger pairs seen by each step into enter / stay / exit events by comparing
// them with the pairs of the step before.
#include <cstdint>
#include <vector>

#include "platform/physics/physics_space.h"

namespace engine {

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerEvent {
  TriggerPhase phase = TriggerPhase::Enter;
  ShapePair pair;
};

class TriggerTracker {
 public:
  /// Takes this step's pairs (any order, each once; the vector is reused and comes back
  /// holding the step before's) and replaces the events with the changes since the last
  /// update, ordered by the pairs' serials.
  void Update(std::vector<ShapePair>& pairs);
  const std::vector<TriggerEvent>& Events() const { return events_; }

  /// Forgets every current pair of the shape with that serial, moving them to `removed`:
  /// their exits are the caller's to deliver.
  void Forget(uint64_t serial, std::vector<ShapePair>& removed);

 private:
  std::vector<ShapePair> current_;
  std::vector<TriggerEvent> events_;
};

}  // namespace engine
