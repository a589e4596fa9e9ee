/*
 * Drives the watch board in its two uses, following a live room move by move and replaying a
 * stored move list, and checks the position, delegate reports, sounds, log lines and host events.
 * Room moves carry an index that decides their order, their side and whether they are still
 * wanted. A replay runs on frame timers, so its tests step frames or run until a condition holds.
 * Reading reports, sounds or host events also empties them, which is why some tests read them just
 * to discard what came before.
 */
#include "board/WatchBoard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameHistoryRecord.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "tests/support/BoardTest.h"
#include "tests/support/WatchTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

bool anyLineHas(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

using WatchedRoom = WatchTest;

TEST_F(WatchedRoom, DownloadWaitsForItsLastMoveThenPlacesAllInIndexOrderSilently) {
  setUp();
  board_->setDownloadIdx(6);
  // Move 3 leaves from the square move 1 goes to: in the order of arrival it would find no piece.
  const char* moves[] = {"h2e2", "h9g7", "e2e6", "i9h9", "h0g2", "b7e7"};
  // The last move arrives before move 5, so having index 6 in hand is not enough: the board must
  // wait until no index is missing.
  for (int index : {3, 1, 2, 6, 4}) send(moves[index - 1], index, true);
  EXPECT_EQ(position(), kStartPosition);
  EXPECT_THAT(delegate_.take(), IsEmpty());

  send(moves[4], 5, true);
  EXPECT_EQ(position(),
            "rheakaer./........./....c.hc./s.s.C.s.s/........./"
            "........./S.S.S.S.S/.C....H../........./RHEAKAE.R");
  EXPECT_THAT(delegate_.take(), ElementsAre("placed(true)", "placed(false)", "placed(true)",
                                            "placed(false)", "placed(true)", "placed(false)"));
  // A late joiner gets the whole backlog at once, without a sound for each move. Move 7 below is
  // heard without any call to turn sound on.
  EXPECT_THAT(sounds(), IsEmpty());
  EXPECT_EQ(board_->getMoveIdx(), 6);
  EXPECT_TRUE(isOnSquare(*board_->getLastMoveToMark(), "e7"));
  EXPECT_TRUE(isOnSquare(*board_->getLastMoveFromMark(), "b7"));

  send("e6e7", 7);
  // The grid changes on landing, not on arrival; until then the piece still counts as standing on
  // e6.
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 6), CANNON) << "still in flight";
  settle();
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 7), CANNON);
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 6), EMPTY_SQUARE);
  EXPECT_THAT(delegate_.take(), ElementsAre("moved(true)"));
  EXPECT_THAT(sounds(), ElementsAre("BambooStickClash01.mp3"));
}

TEST_F(WatchedRoom, MoveAtOrBelowTheCountOfAppliedMovesChangesNothing) {
  setUp();
  // Sound is on so that the silence checked at the end means that no move was played.
  board_->setIsSound(true);
  send("h2e2", 1);
  settle();
  delegate_.take();
  sounds();
  const std::string before = position();
  send("h2e2", 1);
  send("e2e6", 0);
  settle();
  EXPECT_EQ(position(), before);
  // A repeated move is not even reported, unlike one that cannot be applied.
  EXPECT_THAT(delegate_.take(), IsEmpty());
  EXPECT_THAT(sounds(), IsEmpty());
  EXPECT_EQ(board_->getMoveIdx(), 1);
}

TEST_F(WatchedRoom, GreensMovesArriveWithTheirRowsTurned) {
  setUp();
  send("a3a4", 1);
  send("b9c7", 2);
  send("a4a5", 3);
  settle();
  // Index 4 is even, so this is green's move and its rows count from the other side: row 2 becomes
  // 9 - 2 = 7 and row 4 becomes 5, while column 2 stays. The horse goes from c7 to c5, which no
  // horse may do, so the board evidently applies moves without judging their legality.
  board_->onOtherMoves(2, 2, 2, 4, 4, false);
  settle();
  EXPECT_EQ(board_->getPieceTypeAtGrid(2, 5), HORSE + 7);
  EXPECT_EQ(board_->getPieceTypeAtGrid(2, 7), EMPTY_SQUARE);
}

