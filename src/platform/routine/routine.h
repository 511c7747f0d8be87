#pragma once
// Cooperative timed sequences on C++20 coroutines.
//
//   Routine FireCo() {
//     co_await Seconds(0.1f);     // game time: a pause (time scale 0) freezes it
//     co_await NextFrame();
//     co_await Until([&] { return ready; });
//     co_await OtherRoutine();    // runs the other one and waits until it ends
//   }
//   RoutineHandle h = StartCoroutine(FireCo());
//
// A routine does nothing until started; starting runs it to its first wait at once.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/object/object.h"
#include "platform/routine/coroutine_shim.h"
#include "platform/time/clock_ticks.h"

namespace engine {

/// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { None, NextFrame, GameTime, RealTime, Until, EndOfFrame, Child };
  Kind kind = Kind::None;
  Ticks until = 0;  // relative when set by the awaiter, absolute once the scheduler saw it
  bool anchored = false;
  int frame = 0;
  uint32_t child = 0;
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    /// Frames come from a pool of freed ones of their size: a fight starts routines every
    /// frame (splashes, numbers, fades), and each would otherwise be a trip to the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// Hands the coroutine frame to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  /// co_await on a routine runs it as a child and resumes when it has ended.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    /// Starts the child; the parent goes on at once when the child ends without waiting.
    bool await_suspend(Handle parent);
    void await_resume() {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  Handle handle_;
};

/// Names a started routine; reads as not running once it ended or was stopped.
struct RoutineHandle {
  uint32_t id = 0;
  bool IsRunning() const;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

/// Resumes on the next frame's sequence step.
WaitAwaiter NextFrame();
/// Resumes once that many seconds of game time have passed.
WaitAwaiter Seconds(float seconds);
/// Resumes once that many seconds of real (unscaled) time have passed.
WaitAwaiter RealSeconds(float seconds);
/// Resumes on the first frame the predicate holds (checked every frame).
WaitAwaiter Until(std::function<bool()> predicate);
/// Resumes at the end of this frame, after drawing.
WaitAwaiter EndOfFrame();

}  // namespace engine
