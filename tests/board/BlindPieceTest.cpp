/*
 * Tests a single piece and its button: what it shows, what it reports when opened or tapped, and
 * how the flip runs over time. The fixture is the piece's delegate and joins the reports into one
 * string, so a test can compare both their content and their order. Opening changes the type at
 * once, while the picture follows frame by frame, so the tests check the two separately.
 */
#include "board/BlindPiece.h"

#include "board/BlindPieceDelegate.h"
#include "core/UserModel.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr engine::Point kRest{700, 900};

class FaceDownPieces : public EngineTest, public BlindPieceDelegate {
 protected:
  BlindPiece& make(PIECE_TYPE type, PIECE_COLOR color, int theme) {
    // The assignment deletes the piece made before, so a reference from an earlier call must not
    // be used after this one.
    piece_ = BlindPiece::createWithInfo(type, color, theme);
    piece_->setUniqueType(uniquePieceType(type, color));
    piece_->setDelegate(this);
    onStage(piece_->getButton())->setPosition(kRest);
    return *piece_;
  }
  std::string shown() const { return piece_->getButton()->shownPicture()->texture->name; }

  bool onPieceSelected(BlindPiece*) override {
    reports_ += "selected ";
    return true;
  }
  void onPieceCaught(BlindPiece*) override { reports_ += "caught "; }
  void onPieceOpen(PIECE_TYPE oldType, BlindPiece* piece) override {
    reports_ += "open " + std::to_string(oldType) + ">" + std::to_string(piece->getType()) + " ";
  }
  void onPieceMoved(BlindPiece*) override { reports_ += "moved "; }
  void onPieceReleased(BlindPiece*) override { reports_ += "released "; }

  std::unique_ptr<BlindPiece> piece_;
  std::string reports_;
};

TEST_F(FaceDownPieces, AllButTheGeneralStartFaceDownAsTheirStartType) {
  BlindPiece& horse = make(HORSE, RED, 2);
  EXPECT_EQ(shown(), "blind_do_2.png");
  EXPECT_EQ(horse.getType(), HORSE);
  EXPECT_EQ(horse.getOpenedType(), HORSE);
  EXPECT_FALSE(horse.getIsOpened());

  BlindPiece& general = make(GENERAL, GREEN, 4);
  EXPECT_EQ(shown(), "tuong_xanh_4.png");
  EXPECT_TRUE(general.getIsOpened());
  // The general is open already, yet openPiece still reports, with 3 as both the old and the new
  // type.
  general.openPiece();
  EXPECT_EQ(general.getType(), GENERAL);
  EXPECT_EQ(reports_, "open 3>3 ");
}

TEST_F(FaceDownPieces, TurnsOverAtOnceButShowsItsFaceOnlyHalfwayThroughTheFlip) {
  BlindPiece& piece = make(ELEPHANT, GREEN, 3);
  piece.setOpenedType(SOLDIER);
  piece.openPiece();
  EXPECT_EQ(piece.getType(), SOLDIER);
  // Opening renews the unique type as well: 6 for a soldier plus 7 for green.
  EXPECT_EQ(piece.getUniqueType(), 13);
  EXPECT_EQ(reports_, "open 5>6 ");

  step(14);  // A quarter of a second is 15 frames.
  EXPECT_EQ(shown(), "blind_xanh_3.png");
  // Frame 16 is just past the fold, and 15 more frames bring the button back to full height.
  step(2);
  EXPECT_EQ(shown(), "tot_xanh_3.png");
  step(15);
  EXPECT_EQ(piece.getButton()->scale().y, 1);
}

TEST_F(FaceDownPieces, RedrawsTheFaceItShowsInTheNewThemeAndColour) {
  BlindPiece& piece = make(CHARIOT, RED, 1);
  piece.setOpenedType(CANNON);
  piece.updateSkin(6);
  EXPECT_EQ(shown(), "blind_do_6.png");
  piece.swapColor(6, GREEN);
  EXPECT_EQ(shown(), "blind_xanh_6.png");
  piece.fastOpen();
  EXPECT_EQ(shown(), "phao_xanh_6.png") << "opened in the theme and colour it is drawn in";
  piece.swapColor(2, RED);
  EXPECT_EQ(shown(), "phao_do_2.png");
  // getImage still gives the picture name from creation, whatever was drawn since.
  EXPECT_EQ(piece.getImage(), "blind_do_1.png");
  EXPECT_EQ(piece.getColor(), RED);
}

TEST_F(FaceDownPieces, IsOnlyEverTappedEvenInDragMode) {
  UserModel::getInstance()->setIsDrag(true);
  make(HORSE, RED, 1);
  drag(kRest, kRest + engine::Point{0, 400});
  // Dragging reports nothing and the release counts as a tap, so no "moved" or "released" appears.
  EXPECT_EQ(reports_, "");
  release();
  EXPECT_EQ(reports_, "selected ");
  EXPECT_THAT(piece_->getButton()->position(), IsAt(kRest.x, kRest.y));
}

TEST_F(FaceDownPieces, DeletedInMidFlipLeavesTheButtonAlone) {
  make(HORSE, RED, 1).openPiece();
  // Keeps the button readable once the piece is gone. The 40 frames below outlast the whole flip
  // of about 30, so a step left running would show in the picture.
  const engine::Retained<engine::Button> button(piece_->getButton());
  piece_.reset();
  step(40);
  EXPECT_EQ(button->shownPicture()->texture->name, "blind_do_1.png");
}

}  // namespace
