/*
 * Drives a single top-side Hand on stage, with the fixture itself as its HandDelegate. A move
 * changes the piece's square at once while its button flies over the following frames, so the
 * tests step the engine and compare button positions with the delegate calls noted in reports_.
 * Others cover taking pieces off, the run of checks that loses, the check effect and squares or
 * themes outside the geometry tables.
 */
#include "board/Hand.h"

#include "board/HandDelegate.h"
#include "board/Piece.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/EngineTest.h"

namespace {

class Sides : public EngineTest, public HandDelegate {
 protected:
  static constexpr float kHeight = 1600;

  Sides() {
    hand_->setBoardType(2);
    hand_->setBoardHeight(kHeight);
    hand_->setDelegate(this);
    hand_->initBoardOnGameBegin();
    for (Piece* piece : hand_->getPiece_list()) {
      hand_->setPiecePosition(piece, kHeight);
      onStage(piece->getButton());
    }
    chariot_ = hand_->getPieceAtIndex(0);
    button_ = chariot_->getButton();
  }

  void note(const char* what, int fromCol, int fromRow, int toCol, int toRow) {
    // The four numbers are joined without separators, which stays readable because columns and
    // rows have one digit each: column 0, row 9 to column 0, row 0 gives 0900.
    reports_.push_back(what + std::to_string(fromCol) + std::to_string(fromRow) +
                       std::to_string(toCol) + std::to_string(toRow));
  }
  void onHandWin(Hand*) override { reports_.push_back("win"); }
  void onHandLoose(Hand*) override { reports_.push_back("loose"); }
  bool onPieceOfHandSelected(Hand*, Piece*) override { return false; }
  void onPieceStartToMove(Hand*) override { reports_.push_back("start"); }
  void onPieceMoveToPos(Hand*, Piece*, int a, int b, int c, int d, bool landed) override {
    note(landed ? "landed " : "trial ", a, b, c, d);
  }
  void onPieceMoveToPos(Hand*, Piece*, int a, int b, int c, int d, bool, bool) override {
    note("fast ", a, b, c, d);
  }
  void onChaseCheck(Hand*, Piece*, int a, int b, int c, int d) override {
    note("chase ", a, b, c, d);
  }

