/*
 * Checks when timers, posted callbacks, per-frame updates and actions run, and what ends them.
 * Callbacks append words to one shared string, so its content shows both what ran and in which
 * order. Frames advance only through step, which makes the timing repeatable.
 */
#include "engine/actions/Scheduler.h"

#include <thread>

#include "engine/actions/Actions.h"
#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

class Scheduling : public HeadlessEngineTest {
 protected:
  // Captures the text by value, since the callback runs long after the argument is gone.
  std::function<void()> note(const std::string& what) {
    return [this, what] { notes_ += what; };
  }

  Node* node_ = onStage(Node::create());
  std::string notes_;
};

TEST_F(Scheduling, SixtyFloatFramesFallJustShortOfOneSecond) {
  node_->startTimer("t", 1, note("x"));
  // Sixty float steps of one sixtieth add up to slightly less than 1, so the timer fires in frame
  // 61. The 120 frames that follow show that it fires once only.
  step(60);
  EXPECT_EQ(notes_, "");
  step();
  EXPECT_EQ(notes_, "x");
  step(120);
  EXPECT_EQ(notes_, "x");
}

TEST_F(Scheduling, StartingAnArmedKeyStartsItAfreshAndStoppingEndsOnlyThatKey) {
  node_->startTimer("rearmed", 0.11f, note("old"));
  node_->startTimer("stopped", 0.11f, note("stopped"));
  // A delay of 0.11 s is 6.6 frames, so a timer fires in its seventh. Restarting after six frames
  // drops the old callback one frame before it was due and begins a new count of seven.
  step(6);
  node_->startTimer("rearmed", 0.11f, note("new"));
  node_->stopTimer("stopped");
  step(6);
  EXPECT_EQ(notes_, "");
  step();
  EXPECT_EQ(notes_, "new");
}

TEST_F(Scheduling, CallbackMayArmItsOwnKeyAgain) {
  // The new timer must wait for the next frame, and clearing away the fired one must not remove it
  // although both use the same key.
  node_->startTimer("t", 0, [&] { node_->startTimer("t", 0, note("again")); });
  step();
  EXPECT_EQ(notes_, "");
  step();
  EXPECT_EQ(notes_, "again");
}

TEST_F(Scheduling, RepeatingTimerKeepsItsBeatUntilEverythingIsStopped) {
  node_->startRepeatingTimer("t", 0.025f, note("x"));
  // The interval is 1.5 frames, so 16 frames, about 0.267 s, hold 10 beats. A timer that started
  // from zero at each firing would fire every second frame and reach only 8.
  step(16);
  node_->stopUpdatesAndTimers();
  step(16);
  EXPECT_EQ(notes_.size(), 10u);
}

TEST_F(Scheduling, FrameRunsPostedThenUpdatesThenTimersThenActions) {
  // Work is registered in roughly the reverse of the order expected, so the result cannot come
  // from registration order.
  node_->play(actions::call(note("action")));
  node_->startTimer("t", 0, note("timer "));
  // Starting updates twice for one node must still give a single update a frame.
  for (int twice = 0; twice < 2; ++twice) {
    scheduler().startUpdates(*node_, [&](float) { notes_ += "update "; });
  }
  scheduler().post(note("first "));
  // Joining the thread before the frame fixes the order of the two posts.
  std::thread([&] { scheduler().post(note("second ")); }).join();
  EXPECT_EQ(notes_, "");
  step();
  EXPECT_EQ(notes_, "first second update timer action");
}

TEST_F(Scheduling, DetachingEndsTheSubtreesWorkUnlessItIsKept) {
  // The first round leaves the notes empty, so they need no reset. Its child stays below the node,
  // but its timer and action have ended and add nothing to the second round.
  for (const auto cleanup : {Node::Cleanup::Stop, Node::Cleanup::Keep}) {
    Node* child = Node::create();
    node_->attach(child);
    child->startTimer("t", 0, note("timer "));
    child->play(actions::call(note("action")));
    node_->detach(cleanup);
    onStage(node_);
    step();
    EXPECT_EQ(notes_, cleanup == Node::Cleanup::Keep ? "timer action" : "");
  }
}

TEST_F(Scheduling, CallbackMayRemoveANodeWhoseTurnIsStillToCome) {
  Node* victim = onStage(Node::create());
  // Both timers are due in the same frame, and this one comes first, so the victim is removed
  // between being due and being called.
  node_->startTimer("t", 0, [&] { scenes().running()->detachChildren(); });
  victim->startTimer("t", 0, note("victim"));
  step(2);
  EXPECT_EQ(notes_, "");
}

// Pausing delays posted work but does not lose it.
TEST_F(Scheduling, NothingRunsWhileFramesArePaused) {
  scheduler().post(note("x"));
  director().pauseFrames();
  step();
  EXPECT_EQ(notes_, "");
  director().resumeFrames();
  step();
  EXPECT_EQ(notes_, "x");
}

}  // namespace
}  // namespace engine
