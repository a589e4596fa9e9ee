/*
 * Parses a move; turning mirrors rows but keeps columns, so "h2e2" becomes h7 to e7.
 */
#include "tests/support/BoardMoves.h"

#include "core/BoardTypes.h"

WireMove wireMove(const std::string& move, bool isTurned) {
  const Target from = squareNamed(move), to = squareNamed(move.substr(2));
  const auto turned = [&](int row) { return isTurned ? kBoardRows - 1 - row : row; };
  return {from.col, turned(from.row), to.col, turned(to.row)};
}
