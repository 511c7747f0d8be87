/*
 * Supplies the frame memory, ownership and wait requests behind coroutine routines. Frames are
 * taken from and given back to a pool of the current thread, or the heap once that pool is gone.
 * The wait functions only describe a wait: co_await moves the description into the promise, where
 * RoutineScheduler makes times absolute and decides when to resume. Awaiting another routine
 * instead hands its frame to the scheduler, which runs it as a child.
 */
#include "platform/routine/routine.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/routine/routine_scheduler.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define EVAC_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define EVAC_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define EVAC_POISON(block, size) static_cast<void>(0)
#define EVAC_UNPOISON(block, size) static_cast<void>(0)
#endif

namespace engine {
namespace {

constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 64;

// Rounds up, so 100 bytes fall in class 2 and take 128 bytes. Classes stop at 63, which makes 63 *
// 64 = 4032 bytes the largest pooled frame.
std::size_t ClassOf(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }
std::size_t Rounded(std::size_t size) { return ClassOf(size) * kFrameGrain; }

// Freed frames of one thread by size class (sizes rounded up to kFrameGrain); larger frames
// go to the heap. A freed frame stays poisoned for the address sanitizer until it is handed
// out again, so a frame used after its end is still caught.
class FramePool {
 public:
  FramePool() = default;
  FramePool(const FramePool&) = delete;
  FramePool& operator=(const FramePool&) = delete;
  ~FramePool();

  /// This thread's pool; nullptr while the thread ends, when frames go straight to the heap.
  static FramePool* Of();

  void* Take(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    // Allocates the rounded size, not the one asked for, since the block may later serve any frame
    // of its class.
    if (cls >= kFrameClasses || free_[cls].empty()) return ::operator new(Rounded(size));
    void* frame = free_[cls].back();
    free_[cls].pop_back();
    EVAC_UNPOISON(frame, Rounded(size));
    return frame;
  }

  void Give(void* frame, std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (cls >= kFrameClasses) {
      ::operator delete(frame);
      return;
    }
    EVAC_POISON(frame, Rounded(size));
    free_[cls].push_back(frame);
  }

 private:
  std::vector<void*> free_[kFrameClasses];
};

// Kept outside the pool as a plain bool, so it can still be read after the pool is destroyed and
// stops Of from returning a dead one.
thread_local bool poolGone = false;

FramePool::~FramePool() {
  poolGone = true;
  for (std::size_t cls = 0; cls < kFrameClasses; ++cls) {
    for (void* frame : free_[cls]) {
      EVAC_UNPOISON(frame, cls * kFrameGrain);
      ::operator delete(frame);
    }
  }
}

FramePool* FramePool::Of() {
  if (poolGone) return nullptr;
  thread_local FramePool pool;
  return &pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  FramePool* pool = FramePool::Of();
  return pool ? pool->Take(size) : ::operator new(Rounded(size));
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  if (FramePool* pool = FramePool::Of()) {
    pool->Give(frame, size);
  } else {
    ::operator delete(frame);
  }
}

// Returning normally takes the coroutine to its final suspend, so the scheduler sees it as done
// and a waiting parent goes on.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("routine: stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine: stopped by an exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  return RoutineScheduler::Current().StartChild(std::exchange(child, {}), parent);
}

bool RoutineHandle::IsRunning() const { return id != 0 && RoutineScheduler::Current().IsRunning(id); }

WaitAwaiter NextFrame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::NextFrame;
  return {std::move(w)};
}

WaitAwaiter Seconds(float seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::GameTime;
  // Relative ticks: 0.1 s gives 900,000, to which the scheduler adds the clock's reading once the
  // routine has suspended. It also asks for a later frame, so zero seconds still waits for the
  // next one.
  w.until = ClockTicks::FromDuration(seconds);
  return {std::move(w)};
}

WaitAwaiter RealSeconds(float seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::RealTime;
  w.until = ClockTicks::FromDuration(seconds);
  return {std::move(w)};
}

WaitAwaiter Until(std::function<bool()> predicate) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Until;
  // An empty predicate is never due: that wait lasts until the routine is stopped or its owner is
  // gone.
  w.predicate = std::move(predicate);
  return {std::move(w)};
}

WaitAwaiter EndOfFrame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::EndOfFrame;
  return {std::move(w)};
}

}  // namespace engine
