#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace engine {

class Node;

// A recipe for changing a node over time; engine/actions/Actions.h makes them. It is a plain value
// that holds no progress, so one action can play on many nodes, or many times.
class Action {
 public:
  // One playing of an action on one node.
  struct Playback {
    Node* node;
    bool isStopped = false;
  };
  // Advances by the given seconds. Once finished it answers the seconds it did not need.
  using Step = std::function<std::optional<float>(float seconds)>;
  // Reads the node's starting values; called just before the first step.
  using Begin = std::function<Step(Playback&)>;

  explicit Action(Begin begin) : begin_(std::move(begin)) {}

  Step begin(Playback& playback) const { return begin_(playback); }

 private:
  Begin begin_;
};

}  // namespace engine
