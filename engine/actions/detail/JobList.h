#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"

namespace engine::detail {

// Work that belongs to nodes and is visited once a frame, in the order added. A Job has a
// `Node* node` and a `bool isStopped`; a node stops its jobs before it dies. Jobs may be added
// and stopped from inside a visit.
template <class Job>
class JobList {
 public:
  void add(Job job) { jobs_.push_back(std::make_shared<Job>(std::move(job))); }

  template <class Predicate>
  bool any(Predicate matches) const {
    return std::any_of(jobs_.begin(), jobs_.end(), [&](const auto& job) { return matches(*job); });
  }

  template <class Predicate>
  void stopIf(Predicate matches) {
    // A job's captures may hold the last handle to a node whose destructor comes back here, so the
    // stopped jobs die only after the list is whole again.
    std::vector<std::shared_ptr<Job>> stopped;
    for (auto& job : jobs_) {
      if (!matches(*job)) continue;
      job->isStopped = true;
      stopped.push_back(std::move(job));
    }
    jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), nullptr), jobs_.end());
  }

  void stop(const Job& job) {
    stopIf([&](const Job& other) { return &other == &job; });
  }

  void clear() {
    stopIf([](const Job&) { return true; });
  }

  // Visits the jobs of the nodes that are on stage.
  template <class Visitor>
  void visit(Visitor visitor) {
    for (const auto& job : std::vector(jobs_)) {
      if (job->isStopped || !job->node->isOnStage()) continue;
      const Retained<Node> held(job->node);
      visitor(*job);
    }
  }

 private:
  std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace engine::detail
