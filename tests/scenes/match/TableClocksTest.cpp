/*
 * Sets up fresh clocks, ticks them once by 1 and checks whether a player ran out of time and
 * whether the alarm window was reached.
 */
#include "scenes/match/TableClocks.h"

#include <gtest/gtest.h>

namespace {

TEST(TableClocks, TheUsersClocksRunOutBelowZeroAndTheOpponentsTotalAtZero) {
  using Outcome = TableClocks::Outcome;
  // The tick takes 1 off, so a clock at 1 lands on 0 and one at 0.5 on -0.5. The side's other
  // clock starts at 30, too high to decide the outcome.
  const struct {
    const char* label;
    bool usersTurn;
    float perMove, total;
    Outcome outcome;
  } cases[] = {
      {"user's total reaches exactly 0", true, 30, 1, Outcome::Running},
      {"user's total goes below 0", true, 30, 0.5f, Outcome::MineRanOut},
      {"user's per-move clock goes below 0", true, 0.5f, 30, Outcome::MineRanOut},
      {"opponent's total reaches exactly 0", false, 30, 1, Outcome::TheirsRanOut},
      {"opponent's total stays above 0", false, 30, 1.5f, Outcome::Running},
      {"opponent's per-move clock reaches exactly 0", false, 1, 30, Outcome::Running},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TableClocks clocks;
    clocks.isLeftThinking = c.usersTurn;
    (c.usersTurn ? clocks.leftTime : clocks.rightTime) = c.perMove;
    (c.usersTurn ? clocks.myTotalTime : clocks.otherTotalTime) = c.total;
    EXPECT_EQ(clocks.tick(1, {}).outcome, c.outcome);
  }
}

TEST(TableClocks, TheAlarmWindowIsTheUsersLastTenthBeforeSevenSeconds) {
  // After the tick 8.0 is 7.0 and 7.9 is 6.9, both inside the window, while 7.85 becomes 6.85 and
  // has passed it.
  const struct {
    float before;
    bool inWindow;
  } cases[] = {{7.5f, false}, {8.0f, true}, {7.9f, true}, {7.85f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    TableClocks clocks;
    clocks.leftTime = c.before;
    clocks.myTotalTime = 100;
    EXPECT_EQ(clocks.tick(1, {}).isInAlarmWindow, c.inWindow);
  }
  // The opponent's clock has no alarm.
  TableClocks theirs;
  theirs.isLeftThinking = false;
  // The same 8 that falls in the window on the user's turn.
  theirs.rightTime = 8;
  theirs.otherTotalTime = 100;
  EXPECT_FALSE(theirs.tick(1, {}).isInAlarmWindow);
}

}  // namespace
