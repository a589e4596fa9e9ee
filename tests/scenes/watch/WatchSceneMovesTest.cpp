// The spectator screen's queue of moves and its clocks, fed through the host's events.

#include <algorithm>

#include "bridge/ShortMoveCode.h"
#include "scenes/match/TableEvents.h"
#include "tests/scenes/watch/SpectatorTest.h"

namespace {

using testing::Contains;
using testing::Not;

TEST_F(Spectating, JoiningCatchesUpAtOnceAndGivesTheTurnToTheSideToMove) {
  WatchScene* screen = watch();
  EXPECT_NE(screen->childNamed(SpectatorScene::kLoadingSpinner), nullptr);
  // Twelve announced moves make 13 the next index. An even number has been played, so red is to
  // move.
  join(12);
  EXPECT_EQ(screen->getNewMoveIdx(), 13);
  EXPECT_TRUE(screen->getIsLeftThinking()) << "red's turn, and red is the left player";
  EXPECT_FALSE(screen->getIsNextRoom());
  EXPECT_EQ(screen->childNamed(SpectatorScene::kLoadingSpinner), nullptr);
  const std::string shown = position();
  // Each rank is nine characters with '.' for an empty point, so the first nine are green's back
  // rank and the last nine red's. In "Sc..S.ScS" the lower-case c stands second and eighth, on
  // files b and h among red's soldiers.
  EXPECT_EQ(shown.substr(0, 9), ".reakaer.") << shown;  // both chariots of each side moved in
  EXPECT_EQ(shown.substr(shown.size() - 9), ".REAKAER.") << shown;
  EXPECT_NE(shown.find("Sc..S.ScS"), std::string::npos) << "green's cannons on b3 and h3";
}

TEST_F(Spectating, LiveMovesAreShownInIndexOrderWhateverTheirArrival) {
  WatchScene* screen = watch();
  join(4);
  host().take();
  send(kOpening[4], 5);
  send(kOpening[6], 7);
  send(kOpening[5], 6);
  // The first number is the awaited index and the second the one that came: move 5 is still
  // awaited when 7 and then 6 arrive. Move 5 itself logs nothing on arrival.
  EXPECT_THAT(watchEvents(), ElementsAre("wrong_idx_watchmove=5_7", "wrong_idx_watchmove=5_6"));

  // Each found move is counted once, however long it waits to be popped.
  ASSERT_TRUE(runUntil(
      "move 5 popped", [&] { return screen->getNewMoveIdx() == 6; }, 200));
  // Here the second number is how many moves were queued when the awaited one was found: three for
  // move 5, two for move 6. A move found alone logs nothing.
  EXPECT_THAT(watchEvents(), ElementsAre("correct_watchmove=5_3"));
  ASSERT_TRUE(runUntil(
      "move 6 popped", [&] { return screen->getNewMoveIdx() == 7; }, 200));
  EXPECT_THAT(watchEvents(), ElementsAre("correct_watchmove=6_2"));
  ASSERT_TRUE(runUntil(
      "move 7 popped", [&] { return screen->getNewMoveIdx() == 8; }, 200));
  EXPECT_THAT(watchEvents(), IsEmpty()) << "move 7, found alone";
  EXPECT_EQ(screen->getNewMoveIdx(), 8);
}

TEST_F(Spectating, AMoveTheBoardDropsDoesNotStallTheRoom) {
  WatchScene* screen = watch();
  join(2);
  send("e5e6", 3);  // nothing stands on e5
  send(kOpening[3], 4);
  step(2 * kFramesForAMove);
  // The index passes the dropped move 3 as well as move 4. The rank below ends in "r." because
  // move 4, the chariot's step from i to h, did reach the board.
  EXPECT_EQ(screen->getNewMoveIdx(), 5);
  EXPECT_EQ(position().substr(0, 9), "rheakaer.");
}

TEST_F(Spectating, AMoveSentTwiceIsShownOnce) {
  WatchScene* screen = watch();
  join(0);
  send(kOpening[0], 1);
  send(kOpening[0], 1);
  step(2 * kFramesForAMove);
  EXPECT_EQ(screen->getNewMoveIdx(), 2);
  send(kOpening[1], 2);
  step(kFramesForAMove);
  // The queue holds the spare copy of move 1 next to move 2, which is why the count is 2. The
  // copy's index is already past, so it is not played.
  EXPECT_THAT(watchEvents(), Contains("correct_watchmove=2_2"))
      << "the older copy stays until the match ends";
  EXPECT_EQ(screen->getNewMoveIdx(), 3);
}

TEST_F(Spectating, CatchUpMovesOutsideTheAnnouncedCountAreDroppedAndChangeNothing) {
  watch();
  join(7);
  const std::string afterSeven = position();
  // Positions after seven and after four moves, taken from undisturbed catch-ups, serve as
  // references for the disturbed rooms below.
  watch();
  join(4);
  const std::string afterFour = position();
  // Counts over the whole log, which is not cleared in between, so the second drop is expected to
  // bring the total to 2 and not to 1.
  const auto droppedLines = [this] {
    const auto lines = logLines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("catch-up move") != std::string::npos;
    });
  };

  // Six live moves after an empty catch-up; a stray catch-up move must not take move 7's place.
  WatchScene* screen = watch();
  join(0);
  for (int i = 1; i <= 6; ++i) {
    send(kOpening[i - 1], i);
    step(kFramesForAMove);
  }
  const std::string afterSix = position();
  send("a0a1", 1001, true);
  step(kFramesForAMove);
  EXPECT_EQ(position(), afterSix);
  EXPECT_EQ(screen->getNewMoveIdx(), 7);
  EXPECT_EQ(droppedLines(), 1);
  send(kOpening[6], 7);
  step(kFramesForAMove);
  EXPECT_EQ(position(), afterSeven) << "move 7 reaches the board";

  // Four announced and five sent, from the last: the fifth is no catch-up move, and the first
  // still counts.
  screen = watch();
  SpectatorEvents::syncAuditMoveIdx(4);
  // The moves come in reverse: 5 is above the announced 4 and is dropped, then 4 to 1 fill the
  // catch-up, which completes only with the last one sent.
  for (int i = 5; i >= 1; --i) send(kOpening[i - 1], i, true);
  step();
  EXPECT_EQ(position(), afterFour);
  EXPECT_EQ(screen->getNewMoveIdx(), 5);
  EXPECT_EQ(droppedLines(), 2);
}

