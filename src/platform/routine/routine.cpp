#include "platform/routine/routine.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/log/log.h"
#include "platform/routine/routine_scheduler.h"

namespace engine {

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
  w.predicate = std::move(predicate);
  return {std::move(w)};
}

WaitAwaiter EndOfFrame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::EndOfFrame;
  return {std::move(w)};
}

}  // namespace engine
