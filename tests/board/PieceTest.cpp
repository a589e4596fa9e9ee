/*
 * Presses, drags and lifts a finger on one red chariot's button and checks what the piece does and
 * tells its delegate. The fixture is that delegate: each callback appends a word to one string, so
 * a test compares both the calls and their order. The drag mode is set before the piece is
 * created, and movement is measured from the resting point.
 */
#include "board/Piece.h"

#include "board/PieceDelegate.h"
#include "core/UserModel.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr engine::Point kRest{700, 900};

class PieceTouches : public EngineTest, public PieceDelegate {
 protected:
  void makePiece(bool isDrag) {
    UserModel::getInstance()->setIsDrag(isDrag);
    piece_ = Piece::createWithInfo(CHARIOT, RED, 1);
    piece_->setDelegate(this);
    button_ = onStage(piece_->getButton());
    button_->setPosition(kRest);
  }
  engine::Point shift() const { return button_->position() - kRest; }

  bool onPieceSelected(Piece*) override {
    reports_ += "selected ";
    // The answer decides whether a drag may follow the selection.
    return accepts_;
  }
  void onPieceCaught(Piece*) override { reports_ += "caught "; }
  void onPieceMoved(Piece*) override { reports_ += "moved "; }
  void onPieceReleased(Piece*) override { reports_ += "released "; }

  std::unique_ptr<Piece> piece_;
  engine::Button* button_ = nullptr;
  std::string reports_;
  bool accepts_ = true;
};

TEST_F(PieceTouches, TapModePieceIsSelectedWhenTheFingerLiftsAndNeverMoves) {
  makePiece(false);
  // The mode is switched after creation to show that a piece keeps the one it was made with.
  UserModel::getInstance()->setIsDrag(true);
  drag(kRest, kRest + engine::Point{0, 600});
  EXPECT_EQ(reports_, "");
  release();
  EXPECT_EQ(reports_, "selected ");
  EXPECT_THAT(shift(), IsAt(0, 0));
}

TEST_F(PieceTouches, NoDragStartsWhenRefusedOrUnderFortyUnits) {
  makePiece(true);
  for (const auto& [accepts, distance] : {std::pair(false, 300.0f), {true, 39.0f}}) {
    accepts_ = accepts;
    drag(kRest, kRest + engine::Point{distance, 0});
    release();
    // Emptying the string here keeps one case's report out of the next.
    EXPECT_EQ(std::exchange(reports_, {}), "selected ");
    EXPECT_THAT(shift(), IsAt(0, 0));
  }
}

TEST_F(PieceTouches, DraggedPieceIsRaisedAndReportsAllButItsFirstStep) {
  makePiece(true);
  button_->setGlobalZOrder(3);
  drag(kRest, kRest + engine::Point{0, 40});
  EXPECT_EQ(reports_, "selected ");
  // The piece rides above the finger: 40 units of travel plus a lift of 10.
  EXPECT_THAT(shift(), IsAt(0, 50));
  EXPECT_EQ(button_->scale().x, 1.25f);
  EXPECT_EQ(button_->globalZOrder(), 9999);

  moveFinger(kRest + engine::Point{0, 5});
  release();
  EXPECT_EQ(reports_, "selected moved released ");
  EXPECT_THAT(shift(), IsAt(0, 15)) << "the board puts it back, not the piece";
  EXPECT_EQ(button_->scale().x, 1);
  EXPECT_EQ(button_->globalZOrder(), 3);
}

// The lift is 10 while the finger is above its start, less than 100 to the side and has not gone
// beyond 150 in this drag; otherwise it is 100. "Far and back" ends at height 60 but keeps 100
// because it reached 151, and the next case shows that this is forgotten with a new drag.
TEST_F(PieceTouches, OnlyAShortPushForwardGetsTheSmallLift) {
  const struct {
    const char* label;
    engine::Point first, second;
    float lift;
  } cases[] = {{"far and back", {0, 151}, {0, 60}, 100},
               {"not quite far", {0, 150}, {99, 60}, 10},
               {"sideways", {0, 60}, {-100, 60}, 100},
               {"level", {60, 0}, {70, 0}, 100},
               {"down", {0, -60}, {0, -70}, 100}};
  makePiece(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Releasing leaves the piece where it was dropped, so each case has to put it back.
    button_->setPosition(kRest);
    drag(kRest, kRest + c.first);
    moveFinger(kRest + c.second);
    EXPECT_THAT(shift(), IsAt(c.second.x, c.second.y + c.lift));
    release();
  }
}

TEST_F(PieceTouches, DisabledOrDeletedPieceHearsNothing) {
  makePiece(false);
  piece_->disable();
  tap(kRest);
  makePiece(false);
  drag(kRest, kRest);
  piece_.reset();
  release();
  EXPECT_EQ(reports_, "");
}

TEST_F(PieceTouches, DrawnColourOutlastsAChangeOfTheme) {
  makePiece(false);
  piece_->swapColor(1, GREEN);
  // Only the picture follows the swapped colour and the new theme; the image name and the logical
  // colour stay as created.
  piece_->updateSkin(8);
  EXPECT_EQ(button_->shownPicture()->texture->name, "xe_xanh_8.png");
  EXPECT_EQ(piece_->getImage(), "xe_do_1.png");
  EXPECT_EQ(piece_->getColor(), RED);
}

}  // namespace
