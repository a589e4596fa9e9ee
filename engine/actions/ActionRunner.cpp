/*
 * Plays actions on nodes, beginning each one lazily at its first advance, so starting values are
 * read then and not at start().
 */
#include "engine/actions/ActionRunner.h"

namespace engine {

void ActionRunner::start(Node& node, const Action& action, int tag) {
  running_.add({{&node}, action, tag, nullptr});
}

void ActionRunner::stopTagged(const Node& node, int tag) {
  running_.stopIf([&](const Running& run) { return run.node == &node && run.tag == tag; });
}

void ActionRunner::stopAll(const Node& node) {
  running_.stopIf([&](const Running& run) { return run.node == &node; });
}

void ActionRunner::advance(float seconds) {
  running_.visit([&](Running& run) {
    // Steps such as those of sequence() keep a reference to this run, so it must stay at its
    // address while playing.
    if (!run.step) run.step = run.action.begin(run);
    if (run.step(seconds)) running_.stop(run);
  });
}

}  // namespace engine
