#pragma once
// Turns the trigger overlaps seen by each step into enter / stay / exit events by comparing
// them with the pairs of the step before.
#include <cstdint>
#include <vector>

#include "platform/physics/physics_types.h"

namespace engine {

/// Two overlapping shapes, the older first (serials count shape creations).
struct TriggerPair {
  uint64_t serialA = 0;
  uint64_t serialB = 0;
  ShapeId shapeA;
  ShapeId shapeB;
  uint64_t userDataA = 0;
  uint64_t userDataB = 0;
};

class TriggerTracker {
 public:
  /// Takes this step's pairs (any order, each once; the vector is left in an unspecified
  /// state) and replaces the events with the changes since the last update, ordered by
  /// pair.
  void Update(std::vector<TriggerPair>& pairs);
  const std::vector<TriggerEvent>& Events() const { return events_; }

 private:
  void Emit(TriggerEventKind kind, const TriggerPair& pair);

  std::vector<TriggerPair> current_;
  std::vector<TriggerEvent> events_;
};

}  // namespace engine
