/*
 * Walks the board from the top row down and writes each rank from left to right, with runs of
 * empty squares as a digit.
 */
#include "core/FenPlacement.h"

#include <cctype>
#include <utility>

std::string fenPlacement(const std::function<std::optional<FenPiece>(int col, int row)>& pieceAt) {
  // Indexed by PIECE_TYPE, so the letters must follow the enum's order: chariot r, cannon c, horse
  // n.
  constexpr char kLetters[] = "rcnkabp";
  std::string ranks;
  for (int row = kBoardRows - 1; row >= 0; --row) {
    int empty = 0;
    for (int col = 0; col < kBoardColumns; ++col) {
      const std::optional<FenPiece> piece = pieceAt(col, row);
      if (!piece) {
        ++empty;
        continue;
      }
      // The exchange also restarts the count; a run is at most 9, so one digit is enough.
      if (empty > 0) ranks += static_cast<char>('0' + std::exchange(empty, 0));
      const char letter = kLetters[piece->type];
      ranks += piece->isRed ? static_cast<char>(std::toupper(letter)) : letter;
    }
    if (empty > 0) ranks += static_cast<char>('0' + empty);
    if (row > 0) ranks += '/';
  }
  return ranks;
}
