#include "platform/routine/invoker.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/object/component.h"
#include "platform/object/method_registry.h"
#include "platform/time/game_clock.h"

namespace engine {

namespace {

// std::push_heap keeps the largest first; this puts the earliest first.
bool Later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

}  // namespace

void Invoker::Invoke(ObjectId target, std::string_view method, float delay, float repeatRate) {
  const Ticks due = clock_.gameTicks() + std::max(ClockTicks::FromDuration(delay), Ticks{0});
  // A repeat rate too short for a tick still repeats, every frame.
  const Ticks repeat = repeatRate > 0.0f ? std::max(ClockTicks::FromDuration(repeatRate), Ticks{1}) : 0;
  Add({target, Name(method), due, repeat, nextOrder_++});
}

std::string_view Invoker::Name(std::string_view method) {
  auto found = names_.find(method);
  if (found == names_.end()) found = names_.emplace(method).first;
  return *found;
}

// Live targets keep their lists, to be called again (pooled objects are); those of targets
// gone are dropped once the lists pile up.
void Invoker::PruneTargets() {
  constexpr size_t kKept = 256;
  if (calls_.size() <= pruneAbove_) return;
  std::erase_if(calls_, [](const auto& entry) { return entry.second.empty() && !Object::Find(entry.first); });
  pruneAbove_ = 2 * calls_.size() + kKept;
}

void Invoker::Add(Call call) {
  heap_.push_back({call.due, call.order, call.target});
  std::push_heap(heap_.begin(), heap_.end(), [](const Due& a, const Due& b) { return Later(a, b); });
  calls_[call.target].push_back(std::move(call));
  ++count_;
}

template <class Match>
void Invoker::CancelWhere(ObjectId target, Match match) {
  if (auto found = calls_.find(target); found != calls_.end()) {
    count_ -= std::erase_if(found->second, match);
  }
  // A call may cancel others due in the same frame; they must not run after it.
  for (Call& call : due_) call.cancelled = call.cancelled || (call.target == target && match(call));
}

void Invoker::Cancel(ObjectId target, std::string_view method) {
  CancelWhere(target, [&](const Call& c) { return c.method == method; });
}

void Invoker::CancelAll(ObjectId target) {
  CancelWhere(target, [](const Call&) { return true; });
}

bool Invoker::IsInvoking(ObjectId target, std::string_view method) const {
  auto found = calls_.find(target);
  return found != calls_.end() &&
         std::any_of(found->second.begin(), found->second.end(), [&](const Call& c) { return c.method == method; });
}

bool Invoker::IsInvoking(ObjectId target) const {
  auto found = calls_.find(target);
  return found != calls_.end() && !found->second.empty();
}

void Invoker::RunDue() {
  const Ticks now = clock_.gameTicks();
  due_.clear();
  // Every call due by now is taken out before any runs, earliest first: the heap hands them
  // out in that order, and passes over those cancelled since they were made.
  while (!heap_.empty() && heap_.front().due <= now) {
    const Due next = heap_.front();
    std::pop_heap(heap_.begin(), heap_.end(), [](const Due& a, const Due& b) { return Later(a, b); });
    heap_.pop_back();
    auto found = calls_.find(next.target);
    if (found == calls_.end()) continue;
    std::vector<Call>& calls = found->second;
    auto call = std::find_if(calls.begin(), calls.end(), [&](const Call& c) { return c.order == next.order; });
    if (call == calls.end()) continue;
    due_.push_back(std::move(*call));
    calls.erase(call);
    --count_;
  }
  PruneTargets();
  // By index and by copy: the calls may cancel entries of due_ or schedule new calls.
  for (size_t i = 0; i < due_.size(); ++i) {
    Call call = due_[i];
    auto* target = dynamic_cast<Component*>(Object::Find(call.target));
    if (call.cancelled || !target) continue;
    if (call.repeat > 0) {
      // Rescheduled before the call so that the operation may cancel its own repetition.
      Add({call.target, call.method, call.due + call.repeat, call.repeat, nextOrder_++});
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