TEST_F(Spectating, ClocksRunForTheThinkingSideByTheRoomsTimeMode) {
  const struct {
    TIME_MODE mode;
    const char* full;
    const char* afterTenSeconds;
  } cases[] = {
      {TIME_20_MIN, "2:0", "1:50"}, {TIME_8_MIN, "1:0", "0:50"}, {TIME_15_MIN, "1:0", "0:50"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.full);
    WatchScene* screen = watch(c.mode);
    seatPlayers(c.mode);
    join(0);
    // 590 frames are about 9.8 s. A clock of 60 s then has just over 50 left and reads 0:50; a
    // full 600 frames would sit on the edge between two texts.
    step(590);
    EXPECT_THAT(textsIn(*screen), Contains(c.afterTenSeconds));
    send(kOpening[0], 1);
    ASSERT_TRUE(runUntil(
        "move 1 shown", [&] { return !screen->getIsLeftThinking(); }, 200));
    EXPECT_THAT(textsIn(*screen), Contains(c.full)) << "the mover's clock is full again";
    step(590);
    EXPECT_THAT(textsIn(*screen), Contains(c.afterTenSeconds)) << "the other side's runs";
    engine::scenes().pop();
    step();
  }
}

// Each time mode's allowances, on a new screen and again at the next match after some ticking.
TEST_F(Spectating, EachTimeModeFillsTheClocksAndTheirTextsAtTheStartAndAtTheNextMatch) {
  const struct {
    TIME_MODE mode;
    const char* text;
    float perMove, perGame;
  } cases[] = {
      {TIME_8_MIN, "1:0", 60, 480}, {TIME_20_MIN, "2:0", 120, 1200}, {TIME_15_MIN, "1:0", 60, 900}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + std::string(" ") + std::to_string(c.perGame));
    WatchScene* screen = watch(c.mode);
    // The times are compared exactly, so this may be called only after a fill and before any clock
    // has ticked. That is why no step comes between the start presses and the second call.
    const auto expectFull = [&](const char* when) {
      SCOPED_TRACE(when);
      const SpectatorClocks& clocks = screen->clocks();
      EXPECT_EQ(clocks.getLeftTime(), c.perMove);
      EXPECT_EQ(clocks.getRightTime(), c.perMove);
      EXPECT_EQ(clocks.getLeftTotalTime(), c.perGame);
      EXPECT_EQ(clocks.getRightTotalTime(), c.perGame);
      const auto texts = textsIn(*screen);
      EXPECT_EQ(std::count(texts.begin(), texts.end(), c.text), 2) << "both move clocks";
    };
    expectFull("a new screen");
    seatPlayers(c.mode);
    join(0);
    // The left total runs too, from a packed move's clock.
    TableEvents::onShortMoveReceived(ShortMoveCode::encode({7, 2, 4, 2}, 7.5f), 2, true);
    // Five seconds of ticking move the clocks off their full values, so the second check cannot
    // pass on leftovers of the first fill.
    step(300);
    SpectatorEvents::onAuditGameFinish(1);
    step(31);
    SpectatorEvents::onAuditUserStart(0);
    SpectatorEvents::onAuditUserStart(1);
    expectFull("the next match");
    engine::scenes().pop();
    step();
  }
}

