#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/detail/JobList.h"

namespace engine {

class Node;

// Steps the actions that nodes play (game code starts and stops them through the node). An action
// keeps what it captured alive until it finishes or is stopped; a stopped one does nothing more.
class ActionRunner {
 public:
  // For nodes
  void start(Node& node, const Action& action, int tag);
  void stopTagged(const Node& node, int tag);
  void stopAll(const Node& node);

  // For the engine's root
  void advance(float seconds);
  void clear() { running_.clear(); }

 private:
  struct Running : Action::Playback {
    Action action;
    int tag;
    Action::Step step;
  };

  detail::JobList<Running> running_;
};

}  // namespace engine
