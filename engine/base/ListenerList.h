#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps a listener registered; dropping or resetting it ends the registration.
using Subscription = std::shared_ptr<void>;

// Listeners that belong to no node, by fixed priority: the highest first, equals in arrival order.
template <class Listener>
class ListenerList {
 public:
  struct Entry {
    int priority;
    std::weak_ptr<Listener> listener;
  };

  [[nodiscard]] Subscription add(int priority, Listener listener) {
    const auto isEnded = [](const Entry& entry) { return entry.listener.expired(); };
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), isEnded), entries_.end());

    auto owned = std::make_shared<Listener>(std::move(listener));
    const auto isBehind = [&](const Entry& entry) { return entry.priority < priority; };
    entries_.insert(std::find_if(entries_.begin(), entries_.end(), isBehind), {priority, owned});
    return owned;
  }

  // A copy, so that a listener may subscribe or unsubscribe while it is being called.
  std::vector<Entry> snapshot() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
