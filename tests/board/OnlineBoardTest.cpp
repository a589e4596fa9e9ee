/*
 * Plays online games in which the local side, at the bottom, touches its moves and the opponent's
 * arrive as coordinates. RepetitionLimits runs cycles of moves until refuseRepetition turns one
 * down; LiveBoard follows a move from being sent, through its flight, to the landing, where
 * captures, counters, results and the next turn are settled. The opponent's coordinates are in its
 * own frame, with the same column but the row as 9 - row. host() and delegate_ gather calls and
 * take() empties them, so tests drain them before the step that they judge.
 */
#include "board/OnlineBoard.h"

#include "board/BoardGeometry.h"
#include "core/UserModel.h"
#include "tests/support/BoardTest.h"

namespace {

constexpr char kChecksMessage[] = "Cannot checkmate continuously";
constexpr char kChaseMessage[] = "Cannot chase a piece continuously";

class RepetitionLimits : public BoardTest {
 protected:
  // Plays the local move unless the board refuses it; gives the board's message.
  std::string choose(const std::string& move) {
    const Target to = square(move.substr(2));
    const std::string before = snapshot();
    const bool isRefused =
        board_->refuseRepetition(board_->bottomHand(), pieceOn(move), to.col, to.row);
    // Asking must leave the board as it was, refused or not, because the caller may still play
    // another move.
    EXPECT_EQ(snapshot(), before);
    if (isRefused) return textsIn(*board_->getSprite()).back();
    play(move);
    return "";
  }
  // Plays the moves in a loop, the local side's first, for so many local moves.
  void repeat(const std::vector<std::string>& cycle, int localMoves) {
    // Even places of the cycle are local moves and odd ones replies, so a cycle needs an even
    // length. Nine local moves of a four-move cycle end on its entries 0 and 1, and entry 2 is the
    // next local move.
    for (int ply = 0; ply < 2 * localMoves; ply += 2) {
      ASSERT_EQ(choose(cycle[ply % cycle.size()]), "") << "local move " << ply / 2 + 1;
      play(cycle[(ply + 1) % cycle.size()]);
    }
  }
  // The opponent's cannon has just moved, and dodges the chariot that follows it.
  void chaseEightTimes() {
    // Each chariot move lines up with the cannon on a7 or b7, and the cannon steps to the other
    // file. Eight local moves bring both back to b1 and a7, ready for a ninth chase.
    setUp("3k5/9/2c6/9/9/9/9/9/1R6p/4K4 w");
    play("c7a7");
    repeat({"b1a1", "a7b7", "a1b1", "b7a7"}, 8);
  }
};

TEST_F(RepetitionLimits, TenthCheckInARowIsRefusedUntilAQuietMove) {
  // The cannons check over the soldier, which follows the general from file to file without ever
  // attacking it, so this is no chase.
  setUp("4k4/9/9/9/3P5/9/9/3CC4/9/5K3 w");
  repeat({"d5e5", "e9d9", "e5d5", "d9e9"}, 9);
  EXPECT_FALSE(pieceOn("d9").getButton()->children().empty()) << "the check effect";
  EXPECT_EQ(choose("e5d5"), kChecksMessage);

  // f0f1 gives no check, so the count starts again and nine more checks are allowed before the
  // next refusal.
  EXPECT_EQ(choose("f0f1"), "");
  play("d9d8");
  repeat({"e5d5", "d8e8", "d5e5", "e8d8"}, 9);
  EXPECT_EQ(choose("d5e5"), kChecksMessage);
}

TEST_F(RepetitionLimits, NinthChaseIsRefusedAndStaysRefused) {
  chaseEightTimes();
  EXPECT_EQ(choose("b1a1"), kChaseMessage);
  // From b7 the chariot would attack the cannon on a7 along the rank, so this counts as the same
  // chase.
  EXPECT_EQ(choose("b1b7"), kChaseMessage);

  step(149);
  EXPECT_THAT(textsIn(*board_->getSprite()), Contains(kChaseMessage));
  step(2);
  EXPECT_THAT(textsIn(*board_->getSprite()), IsEmpty());
}

TEST_F(RepetitionLimits, ChaseEndsWithACaptureAQuietMoveOrAnotherPiecesMove) {
  // The capture takes the soldier on i1, and the quiet move to c1 leaves the cannon alone. In the
  // third case the general moves instead of the cannon, so b1b8 attacks another piece. In each
  // case the next chase counts as 1, not 9.
  const struct {
    const char *label, *local, *opponent, *nextChase;
  } cases[] = {{"capture", "b1i1", "a7b7", "i1b1"},
               {"quiet move", "b1c1", "a7b7", "c1b1"},
               {"another piece", nullptr, "d9d8", "b1b8"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    chaseEightTimes();
    if (c.local) {
      EXPECT_EQ(choose(c.local), "");
    }
    play(c.opponent);
    EXPECT_EQ(choose(c.nextChase), "");
    EXPECT_EQ(board_->getChaseCount(), 1);
  }
}

TEST_F(RepetitionLimits, CaptureThatChecksIsJudgedByTheCheckLimitAloneAndEndsTheChase) {
  // From c9 the chariot would check the general and attack the horse that the opponent keeps
  // moving; a capture is never a chase, whatever stands in its line.
  const struct {
    int checksBefore;
    const char* message;
    int chaseCountAfter;
  } cases[] = {{9, kChecksMessage, 5}, {8, "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.checksBefore);
    setUp("n1r1k4/9/9/9/9/9/9/9/2R6/3K5 w");
    board_->bottomHand().setAttack(c.checksBefore);
    board_->setLastPieceIdx(pieceOn("a9").getIndex());
    board_->setChaseCount(5);
    EXPECT_EQ(choose("c1c9"), c.message);
    EXPECT_EQ(board_->getChaseCount(), c.chaseCountAfter);
  }
}

TEST_F(RepetitionLimits, ChasingTheGeneralIsRefusedAsChecking) {
  setUp("9/3k5/9/R8/9/9/9/9/9/5K3 w");
  play("d8d9");
  play("a6a8");
  // Each of these eight checks also chases the general, so the chase limit is reached first: the
  // ninth is refused although nine checks in a row are otherwise allowed, and with the message for
  // checks.
  repeat({"a8a9", "d9d8", "a9a8", "d8d9"}, 8);
  EXPECT_EQ(choose("a8a9"), kChecksMessage);
}

class LiveBoard : public BoardTest {
 protected:
  // The sounds played since the last call, each with its volume.
  std::vector<std::string> takeSounds() {
    std::vector<std::string> sounds;
    const auto& calls = engine::audio().calls();
    for (std::size_t i = soundsSeen_; i < calls.size(); ++i) {
      if (calls[i].command != engine::AudioPlayer::Command::Play) continue;
      // A muted sound is still played, with a gain of 0, and is marked so here.
      sounds.push_back(calls[i].file + (calls[i].options.gain > 0 ? "" : " (silent)"));
    }
    soundsSeen_ = calls.size();
    return sounds;
  }
  static std::vector<int> tagsOf(const OnlineBoard& board) {
    return {board.getLastMoveFromMark()->tag(), board.getLastMoveToMark()->tag()};
  }

 private:
  std::size_t soundsSeen_ = 0;
};

TEST_F(LiveBoard, SendsTheMoveBeforeItFliesInTheRoomsFormWithTheFirstIndexOne) {
  // 1916935668 is 0x72421DF4; its upper half spells the same squares, 7 2 to 4 2, one hexadecimal
  // digit each.
  const struct {
    const char* label;
    bool isShort, isLite;
    const char* sent;
  } cases[] = {{"full", false, false, "writeNewMove(7, 2, 4, 2, 1)"},
               {"lite", false, true, "writeLiteMove(7, 2, 4, 2, 1)"},
               {"short, with the opponent's time", true, false, "writeShortMove(1916935668, 1)"},
               {"lite wins over short", true, true, "writeLiteMove(7, 2, 4, 2, 1)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp(kStart);
    delegate_.shortMoveMode = c.isShort;
    delegate_.liteMoveMode = c.isLite;
    board_->unlockBoard();
    host().take();
    Piece& cannon = pieceOn("h2");
    const engine::Point restingAt = cannon.getButton()->position();
    tapMove("h2e2");
    EXPECT_THAT(host().take(), ElementsAre(c.sent));
    EXPECT_EQ(cannon.getButton()->position(), restingAt) << "sent before the flight";
    EXPECT_THAT(delegate_.take(), ElementsAre("onPieceStartToMove"));
    EXPECT_EQ(suggestionOn("e2"), nullptr);
    land();
    EXPECT_THAT(delegate_.take(), ElementsAre("onPlayerMoved(true)"));
    receive("h9g7");
    EXPECT_EQ(board_->getMyMoveIndex(), 2);
    EXPECT_THAT(delegate_.take(), ElementsAre("onPlayerMoved(false)"));
    EXPECT_EQ(board_->getAvailableMoves().size(), 16u) << "the local turn again";
  }
}

TEST_F(LiveBoard, OpponentsMoveArrivesInItsOwnFrameAndIsRecordedRowFirst) {
  setUp(kStart);
  // Row 3 in the opponent's frame is 9 - 3 = 6 here, so this is c6 to c5.
  board_->onOtherMoves(2, 3, 2, 4);
  EXPECT_TRUE(board_->getPieceFlying());
  EXPECT_EQ(board_->getLastMoveFromMark()->tag(), OnlineBoard::moveMarkTag(2, 6));
  land();
  EXPECT_EQ(board_->getPieceTypeAtGrid(2, 5), SOLDIER + 7);
  EXPECT_EQ(board_->getPieceTypeAtGrid(2, 6), EMPTY_SQUARE);
  ASSERT_EQ(board_->getMoveList().size(), 1u);
  const auto& [from, to] = board_->getMoveList()[0];
  EXPECT_EQ(std::vector({from.row, from.col, to.row, to.col}), std::vector({6, 2, 5, 2}));
  // A tag is (column + 1) * 10 + row: c6 is 3 * 10 + 6 = 36.
  EXPECT_EQ(tagsOf(*board_), std::vector({36, 35}));
  EXPECT_THAT(takeSounds(), ElementsAre("Button_2.mp3"));
}

TEST_F(LiveBoard, ReceivedMovesThatCannotBePlayedChangeNothing) {
  // A start square with no piece is also reported to host and delegate; in the other cases the
  // only trace is one log line. Index, move list and snapshot stay as they were in all of them.
  const struct {
    const char* label;
    int fromCol, fromRow, toCol, toRow;  // In the opponent's frame.
    const char* event;
    const char* report;
  } cases[] = {
      {"off the board", 0, 0, 0, 10, nullptr, nullptr},
      {"from an empty square", 4, 4, 4, 5, R"(logEventWithFirebase("null_piece_chessgame"))",
       "onGameError(false)"},
      {"with a local piece", 0, 9, 0, 8, nullptr, nullptr},
      {"onto an own piece", 0, 0, 1, 0, nullptr, nullptr},
      {"a chariot through its own soldier", 0, 0, 0, 5, nullptr, nullptr},
      {"a horse whose leg is blocked", 1, 0, 3, 1, nullptr, nullptr},
      {"a general two squares on", 4, 0, 4, 2, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp(kStart);
    host().take();
    const std::string before = snapshot();
    const std::size_t logged = logLines().size();
    board_->onOtherMoves(c.fromCol, c.fromRow, c.toCol, c.toRow);
    step();
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(board_->getPieceFlying());
    EXPECT_THAT(board_->getMoveList(), IsEmpty());
    EXPECT_EQ(board_->getMyMoveIndex(), 0);
    EXPECT_EQ(logLines().size(), logged + 1);
    EXPECT_THAT(logLines().back(), HasSubstr("move dropped"));
    EXPECT_EQ(host().take(),
              c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    EXPECT_EQ(delegate_.take(),
              c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{});
  }
}

TEST_F(LiveBoard, MoveArrivingWhileTheLocalPieceFliesIsPlayedAtItsLanding) {
  setUp(kStart);
  receive("h9g7");
  board_->unlockBoard();
  tapMove("h2e2");
  host().take();
  delegate_.take();
  // One move can be held. It is played when the cannon lands, after the local move has been
  // reported, and its own landing then makes move 3 and opens the local turn.
  board_->onOtherMoves(1, 0, 2, 2);
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("move_received_while_flying"))"));
  EXPECT_NE(board_->getPieceTypeAtGrid(1, 9), EMPTY_SQUARE) << "held while the cannon flies";
  // A second move during the same flight has nowhere to go.
  board_->onOtherMoves(7, 0, 6, 2);
  EXPECT_THAT(logLines().back(), HasSubstr("move dropped"));
  land();
  EXPECT_EQ(board_->getPieceTypeAtGrid(1, 9), EMPTY_SQUARE);
  EXPECT_EQ(board_->getPieceTypeAtGrid(2, 7), HORSE + 7);
  EXPECT_EQ(board_->getMyMoveIndex(), 3);
  EXPECT_THAT(delegate_.take(),
              ElementsAre("onPlayerMoved(true)", "onHeldMovePlayed()", "onPlayerMoved(false)"));
  EXPECT_EQ(board_->getAvailableMoves().size(), 16u) << "the local turn";

  // The opponent's own flight takes no second move: the same move sent twice.
  board_->onOtherMoves(1, 0, 0, 2);
  host().take();
  board_->onOtherMoves(1, 0, 0, 2);
  EXPECT_THAT(logLines().back(), HasSubstr("move dropped"));
}

TEST_F(LiveBoard, SyncedMovesLandAtOnceWithMarksNamingTheirSquares) {
  setUp(kStart);
  // The last argument says whose frame the numbers are in: with true, b0 to c2 gives tags 20 and
  // 32; with false, the same numbers mean b9 to c7, tags 29 and 37.
  board_->syncMove(1, 0, 2, 2, true);
  EXPECT_EQ(tagsOf(*board_), std::vector({20, 32}));
  EXPECT_EQ(board_->getPieceTypeAtGrid(2, 2), HORSE);
  board_->syncMove(1, 0, 2, 2, false);  // The opponent's horse, in the opponent's frame.
  EXPECT_EQ(tagsOf(*board_), std::vector({29, 37}));
  EXPECT_EQ(board_->getPieceTypeAtGrid(2, 7), HORSE + 7);
  EXPECT_EQ(board_->getMyMoveIndex(), 2);
  EXPECT_EQ(board_->getMoveList().size(), 2u);
  EXPECT_EQ(board_->getAvailableMoves().size(), 16u);
  EXPECT_THAT(delegate_.take(), IsEmpty());
  EXPECT_THAT(takeSounds(), IsEmpty());

  // e4 is empty. The report carries true here, where onOtherMoves gives false, and the move index
  // does not advance.
  board_->syncMove(4, 4, 4, 5, true);
  EXPECT_THAT(delegate_.take(), ElementsAre("onGameError(true)"));
  EXPECT_EQ(board_->getMyMoveIndex(), 2);
}

// Each case ends with one landing; the board reports what that landing decides.
TEST_F(LiveBoard, LandingDecidesTheEndOfTheGameInItsOrder) {
  // The limit of fifteen checks comes before mate, so the last case is a win for the local side
  // although it has no move left. Draws are reported along with the move, a lack of legal moves
  // without it, and the host hears of a draw or a mate here only when the local side's landing
  // brought it about.
  const struct {
    const char* label;
    const char* fen;
    int attackerCount, noCatch, topChecks;
    const char *local, *opponent;
    std::vector<std::string> hostCalls, reports;
  } cases[] = {
      {"the last attacker taken",
       "3k5/9/9/9/9/9/9/9/4p4/4K4 w",
       1,
       0,
       0,
       "e0e1",
       nullptr,
       {"gameFinish(0, 0)"},
       {"onPlayerWin(Draw!, Draw!, 1)", "onPlayerMoved(true)"}},
      {"the opponent takes the last attacker",
       "3k5/9/9/9/9/9/9/9/9/4KP3 w",
       1,
       0,
       0,
       nullptr,
       "d9d8",
       {},
       {"onPlayerMoved(false)"}},
      {"the opponent's fifteenth check",
       "3k5/9/9/9/9/9/9/9/r8/4K4 w",
       22,
       0,
       14,
       nullptr,
       "a1a0",
       {"gameFinish(1, 0)"},
       {"onPlayerWin(You Win!, , 1)", "onPlayerMoved(false)"}},
      {"the opponent's fourteenth check",
       "3k5/9/9/9/9/9/9/9/r8/4K4 w",
       22,
       0,
       13,
       nullptr,
       "a1a0",
       {},
       {"onPlayerMoved(false)"}},
      {"a local mate",
       "3k5/R8/9/9/9/9/9/9/1R7/4K4 w",
       22,
       0,
       0,
       "b1b9",
       nullptr,
       {"gameFinish(1, 0)"},
       {"onPlayerWin(You Win!, , 0)"}},
      {"the opponent mates",
       "4k4/1r7/9/9/9/9/9/9/r8/3K5 w",
       22,
       0,
       0,
       nullptr,
       "b8b0",
       {},
       {"onPlayerWin(You Lose!, , 0)"}},
      {"the hundredth quiet ply",
       "3k5/9/9/9/9/9/9/9/9/4K4 w",
       22,
       99,
       0,
       "e0f0",
       nullptr,
       {"gameFinish(0, 0)"},
       {"onPlayerWin(Draw!, Draw!, 1)", "onPlayerMoved(true)"}},
      {"the ninety-ninth",
       "3k5/9/9/9/9/9/9/9/9/4K4 w",
       22,
       98,
       0,
       "e0f0",
       nullptr,
       {},
       {"onPlayerMoved(true)"}},
      {"the opponent's hundredth",
       "3k5/9/9/9/9/9/9/9/9/4K4 w",
       22,
       99,
       0,
       nullptr,
       "d9d8",
       {},
       {"onPlayerWin(Draw!, Draw!, 1)", "onPlayerMoved(false)"}},
      {"the fifteenth check that also mates: one result",
       "4k4/1r7/9/9/9/9/9/9/r8/3K5 w",
       22,
       0,
       14,
       nullptr,
       "b8b0",
       {"gameFinish(1, 0)"},
       {"onPlayerWin(You Win!, , 1)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp(c.fen);
    board_->setAttackerCount(c.attackerCount);
    // The counters start one or two short of their limits, so that a single landing is enough: 99
    // quiet plies become 100 and draw, 98 become 99 and do not; 14 checks become 15 and lose, 13
    // become 14 and do not.
    board_->setNoCatch(c.noCatch);
    board_->topHand().setAttack(c.topChecks);
    if (c.local) {
      board_->unlockBoard();
      tapMove(c.local);
      // Drops the sending of the move and the start of its flight, so that only the landing is
      // compared.
      host().take();
      delegate_.take();
      land();
    } else {
      receive(c.opponent);
    }
    EXPECT_EQ(host().take(), c.hostCalls);
    EXPECT_EQ(delegate_.take(), c.reports);
  }
}

TEST_F(LiveBoard, LandingThatLeavesNoLegalMovePlaysOnlyTheResultsSound) {
  setUp("3k5/R8/9/9/9/9/9/9/1R7/4K4 w");
  board_->unlockBoard();
  tapMove("b1b9");
  land();
  EXPECT_THAT(takeSounds(), ElementsAre("event7.mp3"));
  // The mated side moves no more; a move of another game sounds as the setting says.
  receive("d9d8");
  EXPECT_THAT(takeSounds(), IsEmpty());
  UserModel::getInstance()->setIsSoundFx(false);
  setUp(kStart);
  receive("h9g7");
  EXPECT_THAT(takeSounds(), ElementsAre("Button_2.mp3 (silent)"));
}

TEST_F(LiveBoard, DropSnapsToTheNearestSuggestionWithinItsThreshold) {
  // Finger offsets from the touch-down point; the piece rises 10 units above a short straight
  // drag and 100 above any other, and keeps the 100 once the finger went more than 150 away.
  const struct {
    const char* label;
    const char* piece;
    std::vector<engine::Point> path;
    const char* sent;
  } cases[] = {
      {"straight ahead, 20 away", "c3", {{0, 60}, {0, 117}}, "writeNewMove(2, 3, 2, 4, 1)"},
      {"straight ahead, 30 away", "c3", {{0, 60}, {0, 107}}, nullptr},
      {"alone, 110 away", "b0", {{147, 60}, {147, 84}}, "writeNewMove(1, 0, 2, 2, 1)"},
      {"alone, 130 away", "b0", {{147, 60}, {147, 64}}, nullptr},
      {"between two, 33 away", "a0", {{0, 60}, {0, 200}, {0, 80}}, "writeNewMove(0, 0, 0, 1, 1)"},
      {"between two, 50 away", "a0", {{0, 60}, {0, 200}, {0, 97}}, nullptr},
      {"far from all", "a0", {{0, 60}, {500, 500}}, nullptr},
  };
  UserModel::getInstance()->setIsDrag(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp(kStart);
    board_->unlockBoard();
    host().take();
    Piece& piece = pieceOn(c.piece);
    const engine::Point resting = piece.getButton()->position();
    const engine::Point start = centerOf(*piece.getButton());
    engine::input().fingerDown(start);
    for (const engine::Point offset : c.path) moveFinger({start.x + offset.x, start.y + offset.y});
    release();
    if (c.sent) {
      EXPECT_THAT(host().take(), ElementsAre(c.sent));
      land();
    } else {
      EXPECT_THAT(host().take(), IsEmpty());
      EXPECT_EQ(piece.getButton()->position(), resting);
    }
    EXPECT_EQ(board_->getSprite()->childNamed(OnlineBoard::kDragCircle), nullptr);
  }
}

TEST_F(LiveBoard, TakeBackRestoresTheCapturedPieceAndTheCounters) {
  setUp(kStart);
  board_->iPlayGreen();
  board_->unlockBoard();
  // Values other than zero show that a take-back restores what was there rather than clearing the
  // counters.
  board_->setChaseCount(3);
  board_->setLastPieceIdx(7);
  board_->setNoCatch(12);
  board_->bottomHand().setAttack(2);
  const std::string before = snapshot();
  tapMove("b2b9");
  land();
  // Six attackers and five tots a side make 22 at the start; the cannon jumps the piece on b7 and
  // takes the horse.
  EXPECT_EQ(board_->getAttackerCount(), 21);
  board_->moveBack();
  EXPECT_THAT(delegate_.take(),
              ElementsAre("onPieceStartToMove", "onPlayerMoved(true)", "onPieceMovedBack"));
  ASSERT_TRUE(runUntil("the flight back", [&] { return isResting(pieceOn("b2")); }));
  EXPECT_EQ(snapshot(), before);
  Piece& horse = pieceOn("b9");
  // The index must survive the capture, because setLastPieceIdx names a piece by it.
  EXPECT_EQ(horse.getIndex(), 1);
  EXPECT_EQ(horse.getUiColor(), RED) << "drawn in the opponent's colour";
  EXPECT_EQ(&handOf(horse), &board_->topHand());
  EXPECT_FALSE(horse.getButton()->isTouchable());
  EXPECT_EQ(board_->getAttackerCount(), 22);
  EXPECT_EQ(board_->getNoCatch(), 12);
  EXPECT_EQ(board_->getChaseCount(), 3);
  EXPECT_EQ(board_->getLastPieceIdx(), 7);
  EXPECT_EQ(board_->bottomHand().getAttack(), 2);
  EXPECT_EQ(board_->getMyMoveIndex(), 0);
  EXPECT_THAT(board_->getMoveList(), IsEmpty());
  EXPECT_EQ(board_->getAvailableMoves().size(), 16u);
  EXPECT_FALSE(board_->getLastMoveFromMark()->isVisible());
}

TEST_F(LiveBoard, TakeBackReportedDuringTheFlightWaitsForTheLanding) {
  setUp(kStart);
  board_->unlockBoard();
  tapMove("h2e2");
  // The take-back arrives in mid-flight and is put off: the cannon first lands on e2 and only then
  // flies back to h2.
  board_->moveBack();
  EXPECT_TRUE(board_->getPieceFlying());
  land();
  ASSERT_TRUE(runUntil("the flight back", [&] {
    return board_->getPieceAdGrid(7, 2) && isResting(*board_->getPieceAdGrid(7, 2));
  }));
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 2), EMPTY_SQUARE);
  EXPECT_EQ(board_->getMyMoveIndex(), 0);
  EXPECT_EQ(board_->getAvailableMoves().size(), 16u);

  // A capture taken back as it lands never counted: the horse was not taken.
  setUp(kStart);
  board_->unlockBoard();
  const std::string before = snapshot();
  delegate_.take();
  takeSounds();
  tapMove("b2b9");
  board_->moveBack();
  land();
  ASSERT_TRUE(runUntil("the flight back", [&] { return isResting(pieceOn("b2")); }));
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(board_->getAttackerCount(), 22);
  EXPECT_THAT(board_->getMoveList(), IsEmpty());
  EXPECT_THAT(delegate_.take(), ElementsAre("onPieceStartToMove", "onPieceMovedBack"));
  EXPECT_THAT(takeSounds(), IsEmpty());
  EXPECT_THAT(host().take(), Contains(R"(logEventWithFirebase("move_back"))"));
}

TEST_F(LiveBoard, SpeedChangesOfMoreThanAHundredthDownwardAreLogged) {
  setUp(kStart);
  host().take();
  board_->updatePieceMoveBaseSpeed(0.995f);
  board_->updatePieceMoveBaseSpeed(1.5f);
  // 0.995 differs too little, 1.5 is a rise, and 0.5 falls by 1.0 from it, so one event is logged,
  // with the new speed.
  board_->updatePieceMoveBaseSpeed(0.5f);
  EXPECT_THAT(host().take(),
              ElementsAre(R"(logWatchEvent("update_piece_speed_chessgame", "0.5"))"));
  EXPECT_EQ(board_->topHand().getPieceMoveBaseSpeed(), 0.5f);
}

TEST_F(LiveBoard, ColoursAndThemesChangeOnlyTheDrawing) {
  setUp(kStart);
  board_->unlockBoard();
  tapMove("h2e2");
  land();
  board_->iPlayGreen();
  board_->iPlayGreen();
  EXPECT_EQ(pieceOn("e0").getUiColor(), GREEN);
  EXPECT_EQ(pieceOn("e9").getUiColor(), RED);
  EXPECT_EQ(pieceOn("e0").getColor(), RED);
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 0), GENERAL);

  board_->updateSkin(2);
  EXPECT_EQ(board_->getPieceOffset(), 0);
  // A new theme moves marks and pieces at once. The tables are indexed by theme, then by column or
  // row, and y is measured down from the board's height.
  EXPECT_THAT(board_->getLastMoveFromMark()->position(),
              IsAt(gridXTable[2][7], board_->getBoardHeight() - gridYTable[2][2]));
  EXPECT_THAT(pieceOn("e2").getButton()->position(),
              IsAt(gridXTable[2][4], board_->getBoardHeight() - gridYTable[2][2]));
  board_->updateSkin(9);
  EXPECT_EQ(board_->getSkin(), 2);
  EXPECT_THAT(logLines().back(), HasSubstr("no board theme 9"));
}

TEST_F(LiveBoard, LandingTakesTheCapturedPieceOffAndBeginsTheLocalTurn) {
  setUp(kStart);
  play("b2b9");
  EXPECT_EQ(board_->topHand().getTotalPiece(), 15);
  EXPECT_THAT(board_->getAvailableMoves(), IsEmpty());
  play("a9b9");
  // The local side lost its cannon to a9b9 and so has fifteen pieces to list.
  EXPECT_EQ(board_->getAvailableMoves().size(), 15u);
  // The top side's types are 7 higher than the local ones and the chariot's is 0, so 7 is the
  // chariot that took the cannon.
  EXPECT_EQ(board_->getPieceTypeAtGrid(1, 9), 7);
}

TEST_F(LiveBoard, OnlyTheLocalSidesPiecesTakeTouches) {
  setUp(kStart);
  tap(*pieceOn("e0").getButton());
  tap(*pieceOn("e9").getButton());
  EXPECT_EQ(board_->bottomHand().getSelectedPiece(), &pieceOn("e0"));
  EXPECT_EQ(board_->topHand().getSelectedPiece(), nullptr);
}

TEST_F(LiveBoard, ThereIsNoBoardOfAnUnknownTheme) {
  EXPECT_EQ(OnlineBoard::createWithSkin(0), nullptr);
  EXPECT_EQ(OnlineBoard::createWithSkin(9), nullptr);
}

}  // namespace