// Colours swap with each game in the room. In game 0 the bottom player is red and makes the odd
// moves; in game 1 the same player is green, so move 1 is reported as false.
TEST_F(WatchedRoom, ReportSaysWhetherTheBottomPlayerMovedCountingTheRoomsGames) {
  const struct {
    int matchIdx;
    const char* red;
    const char* green;
  } cases[] = {{0, "moved(true)", "moved(false)"},
               {1, "moved(false)", "moved(true)"},
               {2, "moved(true)", "moved(false)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.matchIdx);
    setUp();
    board_->setMatchIdx(c.matchIdx);
    send("h2e2", 1);
    settle();
    send("h9g7", 2);
    settle();
    EXPECT_THAT(delegate_.take(), ElementsAre(c.red, c.green));
  }
}

// The report is sent even for a dropped move because whoever feeds the board waits for it before
// going on. The side in the report comes from the index, as there may be no piece to ask.
TEST_F(WatchedRoom, MoveThatCannotBeAppliedIsDroppedButReportedSoTheQueueMovesOn) {
  const struct {
    const char* label;
    int fromCol, fromRow, toCol, toRow, index;  // As sent.
    const char* logged;
    bool isNullPiece;
  } cases[] = {
      {"empty square", 4, 4, 4, 5, 1, "starts on an empty square", true},
      {"off the board", 9, 2, 4, 2, 1, "is off the board", false},
      {"target off the board", 7, 2, 7, 10, 1, "is off the board", false},
      {"green's piece in red's move", 7, 7, 4, 7, 1, "moves the other side's piece", false},
      {"onto an own piece", 0, 0, 1, 0, 1, "lands on an own piece", false},
      {"green, empty square", 4, 4, 4, 5, 2, "starts on an empty square", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp();
    // Discards the events of the set-up, so that the lists below hold only what the move caused.
    host().take();
    board_->onOtherMoves(c.fromCol, c.fromRow, c.toCol, c.toRow, c.index, false);
    settle();
    EXPECT_EQ(position(), kStartPosition);
    EXPECT_THAT(delegate_.take(), ElementsAre(c.index == 1 ? "moved(true)" : "moved(false)"));
    EXPECT_TRUE(anyLineHas(logLines(), c.logged));
    // The count goes up by one for a dropped move too. In the last case index 2 arrives without
    // move 1 and the count is still 1, so it is not copied from the index.
    EXPECT_EQ(board_->getMoveIdx(), 1) << "counted as applied";
    if (c.isNullPiece) {
      EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("null_piece_watch"))"));
    } else {
      EXPECT_THAT(host().take(), IsEmpty());
    }
  }
}

TEST_F(WatchedRoom, DroppedDownloadMoveIsReportedAsPlaced) {
  setUp();
  board_->setDownloadIdx(2);
  send("h2e2", 1, true);
  send("e5e4", 2, true);
  EXPECT_THAT(delegate_.take(), ElementsAre("placed(true)", "placed(false)"));
  // The download is complete, and sound comes back on, although its last move was dropped.
  EXPECT_TRUE(board_->getIsSound());
}

using Replay = WatchTest;

TEST_F(Replay, FirstStepWaitsAQuarterSecondAndEachLaterOneTheReviewSpeedAfterTheLanding) {
  setUp();
  // Four digits make a move, column before row: 7242 goes from column 7, row 2 to column 4, row 2,
  // which is h2e2, and 7967 is h9g7.
  board_->parseMoveList("72427967");
  host().take();
  board_->watchGame();
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("watch_history_game"))"));
  // A quarter of a second is 15 frames; the test looks one frame before and one after.
  step(14);
  EXPECT_FALSE(board_->getPieceFlying());
  step(2);
  EXPECT_TRUE(board_->getPieceFlying());
  // The count rises when a step takes off, not when it lands.
  EXPECT_EQ(board_->getWatchMoved(), 1);
  ASSERT_TRUE(runUntil("the landing", [&] { return !board_->getPieceFlying(); }));
  EXPECT_THAT(delegate_.take(), ElementsAre("moved(true)"));
  EXPECT_THAT(sounds(), ElementsAre("Button_2.mp3"));
  // The wait is measured from the landing, so the length of the flight does not shorten it.
  step(44);  // 0.75 s is 45 frames.
  EXPECT_FALSE(board_->getPieceFlying());
  step(2);
  EXPECT_TRUE(board_->getPieceFlying());
}

