/*
 * Builds a side and links its pieces to the board: touches go on to the delegate, and without one
 * a selection is refused while moves and releases go unreported.
 */
#include "board/Hand.h"

#include "board/HandDelegate.h"
#include "board/Piece.h"

Hand::Hand() = default;

Hand::~Hand() = default;

std::unique_ptr<Hand> Hand::create() { return std::unique_ptr<Hand>(new Hand); }

std::unique_ptr<Hand> Hand::initWithInfo(HAND_POSITION position, PIECE_COLOR color) {
  auto hand = create();
  hand->setHandPosition(position);
  hand->setPieceColor(color);
  return hand;
}

void Hand::revertPieceToPos(int col, int row, Piece* piece) {
  moveLogically(*piece, col, row);
  fly(piece, [] {});
}

bool Hand::onPieceSelected(Piece* piece) {
  // Recorded before the delegate answers, so the piece stays selected here even when the result is
  // false.
  selectedPiece_ = piece;
  return delegate_ && delegate_->onPieceOfHandSelected(this, piece);
}

void Hand::onPieceMoved(Piece* piece) {
  if (delegate_) delegate_->onPieceOfHandMoved(this, piece);
}

void Hand::onPieceReleased(Piece* piece) {
  if (delegate_) delegate_->onPieceOfHandReleased(this, piece);
}
