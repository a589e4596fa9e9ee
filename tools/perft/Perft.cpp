/*
 * Counts the legal move sequences by recursion on one shared board: a move is made as a trial, the
 * other side is counted one level shallower, and the trial is undone before the next move is made.
 * The explicit instantiations at the end are what other files link against, since the template's
 * body is visible only here.
 */
#include "tools/perft/Perft.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "board/BlindHand.h"
#include "board/BlindHandDelegate.h"
#include "board/BlindPiece.h"
#include "board/Hand.h"
#include "board/Piece.h"
#include "board/RuleBoard.h"

namespace {

constexpr std::size_t kMostPieces = 16;

}  // namespace

template <class Side>
std::uint64_t perft(RuleBoardOf<Side>& board, Side& mover, int depth) {
  if (depth == 0) return 1;
  // The moves below reorder the side's list when they take one of its pieces and undo that.
  const auto& listed = mover.pieces();
  assert(listed.size() <= kMostPieces);
  std::array<typename Side::PieceType*, kMostPieces> pieces{};
  const auto end = std::copy(listed.begin(), listed.end(), pieces.begin());

  Side& other = board.otherHand(mover);
  std::uint64_t leaves = 0;
  for (auto piece = pieces.begin(); piece != end; ++piece) {
    const TargetList candidates = board.getPieceAvailableMoves(mover, **piece);
    const TargetList legal = board.sortAvailableMoves(mover, **piece, candidates);
    // The last level adds up the list sizes without making the moves, so the normal start position
    // gives 44 at depth 1 with no trial.
    if (depth == 1) {
      leaves += legal.size();
      continue;
    }
    for (const Target to : legal) {
      board.makeLandedTrial(mover, **piece, to.col, to.row);
      leaves += perft(board, other, depth - 1);
      board.undoTrial();
    }
  }
  return leaves;
}

template std::uint64_t perft(RuleBoardOf<Hand>&, Hand&, int);
template std::uint64_t perft(RuleBoardOf<BlindHand>&, BlindHand&, int);
