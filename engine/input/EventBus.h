#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/ListenerList.h"

namespace engine {

// The drawing surface was lost and made anew; labels must be rebuilt.
inline constexpr char kRendererRecreatedEvent[] = "event_renderer_recreated";

// Notices by name, delivered at once to their listeners, the highest priority first.
class EventBus {
 public:
  using Listener = std::function<void()>;

  [[nodiscard]] Subscription subscribe(const std::string& event, int priority, Listener listener);
  void announce(const std::string& event);

 private:
  std::map<std::string, ListenerList<Listener>> listeners_;
};

}  // namespace engine
