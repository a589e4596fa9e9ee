#include "tools/perft/Perft.h"

#include "board/Piece.h"
#include "board/RuleBoard.h"

namespace {

// The board remembers one trial move only, and the trials below this move overwrite it; so the
// captured piece is kept here, and the move is undone by moving back.
std::uint64_t perftAfter(RuleBoard& board, Hand& mover, Piece& piece, Target to, int depth) {
  Hand& other = board.otherHand(mover);
  const Target from{piece.getX(), piece.getY()};
  mover.movePieceToPos(to.col, to.row, &piece, true);
  Piece* captured = other.getLastRemovedPiece();
  other.setLastRemovedPiece(nullptr);

  const std::uint64_t leaves = perft(board, other, depth);

  mover.movePieceToPos(from.col, from.row, &piece, true);
  if (captured) {
    other.setLastRemovedPiece(captured);
    other.undoRemovePiece();
    board.rebuildMaps();
  }
  return leaves;
}

}  // namespace

std::uint64_t perft(RuleBoard& board, Hand& mover, int depth) {
  if (depth == 0) return 1;
  std::uint64_t leaves = 0;
  for (Piece* piece : mover.getPiece_list()) {
    const TargetList candidates = board.getPieceAvailableMoves(mover, *piece);
    for (const Target to : board.sortAvailableMoves(mover, *piece, candidates)) {
      leaves += depth == 1 ? 1 : perftAfter(board, mover, *piece, to, depth - 1);
    }
  }
  return leaves;
}
