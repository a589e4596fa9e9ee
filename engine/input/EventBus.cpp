/*
 * Calls an event's listeners from a snapshot; lock() skips one whose subscription ended during the
 * round and keeps the one being called alive.
 */
#include "engine/input/EventBus.h"

#include <utility>

namespace engine {

Subscription EventBus::subscribe(const std::string& event, int priority, Listener listener) {
  return listeners_[event].add(priority, std::move(listener));
}

void EventBus::announce(const std::string& event) {
  for (const auto& entry : listeners_[event].snapshot()) {
    if (const auto listener = entry.listener.lock()) (*listener)();
  }
}

}  // namespace engine
