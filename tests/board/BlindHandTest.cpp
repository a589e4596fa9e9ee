/*
 * Tests one side of the board without the board itself: the fixture builds a red hand, puts its
 * pieces on their squares and acts as the hand's delegate. A piece has a type it moves as and a
 * hidden identity; a layout string sets the identities, and turning the piece over makes the
 * identity its type. The tests follow that path from drawing or applying a layout to opening, and
 * check that the attacker and soldier lists keep up with it.
 */
#include "board/BlindHand.h"

#include "board/BlindHandDelegate.h"
#include "board/BlindPiece.h"
#include "tests/support/EngineTest.h"

namespace {

class FaceDownSides : public EngineTest, public BlindHandDelegate {
 protected:
  static constexpr float kHeight = 1600;

  FaceDownSides() {
    hand_->setBoardType(2);
    hand_->setBoardHeight(kHeight);
    hand_->setDelegate(this);
    hand_->initBoardOnGameBegin();
    for (BlindPiece* piece : hand_->getPiece_list()) {
      hand_->setPiecePosition(piece, kHeight);
      onStage(piece->getButton());
    }
  }

  // The square must hold a piece, since the result is dereferenced.
  BlindPiece& at(int col, int row) const { return *hand_->findPiece(col, row); }
  bool isAttacker(const BlindPiece& piece) const { return isIn(hand_->getAttacker_list(), piece); }
  bool isSoldier(const BlindPiece& piece) const { return isIn(hand_->getTot_list(), piece); }
  static bool isIn(const BlindHand::Pieces& pieces, const BlindPiece& piece) {
    return std::find(pieces.begin(), pieces.end(), &piece) != pieces.end();
  }
  // The face-down pieces in the side's order, for the layout rule.
  BlindHand::Pieces faceDown() const {
    // This is a copy, so the erase leaves the side itself unchanged. The general is the fifth
    // entry, after four back-rank pieces, which holds only while none of those has been removed.
    BlindHand::Pieces pieces = hand_->getPiece_list();
    pieces.erase(pieces.begin() + 4);
    return pieces;
  }
  std::string identities() const {
    std::string text;
    for (const BlindPiece* piece : faceDown()) text += std::to_string(piece->getOpenedType());
    return text;
  }

  void onHandWin(BlindHand*) override {}
  void onHandLoose(BlindHand*) override { reports_.push_back("loose"); }
  bool onPieceOfHandSelected(BlindHand*, BlindPiece*) override { return false; }
  void onPieceMoveToPos(BlindHand*, BlindPiece*, int, int, int, int, bool) override {}
  // Records the open state at the moment of the call, which shows whether the piece was turned
  // over before the report.
  void onPieceMoveToPos(BlindHand*, BlindPiece* piece, int, int, int, int, bool, bool) override {
    reports_.push_back(piece->getIsOpened() ? "fast, opened" : "fast, face down");
  }
  void onChaseCheck(BlindHand*, BlindPiece*, int, int, int, int) override {}
  void onPieceStartToMove(BlindHand*) override {}

