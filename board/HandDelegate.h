#pragma once

class Hand;
class Piece;

// What a side reports to its board. When a move is reported, the piece's own column and row are
// already the target's; the board's maps are the board's to update.
class HandDelegate {
 public:
  virtual ~HandDelegate() = default;

  virtual void onHandWin(Hand* hand) = 0;
  // The side gave its fifteenth check in a row.
  virtual void onHandLoose(Hand* hand) = 0;

  // Touches on the side's pieces. The answer to a selection says whether it may be dragged.
  virtual void onPieceOfHandMoved(Hand*, Piece*) {}
  virtual void onPieceOfHandReleased(Hand*, Piece*) {}
  virtual bool onPieceOfHandSelected(Hand* hand, Piece* piece) = 0;

  // A trial move was made or, with `landed`, an animated move has arrived.
  virtual void onPieceMoveToPos(Hand* hand, Piece* piece, int fromCol, int fromRow, int toCol,
                                int toRow, bool landed) = 0;
  // Hand::fastMovePiece() placed a piece; both flags are true.
  virtual void onPieceMoveToPos(Hand*, Piece*, int, int, int, int, bool, bool) {}
  virtual void onChaseCheck(Hand* hand, Piece* piece, int fromCol, int fromRow, int toCol,
                            int toRow) = 0;
  virtual void onPieceStartToMove(Hand* hand) = 0;
};