TEST_F(Replay, PauseLetsTheFlightLandAndResumingStartsTheNextStepAtOnce) {
  setUp();
  board_->parseMoveList("72427967");
  board_->watchGame();
  ASSERT_TRUE(runUntil("the first step", [&] { return board_->getPieceFlying(); }));
  host().take();
  // Pausing in flight must not leave the piece between two squares: the step finishes, but it
  // schedules no other.
  board_->pauseReplay();
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("pause_watching_game"))"));
  settle();
  step(120);
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 2), CANNON) << "landed";
  EXPECT_EQ(board_->getWatchMoved(), 1) << "nothing further";
  EXPECT_FALSE(board_->getPieceFlying());

  board_->watchGame();
  // Resuming skips the quarter second that a fresh start has, so the second step is in the air
  // before any frame passes.
  EXPECT_TRUE(board_->getPieceFlying());
  EXPECT_EQ(board_->getWatchMoved(), 2);
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("resume_watching_game"))"));
}

TEST_F(Replay, PauseDuringTheWaitCancelsTheNextStep) {
  setUp();
  board_->parseMoveList("72427967");
  board_->watchGame();
  ASSERT_TRUE(runUntil("the wait after the first landing",
                       [&] { return board_->getWatchMoved() == 1 && !board_->getPieceFlying(); }));
  // Ten frames into a wait of 45, the next step is already scheduled and has to be cancelled; 120
  // more frames would easily have set it off.
  step(10);
  board_->pauseReplay();
  step(120);
  EXPECT_EQ(board_->getWatchMoved(), 1);
  EXPECT_FALSE(board_->getIsWatching());
}

