/*
 * Checks the clocks of public and private tables, and what happens when an opponent sits down or
 * leaves, or the room is deleted. The path after a leave hangs on the table's leave job, set when
 * the leave is requested and read when the host reports it complete. The outcome of an opponent's
 * departure depends on whether the game is waiting, in its splash or running.
 */
#include "scenes/match/TimeControl.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

class TableSeating : public TableTest {};

TEST(TimeControl, GivesTheClocksAndTextsOfBothTables) {
  // The same mode means different times at the two kinds of table: mode 0 is 8 minutes in public
  // and 15 in private. Texts are whole minutes and seconds without padding and without hours, so
  // 3600 seconds read "60:0".
  const struct {
    const char* label;
    bool isPrivate;
    int mode;
    float perMove, total;
    const char* perMoveText;
    const char* totalText;
  } cases[] = {
      {"public 8 min", false, 0, 60, 480, "1:0", "8:0"},
      {"public 20 min", false, 1, 120, 1200, "2:0", "20:0"},
      {"public 15 min", false, 2, 60, 900, "1:0", "15:0"},
      {"private 15 min", true, 0, 60, 900, "1:0", "15:0"},
      {"private 30 min", true, 1, 300, 1800, "5:0", "30:0"},
      {"private 60 min", true, 2, 3600, 3600, "60:0", "60:0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const TimeControl control(c.isPrivate, c.mode);
    // A mode outside the table has no clocks, so this is checked before they are read.
    ASSERT_TRUE(control.startingClocks());
    EXPECT_EQ(control.startingClocks()->perMove, c.perMove);
    EXPECT_EQ(control.startingClocks()->total, c.total);
    EXPECT_EQ(control.perMoveSeconds(), c.perMove);
    EXPECT_EQ(control.perMoveLabel(), c.perMoveText);
    EXPECT_EQ(control.totalLabel(), c.totalText);
  }
  // A mode outside the tables: a public table still gives a minute a move, a private one nothing.
  EXPECT_FALSE(TimeControl(false, 7).startingClocks());
  EXPECT_EQ(TimeControl(false, 7).perMoveLabel(), "1:0");
  EXPECT_EQ(TimeControl(false, 7).totalLabel(), "");
  EXPECT_FALSE(TimeControl(true, 7).perMoveSeconds());
}

TEST_F(TableSeating, ASeatedOpponentGetsTheCardTheStartButtonAndTheBell) {
  openTable();
  seatOpponent(/*movesFirst=*/true);
  step();
  EXPECT_TRUE(table_->childNamed(TableScene::kOpponentProfile));
  EXPECT_TRUE(table_->childNamed(TableScene::kStartButton));
  // Exactly one bell for one arrival.
  EXPECT_EQ(sounds("door_bell.mp3"), 1);
  EXPECT_EQ(table_->getOtherNameLabel()->text(), "Bob");
  EXPECT_EQ(table_->getOtherTotalLabel()->text(), "1400");
  EXPECT_FALSE(table_->getThinkingSpinner()->isVisible());

  // With the flag, no card and no presence dot; the rest does not depend on it.
  openTable();
  seatOpponent(false, "u2", /*flag=*/true);
  EXPECT_FALSE(table_->childNamed(TableScene::kOpponentProfile));
  EXPECT_FALSE(table_->getPresenceDot());
  EXPECT_TRUE(table_->childNamed(TableScene::kStartButton));
}

// The series belongs to the opponent's id: the same "u2" sitting down again keeps the score of 2,
// while "u3" sets both sides back to 0 and has that written to the host.
TEST_F(TableSeating, OnlyANewOpponentRestartsTheSeries) {
  openTable();
  seatOpponent(true, "u2");
  step();
  host().take();
  table_->addScore(2, 1);
  seatOpponent(true, "u2");
  step();
  EXPECT_THAT(host().take(), testing::Not(Contains("writeScore(0f, 0f)")));
  EXPECT_EQ(table_->getMyScoreLabel()->text(), "2");

  seatOpponent(true, "u3");
  step();
  EXPECT_THAT(host().take(), Contains("writeScore(0f, 0f)"));
  EXPECT_EQ(table_->getMyScoreLabel()->text(), "0");
  EXPECT_EQ(table_->getOtherScoreLabel()->text(), "0");
}

TEST_F(TableSeating, AnOpponentLeavingBeforeTheGameKeepsTheTableAndClearsThePanel) {
  openTable();
  seatOpponent();
  step();
  // No game has begun, so nobody wins; the name and id are cleared and the table stays open.
  TableEvents::onOpponentLeaveRoom();
  EXPECT_TRUE(findMainLayer<OnlineScene>());
  EXPECT_EQ(table_->getOtherNameLabel()->text(), "");
  EXPECT_EQ(table_->getOtherUid(), "");
  EXPECT_FALSE(table_->childNamed(TableScene::kOpponentProfile));
  EXPECT_TRUE(table_->childNamed(TableScene::kStartButton));
  EXPECT_EQ(sounds("door_close.mp3"), 1);
}

TEST_F(TableSeating, AnOpponentLeavingDuringTheSplashAbortsAndAfterItLoses) {
  openTable();
  seatOpponent();
  startGame();
  // After 30 frames the splash is still up, so the departure counts as an abort and not as a win.
  step(30);
  host().take();
  TableEvents::onOpponentLeaveRoom();
  // Compared as a whole and in order, so a gameFinish here would fail.
  EXPECT_EQ(host().take(), (std::vector<std::string>{R"(logEventWithFirebase("chess_abort_leave"))",
                                                     "leaveRoom()"}));
  step();
  EXPECT_TRUE(menuRuns());

  openTable();
  seatOpponent();
  startGame();
  passSplash();
  host().take();
  TableEvents::onOpponentLeaveRoom();
  // Past the splash the opponent forfeits: the 1 is a win for the user, where a resignation
  // reports -1.
  EXPECT_THAT(host().take(), Contains("gameFinish(1, 0)"));
  EXPECT_TRUE(table_->getIsGameFinished());
}

// A user already on the way to the next table must not be thrown back to the menu. The game counts
// as finished in every case.
TEST_F(TableSeating, ADeletedRoomOpensTheMenuUnlessTheUserLeavesForTheNextTable) {
  const struct {
    LEAVEROOM_JOB job;
    bool opensMenu;
  } cases[] = {{LEAVE_JOB_NEXT_TABLE, false}, {LEAVE_JOB_SEATED, true}, {LEAVE_JOB_QUIT_APP, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.job);
    openTable();
    table_->setLeaveJob(c.job);
    TableEvents::onRoomDeleted();
    EXPECT_TRUE(table_->getIsGameFinished());
    step();
    EXPECT_EQ(menuRuns(), c.opensMenu);
  }
}

TEST_F(TableSeating, ACompletedLeaveSearchesAgainEndsTheAppOrDoesNothing) {
  openTable();
  seatOpponent();
  step();
  host().take();
  // The user hasn't asked to leave, so the completed leave below must change nothing.
  ASSERT_EQ(table_->getLeaveJob(), LEAVE_JOB_SEATED);
  TableEvents::onLeaveRoomComplete();
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_EQ(table_->getOtherNameLabel()->text(), "Bob");

  // This button asks the host to leave, and only the completion clears the seat and starts the new
  // search.
  ASSERT_TRUE(pressButton(*table_, "replay_btn.png"));
  EXPECT_THAT(host().take(),
              ElementsAre(R"(logEventWithFirebase("home_back_btn"))", "leaveRoom()"));
  TableEvents::onLeaveRoomComplete();
  EXPECT_THAT(host().take(), ElementsAre("scanTimeRooms(0)"));
  EXPECT_EQ(table_->getOtherNameLabel()->text(), "");
  EXPECT_FALSE(table_->childNamed(TableScene::kStartButton));
  EXPECT_TRUE(table_->getSearchGlass()->isVisible());

  // Sets the job directly, so the same event now ends the app.
  table_->setLeaveJob(LEAVE_JOB_QUIT_APP);
  TableEvents::onLeaveRoomComplete();
  EXPECT_TRUE(engine::director().hasEnded());
}

}  // namespace