  std::unique_ptr<Hand> hand_ = Hand::initWithInfo(HAND_TOP, GREEN);
  Piece* chariot_ = nullptr;
  engine::Retained<engine::Button> button_;
  std::vector<std::string> reports_;
};

TEST_F(Sides, TopSideStandsOnTheFarRowsInTheFixedOrder) {
  std::string layout;
  for (const Piece* piece : hand_->getPiece_list()) {
    // Each entry is the first two letters of the picture name, then column and row, so xe09 stands
    // on column 0, row 9.
    layout += piece->getImage().substr(0, 2) + std::to_string(piece->getX()) +
              std::to_string(piece->getY()) + " ";
  }
  EXPECT_EQ(layout,
            "xe09 ma19 bo29 xi39 tu49 xi59 bo69 ma79 xe89 ph17 ph77 to06 to26 to46 to66 to86 ");
  EXPECT_EQ(hand_->getAttacker_list().size(), 6u);
  EXPECT_EQ(hand_->getTot_list().size(), 5u);
  EXPECT_EQ(hand_->getKing()->getUniqueType(), 10);
  EXPECT_EQ(hand_->getPieceAtIndex(16), nullptr);
  EXPECT_EQ(hand_->getPieceAtIndex(-1), nullptr);
  EXPECT_THAT(button_->position(), IsAt(92, kHeight - 101));
}

TEST_F(Sides, FlightTakesItsShareOfHalfASecondAndIsReportedAtBothEnds) {
  // Nine rows are 1413 of the 1600 pixels: 26.5 frames at full duration, 13.2 at half.
  hand_->setPieceMoveBaseSpeed(0.5f);
  hand_->movePieceToPos(0, 0, chariot_, false);
  EXPECT_EQ(chariot_->getY(), 0);
  // At 13.2 frames the flight outlasts thirteen steps and lands on the fourteenth, which also puts
  // the raised button back from z-order 2 to 1.
  step(13);
  EXPECT_THAT(reports_, ElementsAre("start"));
  EXPECT_EQ(button_->zOrder(), 2);
  step();
  EXPECT_THAT(reports_, ElementsAre("start", "landed 0900"));
  EXPECT_EQ(button_->zOrder(), 1);
  EXPECT_THAT(button_->position(), IsAt(92, kHeight - 1514));
}

TEST_F(Sides, EachOtherKindOfMoveHasItsOwnReportAndButtonHandling) {
  hand_->movePieceToPos(0, 8, chariot_, true);
  // The trial has already moved the piece to row 8 without its button, so the chase report starts
  // there, and the fast move in turn starts from row 7.
  hand_->checkChasing(0, 7, chariot_);
  EXPECT_THAT(button_->position(), IsAt(92, kHeight - 101));
  hand_->fastMovePiece(1, 8, chariot_);
  EXPECT_THAT(button_->position(), IsAt(249, kHeight - 258));
  hand_->revertPieceToPos(0, 9, chariot_);
  step(30);
  EXPECT_THAT(button_->position(), IsAt(92, kHeight - 101));
  EXPECT_THAT(reports_, ElementsAre("trial 0908", "chase 0807", "fast 0718"));
}

TEST_F(Sides, PieceTakenOffForATrialComesBackLastWithItsButtonUntouched) {
  hand_->removePiece(chariot_, false);
  EXPECT_EQ(hand_->getAttacker_list().size(), 5u);
  hand_->undoRemovePiece();
  // The second undo finds nothing to restore and must not add the chariot twice.
  hand_->undoRemovePiece();
  EXPECT_EQ(hand_->getTotalPiece(), 16);
  EXPECT_EQ(hand_->getPieceAtIndex(15), chariot_);
  EXPECT_EQ(hand_->getAttacker_list().back(), chariot_);
  EXPECT_TRUE(button_->isOnStage());
}

TEST_F(Sides, DestroyedPiecesLeaveNothingBehind) {
  tap(*button_);
  hand_->movePieceToPos(0, 0, chariot_, false);
  // The chariot is both selected and in flight when it is destroyed, so the selection has to be
  // cleared and the landing dropped; the effect call that follows has no general to play on.
  hand_->removeAllPiece();
  hand_->addKingAttackedFx();
  step(60);
  EXPECT_THAT(reports_, ElementsAre("start"));
  EXPECT_THAT(engine::scenes().running()->children(), IsEmpty());
  EXPECT_EQ(hand_->getKing(), nullptr);
  EXPECT_EQ(hand_->getSelectedPiece(), nullptr);
}

TEST_F(Sides, SideDeletedInMidFlightReportsNoLanding) {
  hand_->movePieceToPos(0, 0, chariot_, false);
  hand_.reset();
  step(60);
  EXPECT_THAT(reports_, ElementsAre("start"));
}

TEST_F(Sides, FifteenthCheckInARowLosesOnce) {
  // Calls 0 to 13 make fourteen checks, call 14 is quiet and sets the count back, and calls 15 to
  // 28 make fourteen more. The next check is the fifteenth in a row.
  for (int move = 0; move < 29; ++move) hand_->handAttack(move != 14);
  EXPECT_THAT(reports_, IsEmpty());
  hand_->handAttack(true);
  EXPECT_THAT(reports_, ElementsAre("loose"));
  hand_->handAttack(true);
  EXPECT_THAT(reports_, ElementsAre("loose"));
}

TEST_F(Sides, CheckEffectPlaysItsTwelveFramesOnTheGeneralAndGoes) {
  const engine::Button& general = *hand_->getKing()->getButton();
  hand_->addKingAttackedFx();
  // After 57 steps the picture numbered 11, the last of the twelve, is still shown; one more step
  // removes the effect.
  step(57);
  ASSERT_EQ(general.children().size(), 1u);
  const auto& effect = dynamic_cast<engine::Sprite&>(*general.children()[0]);
  EXPECT_EQ(effect.frame().texture->name, "king_fx_5_11.png");
  EXPECT_EQ(centerOf(effect), centerOf(general));
  step();
  EXPECT_THAT(general.children(), IsEmpty());
}

TEST_F(Sides, ThemesAndSquaresOffTheTablesAreRefusedWhereTheGeometryIsRead) {
  const engine::Point before = button_->position();
  for (int theme : {0, 9, -1}) {
    SCOPED_TRACE(theme);
    hand_->updateSkin(theme);
    hand_->setPiecePosition(chariot_, kHeight);
    EXPECT_THAT(button_->position(), IsAt(before.x, before.y));
  }

  hand_->setBoardType(9);
  // Off the tables both offsets count as zero, and since y is the height less the offset, the
  // answer is (0, kHeight).
  EXPECT_THAT(hand_->getBoardPosition(0, 9, kHeight), IsAt(0, kHeight));
  hand_->setBoardType(2);
  EXPECT_THAT(hand_->getBoardPosition(9, 0, kHeight), IsAt(0, kHeight));
  EXPECT_THAT(hand_->getBoardPosition(0, 10, kHeight), IsAt(0, kHeight));
  EXPECT_THAT(hand_->getBoardPosition(0, 9, kHeight), IsAt(before.x, before.y));
}

}  // namespace
