#pragma once

#include "core/BoardTypes.h"

class BlindPiece;

// What a face-down piece reports to the side that owns it.
class BlindPieceDelegate {
 public:
  virtual ~BlindPieceDelegate() = default;

  virtual bool onPieceSelected(BlindPiece* piece) = 0;
  virtual void onPieceCaught(BlindPiece* piece) = 0;
  // The piece has just been turned over; it had the old type until then.
  virtual void onPieceOpen(PIECE_TYPE oldType, BlindPiece* piece) = 0;
  // A face-down piece is never dragged, so it sends neither of these.
  virtual void onPieceMoved(BlindPiece* piece) = 0;
  virtual void onPieceReleased(BlindPiece* piece) = 0;
};
