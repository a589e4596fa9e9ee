#pragma once

class BlindHand;
class BlindPiece;

// What a face-down side reports to its board. When a move is reported, the piece's own column and
// row are already the target's; the board's maps are the board's to update.
class BlindHandDelegate {
 public:
  virtual ~BlindHandDelegate() = default;

  virtual void onHandWin(BlindHand* hand) = 0;
  // The side gave its fifteenth check in a row.
  virtual void onHandLoose(BlindHand* hand) = 0;
  virtual bool onPieceOfHandSelected(BlindHand* hand, BlindPiece* piece) = 0;

  // A trial move was made or, with `landed`, an animated move has arrived.
  virtual void onPieceMoveToPos(BlindHand* hand, BlindPiece* piece, int fromCol, int fromRow,
                                int toCol, int toRow, bool landed) = 0;
  // BlindHand::fastMovePiece() placed a piece, already turned over; both flags are true.
  virtual void onPieceMoveToPos(BlindHand*, BlindPiece*, int, int, int, int, bool, bool) {}
  virtual void onChaseCheck(BlindHand* hand, BlindPiece* piece, int fromCol, int fromRow, int toCol,
                            int toRow) = 0;
  virtual void onPieceStartToMove(BlindHand* hand) = 0;

  // Face-down pieces are never dragged.
  virtual void onPieceOfHandMoved(BlindHand*, BlindPiece*) {}
  virtual void onPieceOfHandReleased(BlindHand*, BlindPiece*) {}
};
