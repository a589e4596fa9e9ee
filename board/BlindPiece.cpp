/*
 * Builds a face-down piece around its button, turns it over and draws whichever face it shows. The
 * ways of turning over share turnOver(), which settles the type before telling the side, and
 * differ in when the picture follows. Drawing depends on isOpened_ and type_, so a redraw has to
 * come after the turn. The side must be set as delegate before a piece is turned over.
 */
#include "board/BlindPiece.h"

#include <cassert>

#include "board/BlindPieceDelegate.h"
#include "board/PiecePictures.h"
#include "core/UserModel.h"
#include "engine/actions/Actions.h"

namespace {

namespace actions = engine::actions;
using Phase = engine::Button::Phase;

// The picture folds flat for half of the flip and unfolds with the new face.
constexpr float kHalfFlipSeconds = 0.25f;

}  // namespace

std::unique_ptr<BlindPiece> BlindPiece::createWithInfo(PIECE_TYPE type, PIECE_COLOR color,
                                                       int theme) {
  std::unique_ptr<BlindPiece> piece(new BlindPiece);
  piece->isDrag_ = UserModel::getInstance()->getIsDrag();
  piece->type_ = piece->openedType_ = type;
  piece->color_ = piece->uiColor_ = color;
  piece->pieceSkin_ = theme;
  piece->isOpened_ = type == GENERAL;
  // Reads type_ and isOpened_, so both have to be set by now; the general gets its face and the
  // others their back.
  piece->image_ = piece->shownPicture(color, theme);
  piece->button_ = engine::Button::create(piece->image_);
  piece->button_->setZoomsWhenPressed(true);
  piece->button_->setHandler(
      [self = piece.get()](Phase phase, const auto&) { self->onTouch(phase); });
  return piece;
}

BlindPiece::~BlindPiece() {
  // The button may outlive the piece, under a finger or in mid-flip.
  button_->setHandler(nullptr);
  button_->stopActions();
}

void BlindPiece::openPiece() {
  turnOver();
  button_->play(actions::sequence({actions::scaleTo(1, 0, kHalfFlipSeconds),
                                   actions::call([this, alive = life_.watch()] {
                                     if (!alive.expired()) updateSkin(pieceSkin_);
                                   }),
                                   actions::scaleTo(1, 1, kHalfFlipSeconds)}));
}

void BlindPiece::fastOpen() {
  turnOver();
  updateSkin(pieceSkin_);
}

void BlindPiece::openProperties() { turnOver(); }

void BlindPiece::updateSkin(int theme) {
  pieceSkin_ = theme;
  // Uses uiColor_ rather than color_, so a swapped colour survives a change of theme.
  const std::string picture = shownPicture(uiColor_, theme);
  button_->setPictures(picture, picture);
}

void BlindPiece::swapColor(int theme, PIECE_COLOR color) {
  uiColor_ = color;
  const std::string picture = shownPicture(color, theme);
  button_->setPictures(picture, picture);
}

void BlindPiece::undoMove() {
  // Takes back the column and row alone: the button stays where it is, and a piece already turned
  // over stays open.
  x_ = lastX_;
  y_ = lastY_;
}

void BlindPiece::disable() {
  button_->setZoomsWhenPressed(false);
  button_->setTouchable(false);
}

void BlindPiece::turnOver() {
  // Saved before it is overwritten, because the side needs the old type to find the list the piece
  // is in.
  const PIECE_TYPE oldType = type_;
  isOpened_ = true;
  type_ = openedType_;
  if (color_ == RED || color_ == GREEN) uniqueType_ = uniquePieceType(type_, color_);
  assert(delegate_ && "a piece is turned over only on its side");
  if (delegate_) delegate_->onPieceOpen(oldType, this);
}

std::string BlindPiece::shownPicture(PIECE_COLOR color, int theme) const {
  return isOpened_ ? piecePicture(type_, color, theme) : faceDownPicture(color, theme);
}

void BlindPiece::onTouch(Phase phase) {
  // A canceled touch selects just as a finished one does, and the side's answer is ignored.
  if ((phase == Phase::Ended || phase == Phase::Canceled) && delegate_) {
    delegate_->onPieceSelected(this);
  }
}
