#pragma once
// SdkEvent: a class-wide event of the facade. Subscribers are held in an immutable list that
// every change replaces under a lock, so raising walks a snapshot: a handler may subscribe or
// unsubscribe while the event runs, from any thread, without disturbing the walk.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Tarn {

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;
  /// Names one subscription for Remove; 0 is never handed out.
  using Subscription = uint64_t;

  Subscription Add(Handler handler) {
    std::lock_guard guard(mutex_);
    auto next = std::make_shared<List>(*handlers_);
    next->emplace_back(++lastId_, std::move(handler));
    handlers_ = std::move(next);
    return lastId_;
  }

  void Remove(Subscription subscription) {
    std::lock_guard guard(mutex_);
    auto next = std::make_shared<List>();
    for (const auto& entry : *handlers_) {
      if (entry.first != subscription) next->push_back(entry);
    }
    handlers_ = std::move(next);
  }

  bool HasSubscribers() const { return !Snapshot()->empty(); }

  /// Runs every handler subscribed when the call began, in subscription order.
  void Invoke(Args... args) const {
    auto handlers = Snapshot();
    for (const auto& entry : *handlers) entry.second(args...);
  }

 private:
  using List = std::vector<std::pair<Subscription, Handler>>;

  std::shared_ptr<const List> Snapshot() const {
    std::lock_guard guard(mutex_);
    return handlers_;
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const List> handlers_ = std::make_shared<const List>();
  Subscription lastId_ = 0;
};

}  // namespace Tarn
