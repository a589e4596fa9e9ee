#include "board/OnlineBoard.h"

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
    EXPECT_EQ(snapshot(), before);
    if (isRefused) return textsIn(*board_->getSprite()).back();
    play(move);
    return "";
  }
  // Plays the moves in a loop, the local side's first, for so many local moves.
  void repeat(const std::vector<std::string>& cycle, int localMoves) {
    for (int ply = 0; ply < 2 * localMoves; ply += 2) {
      ASSERT_EQ(choose(cycle[ply % cycle.size()]), "") << "local move " << ply / 2 + 1;
      play(cycle[(ply + 1) % cycle.size()]);
    }
  }
  // The opponent's cannon has just moved, and dodges the chariot that follows it.
  void chaseEightTimes() {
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

  EXPECT_EQ(choose("f0f1"), "");
  play("d9d8");
  repeat({"e5d5", "d8e8", "d5e5", "e8d8"}, 9);
  EXPECT_EQ(choose("d5e5"), kChecksMessage);
}

TEST_F(RepetitionLimits, NinthChaseIsRefusedAndStaysRefused) {
  chaseEightTimes();
  EXPECT_EQ(choose("b1a1"), kChaseMessage);
  EXPECT_EQ(choose("b1b7"), kChaseMessage);

  step(149);
  EXPECT_THAT(textsIn(*board_->getSprite()), Contains(kChaseMessage));
  step(2);
  EXPECT_THAT(textsIn(*board_->getSprite()), IsEmpty());
}

TEST_F(RepetitionLimits, ChaseEndsWithACaptureAQuietMoveOrAnotherPiecesMove) {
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
  repeat({"a8a9", "d9d8", "a9a8", "d8d9"}, 8);
  EXPECT_EQ(choose("a8a9"), kChecksMessage);
}

using LiveBoard = BoardTest;

TEST_F(LiveBoard, LandingTakesTheCapturedPieceOffAndBeginsTheLocalTurn) {
  setUp(kStart);
  play("b2b9");
  EXPECT_EQ(board_->getSprite()->children().size(), 31u);
  EXPECT_THAT(board_->getAvailableMoves(), IsEmpty());
  play("a9b9");
  EXPECT_EQ(board_->getAvailableMoves().size(), 15u);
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
