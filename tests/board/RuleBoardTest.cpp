/*
 * Checks move generation, check detection and trial moves on positions written as rank strings,
 * top rank first. Squares are a column letter and a row digit counted from the bottom, so e2 is
 * column 4, row 2. The tests go from single pieces through pins, mate and rollback to whole
 * recorded games.
 */
#include "board/RuleBoard.h"

#include <fstream>
#include <sstream>

#include "tests/support/BoardTest.h"

namespace {

using MoveRules = BoardTest;

TEST_F(MoveRules, OpeningHasFortyFourMovesListedForTheLocalSideOnly) {
  setUp(kStart);
  EXPECT_TRUE(board_->checkCanMove(board_->bottomHand()));
  std::vector<int> countByIndex(16);
  for (const auto& [piece, targets] : board_->getAvailableMoves()) {
    // The counts are filed by piece index so that the expectation does not depend on the order in
    // which the list holds the pieces.
    countByIndex[piece->getIndex()] = static_cast<int>(targets.size());
  }
  EXPECT_THAT(countByIndex, ElementsAre(2, 2, 2, 1, 1, 1, 2, 2, 2, 12, 12, 1, 1, 1, 1, 1));

  EXPECT_TRUE(board_->checkCanMove(board_->topHand()));
  // The top side can move, but its moves are not listed, and the bottom side's earlier list is
  // gone.
  EXPECT_THAT(board_->getAvailableMoves(), IsEmpty());
}

// The order of targets is part of the expectation, since the names are compared as one string. The
// generals stand on different files unless a row is about them facing each other. In "cannon and
// screens" only a4 is left: upwards a3 is the screen, to the right the piece behind the screen is
// an own soldier, and downwards nothing stands behind it.
TEST_F(MoveRules, EachKindOfPieceListsItsLegalTargetsInOrder) {
  const struct {
    const char *label, *ranks, *from, *targets;
  } cases[] = {
      {"cannon", "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR", "b2",
       "a2 c2 d2 e2 f2 g2 b3 b4 b5 b6 b9 b1"},
      {"cannon and screens", "r2k5/9/9/9/r8/p8/p8/Cn1P5/P8/4K4", "a2", "a4"},
      {"chariot", "3k5/9/9/9/9/9/1p7/1R1P5/9/4K4", "b2", "a2 c2 b3 b1 b0"},
      {"free horse", "3k5/9/9/9/9/4N4/9/9/9/4K4", "e4", "f6 f2 d6 d2 g5 g3 c5 c3"},
      {"horse's legs", "3k5/9/9/3r5/4p4/3PN4/9/9/9/4K4", "e4", "f2 d2 g5 g3"},
      {"elephant's eye", "3k5/9/9/9/9/9/3n5/4B4/9/5K3", "e2", "c0 g0 g4"},
      {"elephant at the river", "3k5/9/9/9/9/2B6/9/9/9/4K4", "c4", "a2 e2"},
      {"top elephant at the river", "3k5/9/9/9/2b6/9/9/9/9/4K4", "c5", "a7 e7"},
      {"advisor", "3k5/9/9/9/9/9/9/5A3/9/4K4", "f2", "e1"},
      {"general", "3k5/9/9/9/9/9/9/5K3/9/9", "f2", "e2 f1"},
      {"soldier at home", "3k5/9/9/9/9/2P6/9/9/9/4K4", "c4", "c5"},
      {"soldier across", "3k5/9/9/9/2P6/9/9/9/9/4K4", "c5", "c6 b5 d5"},
      {"soldier on the far row", "P2k5/9/9/9/9/9/9/9/9/4K4", "a9", "b9"},
      {"top soldier across", "3k5/9/9/9/9/2p6/9/9/9/4K4", "c4", "c3 b4 d4"},
      {"general avoids the other's file", "3k5/9/9/9/9/9/9/9/9/4K4", "e0", "f0 e1"},
      {"only piece between the generals", "4k4/9/9/9/4P4/9/9/9/9/4K4", "e5", "e6"},
      {"taking the checker", "3k5/9/9/9/R3r4/9/9/9/9/4K4", "a5", "e5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp(std::string(c.ranks) + " w");
    EXPECT_EQ(names(legalTargets(pieceOn(c.from))), c.targets);
  }
}

// The horse on d3 shields its general on d9 from the chariot on d0, so every jump is illegal. It
// still attacks e1, because a pinned piece gives check all the same.
TEST_F(MoveRules, PinnedPieceCannotMoveYetGivesCheck) {
  setUp("3k5/9/9/9/9/9/3n5/9/4K4/3R5 w");
  Piece& horse = pieceOn("d3");
  EXPECT_THAT(legalTargets(horse), IsEmpty());
  EXPECT_TRUE(board_->isEnemyKingAttacked(board_->topHand(), horse));
  EXPECT_TRUE(board_->isPlayerKingAttacked(board_->bottomHand()));
}

TEST_F(MoveRules, MateAndStalemateLeaveEveryLocalPieceAnEmptyList) {
  const std::pair<const char*, bool> cases[] = {{"4k4/9/9/9/9/9/9/9/r8/r2K5 w", true},
                                                {"4k4/9/9/9/9/9/9/9/r8/3K5 w", false}};
  for (const auto& [fen, isInCheck] : cases) {
    setUp(fen);
    EXPECT_EQ(board_->isPlayerKingAttacked(board_->bottomHand()), isInCheck);
    EXPECT_FALSE(board_->checkCanMove(board_->bottomHand()));
    // The general keeps an entry with no targets; the list itself is not empty. In both positions
    // d1 is covered by the chariot on a1, and e0 would face the general on e9.
    EXPECT_THAT(board_->getAvailableMoves(), ElementsAre(testing::Pair(testing::_, IsEmpty())));
  }
}

TEST_F(MoveRules, NoTrialLeavesATrace) {
  // No trial has been made on this board yet, so there is no backup that a rollback could reuse.
  setUp("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR w");
  const std::string before = snapshot();
  Hand& hand = board_->bottomHand();
  Piece& cannon = pieceOn("e2");

  // The first trial captures the soldier on e6 and the second goes to an empty square, so both
  // kinds must be undone by the call itself.
  board_->checkChasingBeforeMove(hand, cannon, 4, 6);
  board_->checkChasingBeforeMove(hand, cannon, 3, 2);
  EXPECT_EQ(snapshot(), before);
  board_->checkCanMove(hand);
  board_->checkCanMove(board_->topHand());
  EXPECT_FALSE(board_->checkOtherKingBeforeMove(hand, cannon, 4, 6));
  EXPECT_FALSE(board_->checkPlayerKingBeforeMove(hand, cannon, 4, 6));
  // Unlike the calls above, the king checks leave a trial on the board until revertGameState; one
  // revert is enough after the two of them.
  EXPECT_NE(snapshot(), before);
  board_->revertGameState(hand, cannon);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(MoveRules, OperationsOnASquareOffTheBoardRefuseItAndLog) {
  setUp(kStart);
  const std::string before = snapshot();
  Hand& hand = board_->bottomHand();
  Piece& chariot = pieceOn("a0");
  EXPECT_EQ(board_->getPieceAdGrid(9, 0), nullptr);
  EXPECT_EQ(board_->getPieceTypeAtGrid(0, -1), EMPTY_SQUARE);
  // Off the board each check gives the answer that speaks against the move: no check given, own
  // general attacked, chasing.
  EXPECT_FALSE(board_->checkOtherKingBeforeMove(hand, chariot, -1, 0));
  EXPECT_TRUE(board_->checkPlayerKingBeforeMove(hand, chariot, 0, 10));
  EXPECT_TRUE(board_->checkChasingBeforeMove(hand, chariot, 0, 10));
  board_->playMove(hand, chariot, 0, 10);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(board_->getTrialDepth(), 0);
  // One line for each of the six refused calls, the two getters included.
  EXPECT_EQ(logLines().size(), 6u);
  EXPECT_THAT(logLines().back(), HasSubstr("(0,10) off the board"));
}

TEST_F(MoveRules, BoardOutlivesTheCaptureOfAGeneralByAPeersIllegalMove) {
  setUp(kStart);
  play("a9e0");
  EXPECT_EQ(board_->bottomHand().getTotalPiece(), 15);
  // With the general gone there is no square to test, and the answer has to be false rather than a
  // failure.
  EXPECT_FALSE(board_->isPlayerKingAttacked(board_->bottomHand()));
}

TEST_F(MoveRules, EveryMoveOfTheMasterGamesIsLegal) {
  std::ifstream games(TEST_DATA "/master-games-1125.pgn");
  int gameCount = 0;
  for (std::string line; std::getline(games, line);) {
    // A game is one line that starts with its first move number. After that the line may hold only
    // numbers ending in a dot and four-character moves, as any other word would be taken for a
    // move.
    if (line.rfind("1. ", 0) != 0) continue;
    SCOPED_TRACE("game " + std::to_string(++gameCount));
    setUp(kStart);
    step();
    std::istringstream words(line);
    for (std::string move; words >> move;) {
      if (move.back() == '.') continue;
      Piece& piece = pieceOn(move);
      ASSERT_THAT(names(legalTargets(piece)), HasSubstr(move.substr(2))) << move;
      const Target to = square(move.substr(2));
      board_->playMove(handOf(piece), piece, to.col, to.row);
    }
  }
  // A file that cannot be opened yields no lines, and without this count the test would pass
  // having checked nothing.
  EXPECT_EQ(gameCount, 1125);
}

}  // namespace
