/*
 * Runs posted functions, per-frame updates and timers for the engine's frame. Only the posted list
 * is guarded by a mutex, since other threads may add to it.
 */
#include "engine/actions/Scheduler.h"

#include <utility>

namespace engine {

void Scheduler::post(std::function<void()> function) {
  const std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(function));
}

void Scheduler::startUpdates(Node& node, std::function<void(float)> update) {
  // A node has one update at most: a second start is ignored and the first callback stays.
  if (updates_.any([&](const Update& other) { return other.node == &node; })) return;
  updates_.add({&node, std::move(update)});
}

void Scheduler::stopUpdates(const Node& node) {
  updates_.stopIf([&](const Update& update) { return update.node == &node; });
}

void Scheduler::startTimer(Node& node, const std::string& key, float delay, Repeat repeat,
                           std::function<void()> callback) {
  // Starting a key that is already running replaces its timer and counts from zero again.
  stopTimer(node, key);
  timers_.add({&node, key, delay, repeat, std::move(callback)});
}

void Scheduler::stopTimer(const Node& node, const std::string& key) {
  timers_.stopIf([&](const Timer& timer) { return timer.node == &node && timer.key == key; });
}

void Scheduler::stopAll(const Node& node) {
  stopUpdates(node);
  timers_.stopIf([&](const Timer& timer) { return timer.node == &node; });
}

void Scheduler::runPosted() {
  // The list is taken out first, so the functions run without the lock and may post again; what
  // they post waits for the next call.
  for (const auto& function : takePosted()) function();
}

void Scheduler::advance(float seconds) {
  updates_.visit([&](Update& update) { update.callback(seconds); });
  timers_.visit([&](Timer& timer) {
    timer.elapsed += seconds;
    if (timer.elapsed < timer.delay) return;
    // A timer fires at most once per call and keeps the excess: a delay of 1 and a frame of 2.5
    // leave 1.5, so a repeating one fires again in the next frame.
    timer.elapsed -= timer.delay;
    // Stopped before the call, so that the callback can arm the same key again.
    if (timer.repeat == Repeat::Once) timers_.stop(timer);
    timer.callback();
  });
}

void Scheduler::clear() {
  takePosted();
  updates_.clear();
  timers_.clear();
}

std::vector<std::function<void()>> Scheduler::takePosted() {
  const std::lock_guard lock(postedMutex_);
  return std::exchange(posted_, {});
}

}  // namespace engine
