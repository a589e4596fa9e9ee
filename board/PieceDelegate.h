#pragma once

class Piece;

// What a piece reports to the side that owns it.
class PieceDelegate {
 public:
  virtual ~PieceDelegate() = default;

  // In drag mode the answer says whether the piece may be dragged.
  virtual bool onPieceSelected(Piece* piece) = 0;
  virtual void onPieceCaught(Piece* piece) = 0;
  // The dragged piece's button has moved one step.
  virtual void onPieceMoved(Piece* piece) = 0;
  virtual void onPieceReleased(Piece* piece) = 0;
};
