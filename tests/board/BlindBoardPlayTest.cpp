/*
 * Plays face-down games on a single board and checks what reaches the host, the scene's delegate
 * and the rules' map of piece types. Local moves are made by taps and the opponent's by receive or
 * onOtherMoves; land() then waits for the flight, since captures, turned pieces and premoves take
 * effect only at the landing. Both take() calls empty their record, so each expectation covers
 * what happened since the last one. The fixture fixes both hidden layouts, which makes every
 * identity known in advance.
 */
#include "board/BlindBoard.h"

#include <climits>

#include "core/UserDataController.h"
#include "tests/support/BoardTest.h"
#include "tools/perft/PublishedCounts.h"

namespace {

// The local layout turns the left soldier square into a chariot and the left chariot square into
// a soldier; the opponent's turns its left cannon square into a horse.
constexpr char kMine[] = "625445201106666";
constexpr char kTheirs[] = "015445202166666";

class FaceDownPlay : public BlindBoardTest {
 protected:
  // The layouts are given after the pieces are set up, and the calls this causes are discarded, so
  // a test sees only its own. A test that calls setUp again must discard them itself.
  FaceDownPlay() {
    setUp(kFaceDownStart);
    board_->updateMyOpenValues(kMine, false);
    board_->updateGreenOpenValues(kTheirs, false);
    host().take();
  }
  void tapSquare(const std::string& name) { EXPECT_TRUE(tapSquareOn(*board_, name)); }
  // Compares addresses, so it finds this very piece and not another of the same type.
  bool isIn(const BlindHand::Pieces& pieces, const BlindPiece& piece) const {
    return std::find(pieces.begin(), pieces.end(), &piece) != pieces.end();
  }
};

TEST_F(FaceDownPlay, LocalMoveIsSentInTheFaceDownFormAndTurnsThePieceOverAsItLands) {
  board_->unlockBoard();
  BlindPiece& piece = pieceOn("a3");
  tapMove("a3a4");
  // Column and row of a3, then of a4. The last number is 1 for the game's first move; where an
  // opponent's move came before, the tests expect 2.
  EXPECT_THAT(host().take(), ElementsAre("writeNewBlindMove(0, 3, 0, 4, 1)"));
  EXPECT_FALSE(piece.getIsOpened()) << "face down in flight";
  land();
  EXPECT_EQ(piece.getType(), CHARIOT);
  EXPECT_EQ(board_->getPieceTypeAtGrid(0, 4), CHARIOT);
  // Turning over also moves the piece from the soldiers' list to the attackers', in step with its
  // new type.
  EXPECT_TRUE(isIn(board_->bottomHand().getAttacker_list(), piece));
  EXPECT_FALSE(isIn(board_->bottomHand().getTot_list(), piece));
  // The picture changes some frames after the type does, so it is checked only after a wait.
  step(16);
  EXPECT_EQ(piece.getButton()->shownPicture()->texture->name, "xe_do_1.png");
  EXPECT_THAT(delegate_.take(), ElementsAre("onPieceStartToMove", "onPlayerMoved(true)"));
}

TEST_F(FaceDownPlay, ReceivedMovesThatCannotBePlayedChangeNothing) {
  const struct {
    const char* label;
    bool isSynced;
    // The sender counts rows from its own side, so row r is 9 - r here and the column stays: (4,
    // 4) is e5. INT_MIN must be refused before that subtraction, which would overflow. Row 10
    // would become -1.
    int fromCol, fromRow, toCol, toRow;  // In the opponent's frame.
    std::vector<std::string> events, reports;
  } cases[] = {
      {"off the board", false, 0, 0, 0, 10, {}, {}},
      {"synced, off the board", true, -1, 0, 0, 1, {}, {}},
      {"the lowest row", false, 0, INT_MIN, 0, 1, {}, {}},
      {"synced, the lowest row", true, 0, 1, 0, INT_MIN, {}, {}},
      {"from an empty square",
       false,
       4,
       4,
       4,
       5,
       {R"(logEventWithFirebase("null_piece_blindgame"))"},
       {"onGameError(false)"}},
      {"synced, from an empty square",
       true,
       4,
       4,
       4,
       5,
       {R"(logEventWithFirebase("null_piece_blindgame"))"},
       {"onGameError(true)"}},
      {"a face-down chariot through its own soldier", false, 0, 0, 0, 5, {}, {}},
      {"synced, a face-down chariot through its own soldier", true, 0, 0, 0, 5, {}, {}},
      {"a face-down advisor off its diagonal", false, 3, 0, 3, 1, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // All cases share one board, so each is compared with the position just before it, and a case
    // that changed something would show at once.
    const std::string before = snapshot();
    if (c.isSynced) {
      board_->syncMove(c.fromCol, c.fromRow, c.toCol, c.toRow, false);
    } else {
      board_->onOtherMoves(c.fromCol, c.fromRow, c.toCol, c.toRow);
    }
    step();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(board_->getMyMoveIndex(), 0);
    EXPECT_THAT(logLines().back(), HasSubstr("move dropped"));
    // Only a move from an empty square is reported, with a flag that tells whether it was synced;
    // the other refusals leave just the log line.
    EXPECT_EQ(host().take(), c.events);
    EXPECT_EQ(delegate_.take(), c.reports);
  }
}

TEST_F(FaceDownPlay, EveryCaptureIsReportedWithTheHiddenIdentityAndCounted) {
  // The opponent's cannon takes the horse-square piece behind the local cannon.
  BlindPiece& cannon = pieceOn("b7");
  // receive takes squares as this board names them, while onOtherMoves takes the sender's rows.
  receive("b7b0");
  EXPECT_THAT(delegate_.take(),
              ElementsAre("onPieceGetCaught(2, 1, false)", "onPlayerMoved(false)"));
  // The counter runs down from 30, one for each capture.
  EXPECT_EQ(board_->getAttackerCount(), 29);
  EXPECT_EQ(cannon.getType(), HORSE) << "the opponent's piece turns over too";
  // The map holds the bare type for a red piece and the type plus 7 for a green one.
  EXPECT_EQ(board_->getPieceTypeAtGrid(1, 0), HORSE + 7);

  board_->unlockBoard();
  tapMove("a0b0");
  land();
  // The last flag follows the captured piece and not the capturer: false above for the piece still
  // face down on b0, true here for the cannon that had turned over when it landed.
  EXPECT_THAT(delegate_.take(), ElementsAre("onPieceStartToMove", "onPieceGetCaught(2, 0, true)",
                                            "onPlayerMoved(true)"));
}

TEST_F(FaceDownPlay, ThirtiethCaptureDrawsAndOnlyTheCapturersDeviceReportsIt) {
  for (const bool isLocal : {true, false}) {
    SCOPED_TRACE(isLocal ? "local capture" : "opponent's capture");
    setUp(kFaceDownStart);
    // One capture is left before the draw. Both cannons have the other as their screen: b2 jumps
    // b7 to take b9, and b7 jumps b2 to take b0.
    board_->setAttackerCount(1);
    host().take();
    if (isLocal) {
      board_->unlockBoard();
      tapMove("b2b9");
      land();
    } else {
      receive("b7b0");
    }
    EXPECT_THAT(delegate_.take(), Contains("onPlayerWin(Draw!, Draw!, 1)"));
    const auto calls = host().take();
    // Both devices show the draw, but only the capturer's tells the host, so the result is sent
    // once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "blindGameFinish(0, 0)"), isLocal ? 1 : 0);
  }
}

TEST_F(FaceDownPlay, PremoveIsDroppedWhenTheOpponentsCaptureDrawsTheGame) {
  board_->setAttackerCount(1);
  // Tapped while the board waits for the opponent, so the move is armed and not played. The
  // capture then brings the counter to 0, and the armed move must neither be sent nor keep its
  // marks.
  tap(*pieceOn("a3").getButton());
  tapSquare("a4");
  host().take();
  receive("b7b0");
  EXPECT_THAT(delegate_.take(), Contains("onPlayerWin(Draw!, Draw!, 1)"));
  EXPECT_THAT(host().take(), Not(Contains(HasSubstr("writeNewBlindMove"))));
  EXPECT_FALSE(board_->getPremoveFromMark()->isVisible());
  EXPECT_FALSE(board_->getPremoveToMark()->isVisible());
}

TEST_F(FaceDownPlay, CapturedGeneralIsReportedAndNotCounted) {
  setUp("3k5/9/9/9/9/9/9/9/9/r3K4 w");
  host().take();
  receive("a0e0");
  EXPECT_THAT(delegate_.take(), Contains("onPieceGetCaught(3, 1, true)"));
  EXPECT_THAT(host().take(), Contains(R"(logEventWithFirebase("my_king_caught"))"));
  // The general leaves the counter at 30, although it is gone from its side's hand.
  EXPECT_EQ(board_->getAttackerCount(), 30);
  EXPECT_EQ(board_->bottomHand().getKing(), nullptr);
  EXPECT_EQ(board_->getPieceAdGrid(4, 0)->getColor(), GREEN);
}

TEST_F(FaceDownPlay, OpponentsClockAsksForTheFaceDownMoveWhateverTheMoveMode) {
  delegate_.shortMoveMode = true;
  delegate_.liteMoveMode = true;
  receive("b9c7");
  host().take();
  // The opponent's time running out asks the host whether move 2 exists; the local player's,
  // below, is reported as a loss.
  board_->handTimeOut(false);
  EXPECT_THAT(host().take(), ElementsAre("checkBlindMoveExist(2)"));
  board_->handTimeOut(true);
  EXPECT_THAT(host().take(), ElementsAre("blindGameFinish(-1, 0)"));
}

TEST_F(FaceDownPlay, AMoveArrivingInFlightAndASlowerSpeedAreLoggedUnderTheFaceDownNames) {
  board_->unlockBoard();
  tapMove("a3a4");
  host().take();
  // This is b9c7 in the sender's rows. It arrives while a3a4 is in the air, so it is logged and
  // held back until that piece is down.
  board_->onOtherMoves(1, 0, 2, 2);
  EXPECT_THAT(host().take(),
              ElementsAre(R"(logEventWithFirebase("blind_move_received_while_flying"))"));
  land();
  EXPECT_EQ(board_->getPieceTypeAtGrid(1, 9), EMPTY_SQUARE) << "played at the landing";
  EXPECT_TRUE(board_->getPieceAdGrid(2, 7));
  board_->updatePieceMoveBaseSpeed(0.5f);
  EXPECT_THAT(host().take(),
              ElementsAre(R"(logWatchEvent("update_piece_speed_blindgame", "0.5"))"));
}

TEST_F(FaceDownPlay, PremoveThatChasesCountsTheChaseOnce) {
  setUp("1n1k5/9/9/9/9/9/9/9/9/R3K4 w");
  host().take();
  tap(*pieceOn("a0").getButton());
  // From a7 the chariot attacks along the empty rank the horse that has just reached c7. Counting
  // both at arming and at firing would give 2.
  tapSquare("a7");
  receive("b9c7");
  EXPECT_EQ(board_->getChaseCount(), 1);
  EXPECT_THAT(host().take(), ElementsAre(R"(logWatchEvent("pre_move_fire_blindchess", "1"))",
                                         "writeNewBlindMove(0, 0, 0, 7, 2)"));
}

TEST_F(FaceDownPlay, PremoveNoLongerLegalIsNotPlayedButTheLimitsStillSpeak) {
  // The chariot on e1 shields its general from the black chariot; leaving would give check.
  setUp("3k5/4r4/9/p8/9/9/9/9/4R4/4K4 w");
  tap(*pieceOn("e1").getButton());
  tapSquare("d1");
  // From d1 the chariot would look up the open d-file at the general on d9, so the refused move
  // would also give check. With nine already set, the warning still appears although nothing is
  // sent.
  board_->bottomHand().setAttack(9);
  host().take();
  receive("a6a5");
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_THAT(textsIn(*board_->getSprite()), Contains("Cannot checkmate continuously"));
  EXPECT_FALSE(board_->getPremoveFromMark()->isVisible());
}

TEST_F(FaceDownPlay, EndOfGameRevealTurnsEveryHiddenPieceOverHalfSeen) {
  board_->showAllPieces();
  const BlindPiece& soldierSquare = pieceOn("a6");
  EXPECT_TRUE(soldierSquare.getIsOpened());
  EXPECT_EQ(soldierSquare.getButton()->shownPicture()->texture->name, "tot_xanh_1.png");
  EXPECT_EQ(soldierSquare.getButton()->opacity(), 165);
  EXPECT_EQ(pieceOn("e0").getButton()->opacity(), 255) << "the generals were never hidden";
}

// The host may start a game on the finished board before the table has made a new one.
TEST_F(FaceDownPlay, RevealedPiecesAreFiledUnderTheirTrueTypesForTheRulesThatFollow) {
  board_->showAllPieces();
  EXPECT_EQ(board_->getPieceTypeAtGrid(0, 0), SOLDIER) << "the chariot square hid a soldier";
  EXPECT_EQ(board_->getPieceTypeAtGrid(0, 3), CHARIOT) << "the soldier square hid a chariot";
  board_->unlockBoard();
  // A chariot on a0 could also reach a2, below the soldier square on a3, so a1 alone shows that
  // the rules use the revealed type.
  EXPECT_EQ(names(legalTargets(pieceOn("a0"))), "a1") << "a soldier's step";
}

TEST_F(FaceDownPlay, UnlockWhileAMoveFliesLeavesThePositionToItsLanding) {
  board_->iPlayGreen();
  const BlindPiece& piece = pieceOn("b9");
  board_->onOtherMoves(1, 0, 2, 2);  // b9c7, in the sender's frame
  ASSERT_TRUE(board_->getPieceFlying());
  // Taken in mid-flight, so an unlock that tried out moves and put pieces back on the map would
  // show as a difference.
  const std::string inFlight = snapshot();
  board_->unlockBoard();
  EXPECT_EQ(snapshot(), inFlight) << "no trial runs on a piece between two squares";
  land();
  EXPECT_TRUE(piece.getIsOpened());
  EXPECT_EQ(board_->getPieceTypeAtGrid(2, 7), uniquePieceType(piece.getType(), piece.getColor()));
}

TEST_F(FaceDownPlay, FinishedGameIsStoredWithRedsLayoutFirst) {
  board_->saveGameToHistory(RESULT_WIN, "Opponent");
  // A game without a move is not stored.
  EXPECT_THAT(UserDataController::getInstance()->getBlindGameHistory(), IsEmpty());

  board_->iPlayGreen();
  receive("b9c7");
  board_->saveGameToHistory(RESULT_LOSS, "Opponent");
  const auto stored = UserDataController::getInstance()->getBlindGameHistory();
  ASSERT_EQ(stored.size(), 1u);
  // The move is written as column and row of both squares: b9c7 is 1, 9, 2, 7.
  EXPECT_THAT(stored[0], HasSubstr(",0,Opponent,1927,"));
  // The local player is green here, so the opponent's layout is red's and comes first.
  EXPECT_THAT(stored[0], HasSubstr(std::string(",") + kTheirs + "," + kMine));
}

}  // namespace
