#pragma once
// Invoker: delayed calls by operation name, in game time. Calls on a destroyed target are
// dropped; a due call runs in the frame's sequence step, before routines resume.
//
// Calls are kept by target, with the times they fall due in a heap: a crowd keeps one
// repeating call each (its depth order) while its strikes cancel and make calls all the
// time, and a cancel looks only at its own target's calls. Once a fight is under way none of
// this takes memory: operation names are kept once each, and a target's list stays when it
// empties, as the same pooled objects are called again and again.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/object/object.h"
#include "platform/time/clock_ticks.h"

namespace engine {

class GameClock;
class MethodRegistry;

class Invoker {
 public:
  Invoker(const GameClock& clock, const MethodRegistry& methods) : clock_(clock), methods_(methods) {}

  /// Schedules target.method after delay; repeatRate > 0 repeats it at that interval.
  void Invoke(ObjectId target, std::string_view method, float delay, float repeatRate = 0.0f);
  void Cancel(ObjectId target, std::string_view method);
  void CancelAll(ObjectId target);
  bool IsInvoking(ObjectId target, std::string_view method) const;
  bool IsInvoking(ObjectId target) const;
  /// Runs every call due by now, earliest first (ties in the order they were made).
  void RunDue();
  size_t Count() const { return count_; }

 private:
  struct Call {
    ObjectId target;
    std::string_view method;  ///< one of names_
    Ticks due = 0;
    Ticks repeat = 0;  // 0: a call that does not repeat
    uint64_t order = 0;
    bool cancelled = false;  // cancelled by an earlier call of the batch it is due in
  };
  /// When a call falls due; an entry whose call was cancelled since is passed over.
  struct Due {
    Ticks due = 0;
    uint64_t order = 0;
    ObjectId target;
  };
  struct TargetHash {
    size_t operator()(ObjectId id) const { return std::hash<uint64_t>()((uint64_t{id.index} << 32) | id.generation); }
  };

  void Add(Call call);
  template <class Match>
  void CancelWhere(ObjectId target, Match match);
  /// The kept copy of a name.
  std::string_view Name(std::string_view method);
  void PruneTargets();

  const GameClock& clock_;
  const MethodRegistry& methods_;
  std::set<std::string, std::less<>> names_;
  std::unordered_map<ObjectId, std::vector<Call>, TargetHash> calls_;  // by target, in the order made
  std::vector<Due> heap_;                                              // a min-heap by due time, then order
  size_t count_ = 0;
  size_t pruneAbove_ = 256;
  std::vector<Call> due_;  // the calls running in this frame's RunDue
  uint64_t nextOrder_ = 0;
};

}  // namespace engine
