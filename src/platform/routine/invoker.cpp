#include "platform/routine/invoker.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/object/component.h"
#include "platform/object/method_registry.h"
#include "platform/time/game_clock.h"

namespace engine {

void Invoker::Invoke(ObjectId target, std::string_view method, float delay, float repeatRate) {
  const Ticks due = clock_.gameTicks() + std::max(ClockTicks::FromDuration(delay), Ticks{0});
  // A repeat rate too short for a tick still repeats, every frame.
  const Ticks repeat = repeatRate > 0.0f ? std::max(ClockTicks::FromDuration(repeatRate), Ticks{1}) : 0;
  calls_.push_back({target, std::string(method), due, repeat, nextOrder_++});
}

template <class Match>
void Invoker::CancelWhere(Match match) {
  std::erase_if(calls_, match);
  // A call may cancel others due in the same frame; they must not run after it.
  for (Call& call : due_) call.cancelled = call.cancelled || match(call);
}

void Invoker::Cancel(ObjectId target, std::string_view method) {
  CancelWhere([&](const Call& c) { return c.target == target && c.method == method; });
}

void Invoker::CancelAll(ObjectId target) {
  CancelWhere([&](const Call& c) { return c.target == target; });
}

bool Invoker::IsInvoking(ObjectId target, std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.target == target && c.method == method; });
}

bool Invoker::IsInvoking(ObjectId target) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.target == target; });
}

void Invoker::RunDue() {
  const Ticks now = clock_.gameTicks();
  due_.clear();
  std::erase_if(calls_, [&](const Call& c) {
    if (c.due > now) return false;
    due_.push_back(c);
    return true;
  });
  std::sort(due_.begin(), due_.end(),
            [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  // By index and by copy: the calls may cancel entries of due_ or schedule new calls.
  for (size_t i = 0; i < due_.size(); ++i) {
    Call call = due_[i];
    auto* target = dynamic_cast<Component*>(Object::Find(call.target));
    if (call.cancelled || !target) continue;
    if (call.repeat > 0) {
      // Rescheduled before the call so that the operation may cancel its own repetition.
      calls_.push_back({call.target, call.method, call.due + call.repeat, call.repeat, nextOrder_++});
    }
    std::string error;
    if (!methods_.Call(*target, call.method, {}, &error)) {
      Log::Error("Invoke: " + target->name() + ": " + error);
      Cancel(call.target, call.method);
    }
  }
  due_.clear();
}

}  // namespace engine
