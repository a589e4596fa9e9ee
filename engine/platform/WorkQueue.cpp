/*
 * Runs jobs on one worker thread and posts their answers to the scheduler. One mutex guards the
 * deque and both flags, and one condition variable announces the changes, so the two waits recheck
 * their own conditions.
 */
#include "engine/platform/WorkQueue.h"

#include <utility>

#include "engine/actions/Scheduler.h"

namespace engine {

WorkQueue::WorkQueue(Scheduler& scheduler) : scheduler_(scheduler), worker_([this] { work(); }) {}

WorkQueue::~WorkQueue() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.clear();
    isEnding_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void WorkQueue::queue(Job job) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void WorkQueue::finishJobs() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !isWorking_; });
}

void WorkQueue::abandonAll() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.clear();
  }
  finishJobs();
}

void WorkQueue::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return isEnding_ || !jobs_.empty(); });
    if (isEnding_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    isWorking_ = true;
    // Unlocked while the job runs, so that queue() need not wait for it; isWorking_ still holds
    // finishJobs() back when the deque is empty.
    lock.unlock();
    // Posted before the next job starts, so that the answers keep the jobs' order.
    if (Answer answer = job()) scheduler_.post(std::move(answer));
    lock.lock();
    isWorking_ = false;
    changed_.notify_all();
  }
}

}  // namespace engine
