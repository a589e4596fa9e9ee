/*
 * Exercises the queue that holds live moves until the board can show them. add either tells the
 * caller to play a move at once or keeps it; takeNext gives out the move whose index equals the
 * turn, and pop, called once the board has shown it, removes it and moves the turn on. A second
 * takeNext before pop gives nothing, so the two must alternate. A new or cleared queue starts at
 * turn 1.
 */
#include "scenes/watch/SpectatorMoveQueue.h"

#include <gtest/gtest.h>

namespace {

// The squares don't matter to the queue; fromCol serves as a mark that tells two copies of one
// index apart.
PendingMove moveNumbered(int index, int fromCol = 0) { return {index, fromCol, 0, 0, 1}; }

// The indices handed over turn by turn, each popped before the next is asked for.
std::vector<int> drain(SpectatorMoveQueue& queue) {
  std::vector<int> shown;
  while (auto move = queue.takeNext()) {
    shown.push_back(move->index);
    queue.pop();
  }
  return shown;
}

}  // namespace

TEST(SpectatorMoveQueue, CatchUpMovesAndMovesWhoseTurnHasPassedGoStraightToTheBoard) {
  SpectatorMoveQueue queue;
  queue.setNewMoveIdx(5);
  const struct {
    const char* label;
    int index;
    bool isSync;
    bool direct;
  } cases[] = {{"catch-up ahead of its turn", 9, true, true},
               {"live, turn passed", 4, false, true},
               {"live, its turn", 5, false, false},
               {"live, ahead", 6, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(queue.add(moveNumbered(c.index), c.isSync), c.direct);
  }
  // The two moves sent straight to the board were not kept, so 5 and 6 remain.
  EXPECT_EQ(queue.waitingCount(), 2);
}

TEST(SpectatorMoveQueue, HandsMovesOverInIndexOrderOneTurnAtATime) {
  SpectatorMoveQueue queue;
  queue.setNewMoveIdx(5);
  for (int index : {5, 7, 6}) queue.add(moveNumbered(index), false);

  auto first = queue.takeNext();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->index, 5);
  // Until the board has shown move 5, nothing more is given out, and move 5 not a second time.
  EXPECT_FALSE(queue.takeNext());
  // A move handed over still counts as waiting until pop removes it.
  EXPECT_EQ(queue.waitingCount(), 3);
  queue.pop();

  EXPECT_EQ(drain(queue), (std::vector<int>{6, 7}));
  EXPECT_EQ(queue.getNewMoveIdx(), 8);
  EXPECT_EQ(queue.waitingCount(), 0);
}

TEST(SpectatorMoveQueue, AMoveSentTwiceIsShownFromItsLaterCopyAndTheOtherStaysBehind) {
  SpectatorMoveQueue queue;
  queue.add(moveNumbered(1, 3), false);
  queue.add(moveNumbered(1, 7), false);
  auto move = queue.takeNext();
  ASSERT_TRUE(move);
  EXPECT_EQ(move->fromCol, 7);
  queue.pop();
  EXPECT_FALSE(queue.takeNext());
  // The turn is now 2, so the earlier copy of move 1 can't match it again and stays until clear.
  EXPECT_EQ(queue.waitingCount(), 1);

  queue.clear();
  EXPECT_EQ(queue.waitingCount(), 0);
  EXPECT_EQ(queue.getNewMoveIdx(), 1);
}

TEST(SpectatorMoveQueue, APopWithNothingHandedOverOnlyMovesTheTurnOn) {
  // The board's report of a catch-up move, which never waited here.
  SpectatorMoveQueue queue;
  queue.add(moveNumbered(3), false);
  // Two pops take the turn from 1 to 3 and leave the waiting move 3 alone, which can then be
  // handed over.
  queue.pop();
  queue.pop();
  EXPECT_EQ(queue.getNewMoveIdx(), 3);
  EXPECT_EQ(drain(queue), (std::vector<int>{3}));
}

TEST(SpectatorMoveQueue, AClearedQueueForgetsTheMoveItHadHandedOver) {
  SpectatorMoveQueue queue;
  queue.add(moveNumbered(1), false);
  ASSERT_TRUE(queue.takeNext());
  queue.clear();
  queue.add(moveNumbered(1), false);
  EXPECT_EQ(drain(queue), (std::vector<int>{1}));
}
