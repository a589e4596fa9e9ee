#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/BoardTypes.h"

// What FEN writes for a square with a piece: its letter, a capital for red's side.
struct FenPiece {
  PIECE_TYPE type;
  bool isRed;
};

// A board's piece placement as FEN writes it, row 9 first; the look-up gives nothing for an empty
// square.
std::string fenPlacement(const std::function<std::optional<FenPiece>(int col, int row)>& pieceAt);
