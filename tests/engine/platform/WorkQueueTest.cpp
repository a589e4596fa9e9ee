/*
 * Checks that queued jobs run off the engine thread, that the answers they return run on it in
 * queue order during a frame, and that a restart discards answers still waiting.
 */
#include "engine/platform/WorkQueue.h"

#include <string>
#include <thread>
#include <vector>

#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using Work = HeadlessEngineTest;

TEST_F(Work, JobsRunAwayFromTheEngineThreadAndAnswerOnItInOrder) {
  const std::thread::id engineThread = std::this_thread::get_id();
  std::vector<std::string> answers;
  for (const char* name : {"a", "b", "c"}) {
    // name is captured by value because the loop variable has moved on or gone by the time the job
    // runs.
    workQueue().queue([&, name]() -> WorkQueue::Answer {
      const bool isAway = std::this_thread::get_id() != engineThread;
      return [&, name, isAway] {
        EXPECT_EQ(std::this_thread::get_id(), engineThread);
        answers.push_back(std::string(name) + (isAway ? " away" : " here"));
      };
    });
  }
  workQueue().finishJobs();
  EXPECT_THAT(answers, IsEmpty()) << "answers wait for a frame";
  step();
  EXPECT_THAT(answers, ElementsAre("a away", "b away", "c away"));
}

TEST_F(Work, StoppingTheEngineDropsAnswersNotYetRun) {
  workQueue().queue([]() -> WorkQueue::Answer { return [] { ADD_FAILURE(); }; });
  workQueue().finishJobs();
  // Nothing waits for this second job, so the restart may meet it at any stage.
  workQueue().queue([]() -> WorkQueue::Answer { return [] { ADD_FAILURE(); }; });
  restart();
  step();
}

}  // namespace
}  // namespace engine
