#include "platform/routine/routine_scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/time/game_clock.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

RoutineScheduler& RoutineScheduler::Current() { return Engine::Current().routines(); }

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  uint32_t id = nextId_++;
  entries_.push_back({id, handle, owner, 0, false, false});
  Resume(id);
  return {IsRunning(id) ? id : 0};
}

bool RoutineScheduler::StartChild(Routine::Handle child, Routine::Handle parent) {
  if (!child) return false;
  ObjectId owner;
  uint32_t parentId = 0;
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.handle == parent; });
  if (it != entries_.end()) {
    // A parent that stopped itself goes no further: its child never runs, and the parent
    // suspends so that Resume can end it.
    if (it->stopped) {
      child.destroy();
      return true;
    }
    owner = it->owner;
    parentId = it->id;
  }
  uint32_t id = nextId_++;
  entries_.push_back({id, child, owner, parentId, false, false});
  // A child that ends during its first run leaves the parent to go on without suspending.
  Resume(id);
  if (!IsRunning(id)) return false;
  RoutineWait& wait = parent.promise().wait;
  wait = {};
  wait.kind = RoutineWait::Kind::Child;
  wait.child = id;
  return true;
}

// Entries join at the end with rising ids and leave keeping their order, so they stay
// sorted by id: a search finds one without an index to keep (and to allocate for).
RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint32_t id) {
  return const_cast<Entry*>(std::as_const(*this).FindEntry(id));
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint32_t id) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, uint32_t v) { return e.id < v; });
  return it != entries_.end() && it->id == id ? &*it : nullptr;
}

bool RoutineScheduler::IsRunning(uint32_t id) const {
  const Entry* entry = FindEntry(id);
  return entry && !entry->stopped;
}

void RoutineScheduler::Anchor(RoutineWait& wait) const {
  if (wait.anchored) return;
  wait.anchored = true;
  if (wait.kind == RoutineWait::Kind::GameTime) wait.until += clock_.gameTicks();
  if (wait.kind == RoutineWait::Kind::RealTime) wait.until += clock_.unscaledTicks();
  wait.frame = clock_.frameCount();
}

bool RoutineScheduler::OwnerGone(const Entry& entry) const {
  return !entry.owner.IsNone() && !Object::Find(entry.owner);
}

void RoutineScheduler::Resume(uint32_t id) {
  Entry* entry = FindEntry(id);
  if (!entry || entry->stopped || entry->running) return;
  // An owner can go without stopping a routine it started late (from OnDestroy); its code
  // would run on freed memory, so it ends unresumed.
  if (OwnerGone(*entry)) return Finish(id);
  Routine::Handle handle = entry->handle;
  handle.promise().wait = {};
  entry->running = true;
  ++walking_;
  handle.resume();
  --walking_;
  entry = FindEntry(id);  // the vector may have grown while it ran
  if (!entry) return;     // a running entry is never compacted; this only calms the compiler
  entry->running = false;
  if (entry->stopped || handle.done()) {
    Finish(id);
    return;
  }
  Anchor(handle.promise().wait);
}

void RoutineScheduler::Finish(uint32_t id) {
  Entry* entry = FindEntry(id);
  if (!entry) return;
  StopEntry(*entry);
  ++walking_;  // entries stay in place while children stop and parents resume
  // A child lives only for the parent awaiting it (and may hold references into the
  // parent's frame): it ends with the parent.
  StopWhere([id](const Entry& other) { return other.parent == id; });
  // A parent waiting on this routine goes on in the same step.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& other = entries_[i];
    if (other.stopped || other.running || !other.handle) continue;
    const RoutineWait& wait = other.handle.promise().wait;
    if (wait.kind == RoutineWait::Kind::Child && wait.child == id) Resume(other.id);
  }
  --walking_;
  Compact();
}

void RoutineScheduler::StopEntry(Entry& entry) {
  entry.stopped = true;
  if (entry.running) return;  // destroyed by Resume once the routine is back at a wait
  if (entry.handle) entry.handle.destroy();
  entry.handle = {};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  Entry* entry = FindEntry(handle.id);
  if (!entry || entry->stopped) return;
  if (entry->running) {
    entry->stopped = true;
    return;
  }
  Finish(handle.id);
}

void RoutineScheduler::StopAll(const Object* owner) {
  if (!owner) return;
  ObjectId id = owner->Id();
  ++walking_;
  StopWhere([id](const Entry& entry) { return entry.owner == id; });
  --walking_;
  Compact();
}

// Stops the routines that match as they are now, not those started while stopping them. The
// caller holds walking_ up, so entries only join at the end meanwhile: indexes stay good.
template <class Match>
void RoutineScheduler::StopWhere(Match match) {
  const uint32_t startedBefore = nextId_;
  for (size_t i = 0; i < entries_.size() && entries_[i].id < startedBefore; ++i) {
    if (!entries_[i].stopped && match(entries_[i])) Stop({entries_[i].id});
  }
}

bool RoutineScheduler::IsDue(const RoutineWait& wait) const {
  switch (wait.kind) {
    case RoutineWait::Kind::None:
      return true;
    case RoutineWait::Kind::NextFrame:
      return clock_.frameCount() > wait.frame;
    case RoutineWait::Kind::GameTime:
      return clock_.gameTicks() >= wait.until && clock_.frameCount() > wait.frame;
    case RoutineWait::Kind::RealTime:
      return clock_.unscaledTicks() >= wait.until && clock_.frameCount() > wait.frame;
    case RoutineWait::Kind::Until:
      return wait.predicate && wait.predicate();
    case RoutineWait::Kind::EndOfFrame:
      return false;
    case RoutineWait::Kind::Child:
      return !IsRunning(wait.child);
  }
  return false;
}

void RoutineScheduler::ResumeFrameWaits() { Walk(false); }
void RoutineScheduler::ResumeEndOfFrame() { Walk(true); }

void RoutineScheduler::Walk(bool endOfFrame) {
  ++walking_;
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry& entry = entries_[i];
    if (entry.stopped || entry.running || !entry.handle) continue;
    // Copied first: an Until predicate may start routines, which moves the entries.
    uint32_t id = entry.id;
    const RoutineWait& wait = entry.handle.promise().wait;
    // A gone owner is checked before the wait, whose predicate may read the owner too.
    bool due = OwnerGone(entry) || (endOfFrame ? wait.kind == RoutineWait::Kind::EndOfFrame : IsDue(wait));
    if (due) Resume(id);
  }
  --walking_;
  Compact();
}

void RoutineScheduler::Compact() {
  if (walking_ > 0) return;
  auto done = [](const Entry& e) { return e.stopped && !e.running; };
  for (Entry& entry : entries_) {
    if (done(entry) && entry.handle) {
      entry.handle.destroy();
      entry.handle = {};
    }
  }
  std::erase_if(entries_, done);
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace engine
