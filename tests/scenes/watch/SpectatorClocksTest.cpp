/*
 * Feeds chosen frame lengths to a clock object with no screen around it and compares the times it
 * keeps. reset fills both sides' move and game clocks from the time mode, and the thinking side
 * decides which pair tick lowers. tick returns the new times, and a clock that did not run comes
 * back empty. handOver gives the next side the turn and a full move clock.
 */
#include "scenes/watch/SpectatorClocks.h"

#include <gtest/gtest.h>

#include "core/GameModes.h"

TEST(SpectatorClocks, OnlyTheThinkingSidesClocksRunAndTheGameClockOnlyWhenShown) {
  SpectatorClocks clocks;
  clocks.reset(TIME_8_MIN);
  clocks.setIsLeftThinking(true);
  SpectatorClocks::Frame frame = clocks.tick(1, false);
  EXPECT_TRUE(frame.isLeft);
  EXPECT_EQ(frame.moveTime, 59);
  EXPECT_FALSE(frame.gameTime);
  frame = clocks.tick(1, true);
  // The first tick passed false, so that second never left the game clock: 480 - 1, not 480 - 2.
  EXPECT_EQ(frame.gameTime, 479);
  EXPECT_EQ(clocks.getRightTime(), 60);
  EXPECT_EQ(clocks.getRightTotalTime(), 480);
}

TEST(SpectatorClocks, AMoveClockBelowNoughtStopsBothOfItsSide) {
  SpectatorClocks clocks;
  clocks.reset(TIME_15_MIN);
  clocks.setIsLeftThinking(false);
  // Leaves 0.5 s on the move clock and 840.5 s on the game clock. The next 1 s would take the move
  // clock to -0.5, so neither is lowered.
  clocks.tick(59.5f, true);
  const SpectatorClocks::Frame frame = clocks.tick(1, true);
  EXPECT_FALSE(frame.moveTime);
  EXPECT_FALSE(frame.gameTime);
  EXPECT_EQ(clocks.getRightTotalTime(), 900 - 59.5f);

  clocks.handOver(false, TIME_15_MIN);
  EXPECT_TRUE(clocks.getIsLeftThinking());
  EXPECT_EQ(clocks.getLeftTime(), 60);
}

TEST(SpectatorClocks, AllowancesFollowTheTimeMode) {
  const struct {
    int mode;
    float perMove, perGame;
  } cases[] = {{TIME_8_MIN, 60, 480}, {TIME_20_MIN, 120, 1200}, {TIME_15_MIN, 60, 900}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    SpectatorClocks clocks;
    clocks.reset(c.mode);
    EXPECT_EQ(clocks.getLeftTime(), c.perMove);
    EXPECT_EQ(clocks.getRightTime(), c.perMove);
    EXPECT_EQ(clocks.getLeftTotalTime(), c.perGame);
    EXPECT_EQ(clocks.getRightTotalTime(), c.perGame);
    // Run down first, so that the full allowance after handOver can only come from a refill.
    clocks.setLeftTime(1);
    clocks.handOver(false, c.mode);
    EXPECT_EQ(clocks.getLeftTime(), c.perMove);
  }
  // A mode outside the table, which the host's report of the players never stores, changes none.
  SpectatorClocks clocks;
  clocks.reset(TIME_8_MIN);
  clocks.reset(7);
  EXPECT_EQ(clocks.getLeftTime(), 60);
  EXPECT_EQ(clocks.getLeftTotalTime(), 480);
}

TEST(SpectatorClocks, AGameClockWithLessThanAFrameLeftStandsStill) {
  SpectatorClocks clocks;
  clocks.reset(TIME_8_MIN);
  clocks.setIsLeftThinking(true);
  clocks.setLeftTotalTime(0.5f);
  EXPECT_FALSE(clocks.tick(1, true).gameTime);
  EXPECT_EQ(clocks.getLeftTotalTime(), 0.5f);
}
