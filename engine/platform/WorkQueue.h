#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Scheduler;

// Work too slow for the engine thread (decoding and saving a large picture), done one job at a
// time on a thread of its own. A job returns its answer, which runs on the engine thread in a
// later frame; answers run in the order their jobs were queued. Jobs must not touch the scene
// graph or the engine's services: they get their inputs by value.
class WorkQueue {
 public:
  using Answer = std::function<void()>;
  using Job = std::function<Answer()>;

  explicit WorkQueue(Scheduler& scheduler);
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;
  ~WorkQueue();

  void queue(Job job);

  // Blocks until every job queued so far has posted its answer, so that the next frame runs them.
  void finishJobs();
  // For the engine's root: drops the jobs not yet started and waits for the one in hand, whose
  // answer the root then drops with the other posted functions.
  void abandonAll();

 private:
  void work();

  Scheduler& scheduler_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  bool isWorking_ = false;
  bool isEnding_ = false;
  std::thread worker_;  // Last, so that it starts when the rest is ready.
};

}  // namespace engine
