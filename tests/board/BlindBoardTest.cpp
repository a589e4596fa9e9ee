/*
 * Checks the face-down rules on a whole board: how opened and face-down pieces move, how a trial
 * move is made and undone, and how hidden identities are dealt. The rule tests set a position from
 * text, where a pair such as [PR] moves as P until it opens as R. The layout tests build a full
 * board from a fixed random value instead, then replace the identities by strings of fifteen
 * digits, one for each piece but the general.
 */
#include "board/BlindBoard.h"

#include "tests/support/BoardTest.h"

namespace {

using FaceDownRules = BlindBoardTest;

TEST_F(FaceDownRules, OpenedAdvisorStepsAnywhereButAFaceDownOneKeepsToThePalace) {
  setUp("3k5/9/9/9/9/4A4/9/9/9/3[AA]K4 w");
  EXPECT_EQ(names(legalTargets(pieceOn("e4"))), "d3 d5 f3 f5");
  // The diagonals from d0 lead to c1 and e1, and c1 lies outside the palace.
  EXPECT_EQ(names(legalTargets(pieceOn("d0"))), "e1");
}

TEST_F(FaceDownRules, ElephantCrossesTheRiverUnlessItsEyeIsBlocked) {
  setUp("3k5/9/9/9/9/2B6/9/9/9/4K4 w");
  EXPECT_EQ(names(board_->getPieceAvailableMoves(board_->bottomHand(), pieceOn("c4"))),
            "a2 a6 e2 e6");
  // The black soldier on d5 stands midway between c4 and e6, so that one jump is lost and the
  // other three stay.
  setUp("3k5/9/9/9/3p5/2B6/9/9/9/4K4 w");
  EXPECT_EQ(names(board_->getPieceAvailableMoves(board_->bottomHand(), pieceOn("c4"))), "a2 a6 e2");
}

TEST_F(FaceDownRules, OpenedAdvisorsAttackTheGeneral) {
  // The black advisor on d2 guards e1, and the f-file would face the generals.
  setUp("9/5k3/9/9/9/9/9/3a5/9/4K4 w");
  EXPECT_EQ(names(legalTargets(pieceOn("e0"))), "d0");

  setUp("4k4/9/2A6/9/9/9/9/9/9/3K5 w");
  // Squares are passed as column, row: an advisor on (3, 8), which is d8, hits e9 diagonally,
  // while from b8 it cannot.
  EXPECT_TRUE(board_->checkOtherKingBeforeMove(board_->bottomHand(), pieceOn("c7"), 3, 8));
  EXPECT_FALSE(board_->checkOtherKingBeforeMove(board_->bottomHand(), pieceOn("c7"), 1, 8));
}

TEST_F(FaceDownRules, TrialAsLandedTurnsThePieceIntoItsIdentityAndBack) {
  setUp("4k4/9/9/9/9/9/4[PR]4/9/9/3K5 w");
  BlindPiece& piece = pieceOn("e3");
  const std::string before = snapshot();
  board_->makeLandedTrial(board_->bottomHand(), piece, 4, 4);
  EXPECT_EQ(piece.getType(), CHARIOT);
  EXPECT_TRUE(piece.getIsOpened());
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 4), CHARIOT);
  // The trial also moves the piece from the soldier list to the attacker list, so the undo has to
  // restore the lists along with type, square and open state.
  EXPECT_THAT(board_->bottomHand().getAttacker_list(), ElementsAre(&piece));
  EXPECT_TRUE(board_->isPlayerKingAttacked(board_->topHand())) << "it attacks as a chariot";

  board_->undoTrial();
  EXPECT_EQ(piece.getType(), SOLDIER);
  EXPECT_FALSE(piece.getIsOpened());
  EXPECT_THAT(board_->bottomHand().getTot_list(), ElementsAre(&piece));
  EXPECT_EQ(snapshot(), before);
}

class FaceDownLayouts : public BlindBoardTest {
 protected:
  FaceDownLayouts() {
    // Set before the hands are added, so that the draw gives the same layout in each run.
    randomDevice().setValue(5489);
    board_ = BlindBoard::createWithSkin(1);
    board_->addAllPlayerHands();
  }

  // The identities of the side's pieces in its piece order, the general left out.
  static std::string identities(const BlindHand& hand) {
    std::string text;
    for (const BlindPiece* piece : hand.getPiece_list()) {
      if (piece->getType() != GENERAL) text += std::to_string(piece->getOpenedType());
    }
    return text;
  }
};

TEST_F(FaceDownLayouts, LocalLayoutIsDrawnAtSetUpAndReadMirroredFromTheBoard) {
  EXPECT_EQ(board_->getOpenValues(), "602065641125646");
  // Each row is reversed on its own: 60206564, 11 and 25646 become 46560206, 11 and 64652.
  EXPECT_EQ(board_->getXReflectOpenValues(), "465602061164652");
  EXPECT_EQ(randomDevice().reads(), 1) << "the opponent's side draws nothing";
  EXPECT_EQ(identities(board_->topHand()), "025445201166666");
}

TEST_F(FaceDownLayouts, ReceivedLayoutsFillEachSideFromItsBackRank) {
  board_->updateGreenOpenValues("465602061164652", false);
  EXPECT_EQ(identities(board_->topHand()), "465602061164652");
  EXPECT_EQ(board_->topHand().getOpenValues(), "465602061164652");
  EXPECT_EQ(pieceOn("a9").getOpenedType(), 4);
  EXPECT_EQ(pieceOn("i9").getOpenedType(), 6);
  EXPECT_EQ(pieceOn("b7").getOpenedType(), 1);
  EXPECT_EQ(pieceOn("a6").getOpenedType(), 6);
  EXPECT_EQ(pieceOn("i6").getOpenedType(), 2);

  board_->updateMyOpenValues("025445201166666", false);
  EXPECT_EQ(identities(board_->bottomHand()), "025445201166666");
}

TEST_F(FaceDownLayouts, LayoutThePoolCannotGiveChangesNothing) {
  // In turn: ten digits, a 3, which is the general, and sixteen digits.
  for (const char* layout : {"4656020611", "465602061164653", "4656020611646521"}) {
    board_->updateGreenOpenValues(layout, false);
    board_->updateMyOpenValues(layout, false);
  }
  EXPECT_EQ(identities(board_->topHand()), "025445201166666");
  EXPECT_EQ(identities(board_->bottomHand()), "602065641125646");
  EXPECT_EQ(board_->topHand().getOpenValues(), "");
}

}  // namespace