TEST_F(Spectating, AMoveClockBelowNoughtFreezesBothOfThatSidesClocks) {
  WatchScene* screen = watch(TIME_8_MIN);
  join(0);
  // The right panel's game clock, from a packed move that green is to answer.
  const int code = ShortMoveCode::encode({7, 2, 4, 2}, 7.5f);
  TableEvents::onShortMoveReceived(code, 1, false);
  step(kFramesForAMove);
  EXPECT_THAT(textsIn(*screen), Contains(testing::StartsWith("7:2")));
  // 61 s outlast the 60 s allowed for a move. The game clock began at 7.5 minutes, or 450 s, and
  // stops with the move clock after about 60 of them, near 390 s, so its text starts with "6:".
  step(61 * 60);
  const auto frozen = textsIn(*screen);
  EXPECT_THAT(frozen, Contains("0:0"));
  EXPECT_THAT(frozen, Contains(testing::StartsWith("6:")));
  step(600);
  EXPECT_EQ(textsIn(*screen), frozen);
}

TEST_F(Spectating, APackedMovesGameClockGoesToThePanelOfItsReceiverInEveryMatch) {
  const int code = ShortMoveCode::encode({7, 2, 4, 2}, 7.5f);
  const struct {
    int matchIdx;
    bool isLeft;
  } cases[] = {{0, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.matchIdx);
    WatchScene* screen = watch();
    // Sets the match index directly instead of playing a match to its end; the index alone decides
    // which side is red. Move 1 is red's, so its receiver is green: the right panel in match 0 and
    // the left in match 1.
    screen->getBoard()->setMatchIdx(c.matchIdx);
    join(0);
    TableEvents::onShortMoveReceived(code, 1, false);
    // Read before any further step, so the clock still holds exactly 7.5 minutes times 60, which
    // is 450 s.
    EXPECT_EQ(c.isLeft ? screen->clocks().getLeftTotalTime() : screen->clocks().getRightTotalTime(),
              450);
    engine::scenes().pop();
    step();
  }
}

}  // namespace