  std::unique_ptr<BlindHand> hand_ = BlindHand::initWithInfo(HAND_BOTTOM, RED);
  std::vector<std::string> reports_;
};

TEST_F(FaceDownSides, FreshSideCountsAdvisorsAndElephantsAsAttackers) {
  EXPECT_EQ(hand_->getTotalPiece(), 16);
  // Two each of chariots, horses, cannons, advisors and elephants make ten. With five soldiers and
  // the general, who is in neither list, that gives the sixteen above.
  EXPECT_EQ(hand_->getAttacker_list().size(), 10u);
  EXPECT_EQ(hand_->getTot_list().size(), 5u);
  EXPECT_EQ(hand_->getKing(), &at(4, 0));
  EXPECT_EQ(hand_->getOpenValues(), "");
  EXPECT_EQ(at(0, 3).getButton()->shownPicture()->texture->name, "blind_do_2.png");
}

TEST_F(FaceDownSides, KnownSeedGivesAKnownLayoutFromOneRead) {
  randomDevice().setValue(5489);
  hand_->randomBlindPieceValues();
  EXPECT_EQ(randomDevice().reads(), 1);
  EXPECT_EQ(hand_->getOpenValues(), "602065641125646");
  EXPECT_EQ(BlindHand::mirrorOpenValues(hand_->getOpenValues()), "465602061164652");
  EXPECT_EQ(identities(), "602065641125646");
  // Digit 0 belongs to a0 and is 6, a soldier. Digit 10, after eight back-rank pieces and two
  // cannons, belongs to a3 and is 2, a horse.
  EXPECT_EQ(at(0, 0).getOpenedType(), SOLDIER);
  EXPECT_EQ(at(0, 3).getOpenedType(), HORSE);
  EXPECT_EQ(at(0, 0).getType(), CHARIOT) << "it still moves as a chariot";
}

TEST_F(FaceDownSides, EveryDrawnLayoutIsOneThePoolCanGive) {
  for (const std::uint32_t seed : {0u, 1u, 42u, 0x7fffffffu, 0xffffffffu}) {
    SCOPED_TRACE(seed);
    // Each draw replaces the identities left by the one before, so one side serves for every seed.
    randomDevice().setValue(seed);
    hand_->randomBlindPieceValues();
    EXPECT_TRUE(BlindHand::isValidOpenValues(hand_->getOpenValues()));
    EXPECT_EQ(identities(), hand_->getOpenValues());
  }
}

TEST_F(FaceDownSides, OnlyLayoutsThePoolCanGiveAreApplied) {
  // A valid layout uses up the pool exactly: two each of 0, 1, 2, 4 and 5, and five 6s. Fifteen
  // zeros have the right length and a known digit, yet fail on the counts.
  const struct {
    const char* label;
    const char* layout;
    bool isValid;
  } cases[] = {{"the start identities", "025445201166666", true},
               {"another shuffle", "602065641125646", true},
               {"one digit short", "02544520116666", false},
               {"one digit long", "0254452011666666", false},
               {"a general", "025443201166666", false},
               {"no such type", "025447201166666", false},
               {"not a digit", "02544520116666x", false},
               {"wrong counts", "000000000000000", false},
               {"empty", "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(BlindHand::isValidOpenValues(c.layout), c.isValid);
  }

  const std::string before = identities();
  // Refusal returns false, leaves both the identities and the stored string as they were, and logs
  // the layout in quotes.
  EXPECT_FALSE(hand_->applyOpenValues("0254452011", faceDown()));
  EXPECT_EQ(identities(), before);
  EXPECT_EQ(hand_->getOpenValues(), "");
  EXPECT_THAT(logLines(), Contains(HasSubstr("\"0254452011\"")));

  EXPECT_TRUE(hand_->applyOpenValues("602065641125646", faceDown()));
  EXPECT_EQ(identities(), "602065641125646");
  EXPECT_EQ(hand_->getOpenValues(), "602065641125646");
}

TEST_F(FaceDownSides, TurningOverMovesAPieceBetweenSoldiersAndAttackers) {
  BlindPiece& soldierSquare = at(2, 3);
  BlindPiece& elephantSquare = at(2, 0);
  BlindPiece& horseSquare = at(1, 0);
  // Identities go in before fastOpen, which turns each piece into the one it holds. The first two
  // pieces trade lists, and the horse that becomes an advisor stays an attacker, so the totals
  // remain ten and five.
  soldierSquare.setOpenedType(CHARIOT);
  elephantSquare.setOpenedType(SOLDIER);
  horseSquare.setOpenedType(ADVISOR);
  for (BlindPiece* piece : {&soldierSquare, &elephantSquare, &horseSquare}) piece->fastOpen();

  EXPECT_TRUE(isAttacker(soldierSquare));
  EXPECT_FALSE(isSoldier(soldierSquare));
  EXPECT_TRUE(isSoldier(elephantSquare));
  EXPECT_FALSE(isAttacker(elephantSquare));
  EXPECT_TRUE(isAttacker(horseSquare));
  EXPECT_EQ(hand_->getAttacker_list().size(), 10u);
  EXPECT_EQ(hand_->getTot_list().size(), 5u);
}

TEST_F(FaceDownSides, PlacedAtOncePieceIsTurnedOverBeforeTheBoardHears) {
  BlindPiece& cannon = at(1, 2);
  cannon.setOpenedType(HORSE);
  hand_->fastMovePiece(1, 6, &cannon);
  EXPECT_THAT(reports_, ElementsAre("fast, opened"));
  EXPECT_EQ(cannon.getType(), HORSE);
  EXPECT_EQ(cannon.getButton()->shownPicture()->texture->name, "ma_do_2.png");
  EXPECT_EQ(cannon.getButton()->scale().y, 1) << "no flip";
}

TEST_F(FaceDownSides, RemovingTheGeneralLeavesTheRoleListsAlone) {
  // The general was in neither list, so only the total drops, from 16 to 15.
  hand_->removePiece(&at(4, 0), false);
  EXPECT_EQ(hand_->getTotalPiece(), 15);
  EXPECT_EQ(hand_->getAttacker_list().size(), 10u);
  EXPECT_EQ(hand_->getTot_list().size(), 5u);
}

}  // namespace
