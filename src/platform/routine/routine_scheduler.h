#pragma once
// RoutineScheduler: keeps the started routines of the engine and resumes them when their
// wait is over. Entries are checked handles: stopping or ending one never leaves a
// dangling coroutine frame.
#include <cstdint>
#include <vector>

#include "platform/object/object.h"
#include "platform/routine/routine.h"

namespace engine {

class GameClock;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const GameClock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Registers the routine under its owner and runs it to its first wait.
  RoutineHandle Start(ObjectId owner, Routine routine);
  /// Runs a child routine for a parent that waits on it; false when it ended at once.
  bool StartChild(Routine::Handle child, Routine::Handle parent);
  void Stop(RoutineHandle handle);
  void StopAll(const Object* owner);
  bool IsRunning(uint32_t id) const;

  /// Frame step: resumes routines waiting on a frame, on time or on a predicate.
  void ResumeFrameWaits();
  /// End of frame: resumes routines waiting for it.
  void ResumeEndOfFrame();
  size_t Count() const;

  static RoutineScheduler& Current();

 private:
  struct Entry {
    uint32_t id = 0;
    Routine::Handle handle;
    ObjectId owner;
    uint32_t parent = 0;  // the routine awaiting this one as its child, if any
    bool stopped = false;
    bool running = false;
  };

  Entry* FindEntry(uint32_t id);
  const Entry* FindEntry(uint32_t id) const;
  void Resume(uint32_t id);
  void Finish(uint32_t id);
  void StopEntry(Entry& entry);
  bool OwnerGone(const Entry& entry) const;
  bool IsDue(const RoutineWait& wait) const;
  void Walk(bool endOfFrame);
  void Anchor(RoutineWait& wait) const;
  void Compact();
  template <class Match>
  void StopWhere(Match match);

  const GameClock& clock_;
  std::vector<Entry> entries_;
  uint32_t nextId_ = 1;
  int walking_ = 0;
};

}  // namespace engine