// The stored result is the player's own, so it is shown unchanged for either colour. With red at
// the top, red's first move starts from row 7, hence 7747 in place of 7242.
TEST_F(Replay, EndsWithTheStoredResultWhicheverColourThePlayerHad) {
  const struct {
    GAME_RESULT result;
    bool redAtBottom;
    const char* shown;
    const char* sound;
  } cases[] = {{RESULT_WIN, true, "win(You Win!, , 1)", "event7.mp3"},
               {RESULT_WIN, false, "win(You Win!, , 1)", "event7.mp3"},
               {RESULT_LOSS, true, "win(You Lose!, , 1)", "event3.mp3"},
               {RESULT_LOSS, false, "win(You Lose!, , 1)", "event3.mp3"},
               {RESULT_DRAW, false, "win(Draw!, Draw!, 1)", "event3.mp3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.result) + (c.redAtBottom ? " as red" : " as green"));
    setUp(c.redAtBottom);
    board_->parseMoveList(c.redAtBottom ? "7242" : "7747");
    board_->setHistoryResult(c.result);
    board_->watchGame();
    ASSERT_TRUE(runUntil("the end", [&] { return !board_->getIsWatching(); }));
    EXPECT_THAT(delegate_.take(), ElementsAre("moved(true)", c.shown)) << "red moved";
    // The step's own sound comes before the result's, so only the last one is compared.
    EXPECT_EQ(sounds().back(), c.sound);
    EXPECT_EQ(board_->getWatchMoved(), 0);
  }
}

// The speed is the wait in seconds: faster divides it by 1.2 and slower multiplies it by 1.25. The
// bound is compared with the old value, not the new one, so a press may overshoot it once:
// 0.251173 still becomes 0.209311, after which the value stays. A press without effect is logged
// all the same.
TEST_F(Replay, SpeedChangesStopAtTheirBoundsAfterPassingThemOnce) {
  const struct {
    const char* label;
    float start;
    bool faster;
    std::vector<std::string> logged;
  } cases[] = {
      {"faster from the default",
       0.75f,
       true,
       {"0.625000", "0.520833", "0.434028", "0.361690", "0.301408", "0.251173", "0.209311",
        "0.209311"}},
      {"slower from the default",
       0.75f,
       false,
       {"0.937500", "1.171875", "1.464844", "1.831055", "2.288818", "2.861023", "2.861023"}},
      {"faster from 0.26", 0.26f, true, {"0.216667", "0.216667"}},
      {"slower from 2.4", 2.4f, false, {"3.000000", "3.000000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp();
    UserModel::getInstance()->setReviewSpeed(c.start);
    board_->parseMoveList("7242");
    board_->watchGame();
    host().take();
    std::vector<std::string> expected, logged;
    for (const std::string& value : c.logged) {
      c.faster ? board_->speedUp() : board_->slowDown();
      expected.push_back(std::string("logWatchEvent(\"") +
                         (c.faster ? "speed_up_watch_speed" : "slow_down_watch_speed") + "\", \"" +
                         value + "\")");
    }
    EXPECT_EQ(host().take(), expected);
  }
}

// Covers both idle states, before a replay has started and while one is paused. Neither the stored
// speed nor the host may notice the presses.
TEST_F(Replay, SpeedControlsDoNothingWhileNoReplayRuns) {
  setUp();
  board_->speedUp();
  board_->slowDown();
  board_->parseMoveList("7242");
  board_->watchGame();
  board_->pauseReplay();
  host().take();
  board_->speedUp();
  board_->slowDown();
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_FLOAT_EQ(UserModel::getInstance()->getReviewSpeed(), 0.75f);
}

// Reading stops at the first bad group and drops everything after it. "7242-1234567" has a length
// divisible by four and a good third group, 4567, yet only 7242 is kept because of "-123". In
// "72429000" the second group has digits only, but its column 9 is off the board. Only text cut
// short is logged; an empty one is simply no moves.
TEST_F(Replay, MoveTextThatIsNotWholeEndsAtItsLastWholeMove) {
  const struct {
    const char* text;
    std::size_t moves;
    bool isLogged;
  } cases[] = {{"", 0, false},        {"7242", 1, false},       {"79677242", 2, false},
               {"72427", 1, true},    {"7242796", 1, true},     {"7242a967", 1, true},
               {"72429000", 1, true}, {"7242-1234567", 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    setUp();
    const std::size_t linesBefore = logLines().size();
    board_->parseMoveList(c.text);
    EXPECT_EQ(board_->getMoveList().size(), c.moves);
    EXPECT_EQ(logLines().size() > linesBefore, c.isLogged);
  }
  setUp();
  board_->parseMoveList("1747");
  board_->parseMoveList("7242");
  ASSERT_EQ(board_->getMoveList().size(), 2u) << "appended, not replaced";
  const ChessMove& move = board_->getMoveList()[0];
  EXPECT_EQ(std::vector({move.fromRow, move.fromCol, move.toRow, move.toCol, move.index}),
            std::vector({7, 1, 7, 4, 0}));
}

// The middle group, 4445, starts on e4, where nothing stands. A replay must not stall there, since
// no flight takes place whose landing could start the next step. The third step moves a green
// horse and is reported as false although it is an odd step.
TEST_F(Replay, StepFromAnEmptySquareIsReportedAndTheReplayGoesOn) {
  setUp();
  board_->parseMoveList("724244457967");
  board_->setHistoryResult(RESULT_WIN);
  board_->watchGame();
  ASSERT_TRUE(runUntil(
      "the end", [&] { return !board_->getIsWatching(); }, 600));
  EXPECT_THAT(delegate_.take(),
              ElementsAre("moved(true)", "moved(false)", "moved(false)", "win(You Win!, , 1)"));
  EXPECT_TRUE(anyLineHas(logLines(), "starts on an empty square"));
  EXPECT_EQ(board_->getPieceTypeAtGrid(6, 7), HORSE + 7) << "the step after it was shown";
}

TEST_F(Replay, BoardDeletedWhileItsPictureStaysOnStageStepsNoFurther) {
  setUp();
  board_->parseMoveList("72427967");
  board_->watchGame();
  ASSERT_TRUE(runUntil("the wait after the first landing",
                       [&] { return board_->getWatchMoved() == 1 && !board_->getPieceFlying(); }));
  delegate_.take();
  board_.reset();
  // Far longer than the pending wait, so a timer that outlived the board would have fired and
  // reached it.
  step(200);
  EXPECT_THAT(delegate_.take(), IsEmpty());
}

using WatchView = WatchTest;

// The squares of a theme lie at their own places in the picture, so a new theme has to move the
// pieces and marks as well as swap the image. A piece that moved, one that never did and both
// marks are checked.
TEST_F(WatchView, ThemeChangeReplacesPiecesAndLastMoveMarksOnTheirSquares) {
  setUp(true, 1);
  send("h2e2", 1);
  settle();
  board_->updateSkin(6);
  EXPECT_EQ(board_->getImage(), "chess_board_6.png");
  EXPECT_FLOAT_EQ(board_->getPieceOffset(), 0);
  EXPECT_TRUE(isOnSquare(*board_->getPieceAdGrid(4, 2)->getButton(), "e2"));
  EXPECT_TRUE(isOnSquare(*board_->getPieceAdGrid(0, 9)->getButton(), "a9"));
  EXPECT_TRUE(isOnSquare(*board_->getLastMoveToMark(), "e2"));
  EXPECT_TRUE(isOnSquare(*board_->getLastMoveFromMark(), "h2"));
}

// Before the first move the marks belong to no square, and a theme change must neither compute a
// place for them nor show them.
TEST_F(WatchView, MarkWithoutASquareStaysWhereItIsOnAThemeChange) {
  setUp(true, 1);
  const engine::Point before = board_->getLastMoveToMark()->position();
  board_->updateSkin(2);
  EXPECT_EQ(board_->getLastMoveToMark()->position(), before);
  EXPECT_FALSE(board_->getLastMoveToMark()->isVisible());
}

TEST_F(WatchView, HalfTurnedBoardShowsThePositionTurnedAndFollowsEveryMove) {
  setUp();
  send("h2e2", 1);
  settle();
  auto turned = WatchBoard::createWithSkin(1);
  turned->addAllPlayerHands(true);
  onStage(turned->getSprite());
  turned->mirrorBoard(board_.get());
  // The pointer is handed to the main board on the next line, so the test goes on through this
  // reference, which must not be used once setMBoard(nullptr) has let the view go.
  WatchBoard& view = *turned;
  board_->setMBoard(std::move(turned));

  EXPECT_TRUE(view.getIsMirror());
  // A half turn sends column c, row r to 8 - c, 9 - r: e2 is (4,2) and becomes (4,7), a9 is (0,9)
  // and becomes (8,0).
  EXPECT_EQ(view.getPieceTypeAtGrid(4, 7), CANNON) << "e2 turned";
  EXPECT_EQ(view.getPieceTypeAtGrid(8, 0), CHARIOT + 7) << "a9 turned";
  EXPECT_EQ(view.getPieceTypeAtGrid(1, 7), EMPTY_SQUARE) << "h2 turned";
  EXPECT_EQ(view.getLastMoveToMark()->tag(), WatchBoard::moveMarkTag(4, 7));
  EXPECT_EQ(view.getLastMoveFromMark()->tag(), WatchBoard::moveMarkTag(1, 7));
  EXPECT_TRUE(view.getLastMoveFromMark()->isVisible());

  Piece* horse = view.getPieceAdGrid(1, 0);
  ASSERT_NE(horse, nullptr);
  send("h9g7", 2);
  settle();
  // Comparing the pointer shows that the view moved its own piece instead of being filled anew.
  EXPECT_EQ(view.getPieceAdGrid(2, 2), horse) << "h9g7 turned is b0c2";
  EXPECT_EQ(view.getPieceAdGrid(1, 0), nullptr);
  EXPECT_EQ(view.getLastMoveToMark()->tag(), WatchBoard::moveMarkTag(2, 2));
  EXPECT_THAT(delegate_.take(), ElementsAre("moved(true)", "moved(false)"))
      << "only the main board reports";

  // Both squares are empty and are each other's half turn, so this is a move without a piece
  // whichever way it is read; it must be logged and do nothing worse.
  view.mirrorMove(4, 4, 4, 5);
  EXPECT_TRUE(anyLineHas(logLines(), "mirrorMove"));
  board_->setMBoard(nullptr);
}

TEST_F(WatchView, HalfTurnBeforeAnyMoveShowsNoMarksAndOfNoBoardNothing) {
  setUp();
  auto turned = WatchBoard::createWithSkin(1);
  turned->addAllPlayerHands(true);
  onStage(turned->getSprite());
  turned->mirrorBoard(nullptr);
  // Without a source board there is nothing to show, and the view must not claim to be a mirror.
  EXPECT_FALSE(turned->getIsMirror());
  turned->mirrorBoard(board_.get());
  EXPECT_TRUE(turned->getIsMirror());
  EXPECT_FALSE(turned->getLastMoveToMark()->isVisible());
  EXPECT_FALSE(turned->getLastMoveFromMark()->isVisible());
}

TEST_F(WatchView, TakesNoTouches) {
  setUp();
  // The cannon on h2 could move at once on a playable board, so a missing selection is due to the
  // watch board itself.
  Piece* cannon = board_->getPieceAdGrid(7, 2);
  tap(*cannon->getButton());
  step();
  EXPECT_THAT(delegate_.take(), IsEmpty());
  EXPECT_FALSE(board_->getSelectionMark()->isVisible());
}

// The games the live board stores replay on the watch board to the live board's final position.
class StoredGames : public BoardTest {
 protected:
  // A cell as a text; a live board's bottom side is logically red whatever colour it shows.
  static std::string cell(UNIQUE_PIECE_TYPE type, bool flipColour = false) {
    if (type == EMPTY_SQUARE) return ".";
    // Adding 7 modulo 14 swaps the colours: type 3 becomes 10 and 10 becomes 3. Empty squares are
    // dealt with first, as they have no colour to swap.
    return std::to_string(flipColour ? (type + 7) % 14 : type);
  }
};

TEST_F(StoredGames, ReplayToTheLiveBoardsFinalPositionInEitherColour) {
  for (const bool asGreen : {false, true}) {
    SCOPED_TRACE(asGreen ? "as green" : "as red");
    // The shortest wait in use here keeps the replay's frame count down.
    UserModel::getInstance()->setReviewSpeed(0.25f);
    setUp(kStart);
    if (asGreen) {
      board_->iPlayGreen();
      // As green the opponent opens, so the stored list starts with a move from the top side.
      receive("h7e7");
    } else {
      board_->unlockBoard();
      tapMove("h2e2");
      land();
      receive("h9g7");
    }
    // The cannon takes the horse on b9 and is itself taken by the next move, so the replay has to
    // reproduce captures by both sides.
    tapMove("b2b9");
    land();
    receive("a9b9");
    tapMove("h0g2");
    land();
    // The comma checks that a name cannot disturb the other fields when the record is parsed back.
    board_->saveGameToHistory(RESULT_WIN, "Comma, in the name");
    const auto lines = UserDataController::getInstance()->getGameHistory();
    ASSERT_FALSE(lines.empty());
    // The latest game has to be the last line, or the second pass would replay the wrong one.
    const GameHistoryRecord record = GameHistoryRecord::parse(lines.back(), HISTORY_CHESS);

    auto watch = WatchBoard::createWithSkin(1);
    // The recorded colour decides which side the watch board puts at the bottom; the moves only
    // fit the pieces if it matches.
    watch->addAllPlayerHands(record.color == RED);
    onStage(watch->getSprite());
    watch->parseMoveList(record.moves);
    watch->setHistoryResult(record.result);
    watch->watchGame();
    ASSERT_TRUE(runUntil(
        "the replay's end", [&] { return !watch->getIsWatching(); }, 2000));
    for (int row = 0; row < kBoardRows; ++row) {
      for (int col = 0; col < kBoardColumns; ++col) {
        const UNIQUE_PIECE_TYPE live = board_->getPieceTypeAtGrid(col, row);
        const UNIQUE_PIECE_TYPE shown = watch->getPieceTypeAtGrid(col, row);
        // Only the live cell is flipped: as green, the live board holds the bottom side as red,
        // while the watch board holds the true colours.
        EXPECT_EQ(cell(live, asGreen), cell(shown)) << "column " << col << ", row " << row;
      }
    }
    // Takes this pass's picture off the stage before its board is destroyed and the next pass puts
    // up another.
    watch->getSprite()->detach();
  }
}

}  // namespace
