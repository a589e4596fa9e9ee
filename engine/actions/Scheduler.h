#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/actions/detail/JobList.h"

namespace engine {

class Node;

// Posted functions, and the updates and timers of nodes (which game code starts through the node).
// A timer adds up frame times in single precision: 60 frames of 1/60 s stay just below one second.
class Scheduler {
 public:
  enum class Repeat { Once, Forever };

  // Runs the function on the engine thread in a later frame. Any thread may call this.
  void post(std::function<void()> function);

  // For nodes
  void startUpdates(Node& node, std::function<void(float)> update);
  void stopUpdates(const Node& node);
  void startTimer(Node& node, const std::string& key, float delay, Repeat repeat,
                  std::function<void()> callback);
  void stopTimer(const Node& node, const std::string& key);
  void stopAll(const Node& node);

  // For the engine's root
  void runPosted();
  void advance(float seconds);
  void clear();

 private:
  struct Update {
    Node* node;
    std::function<void(float)> callback;
    bool isStopped = false;
  };
  struct Timer {
    Node* node;
    std::string key;
    float delay;
    Repeat repeat;
    std::function<void()> callback;
    float elapsed = 0;
    bool isStopped = false;
  };

  std::vector<std::function<void()>> takePosted();

  detail::JobList<Update> updates_;
  detail::JobList<Timer> timers_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace engine
