#pragma once

#include "core/BoardTypes.h"

// The two squares of a move as it travels, in the sender's frame. A received one is outside input:
// test isOnBoard() before using it.
struct WireMove {
  int fromCol = 0;
  int fromRow = 0;
  int toCol = 0;
  int toRow = 0;

  bool isOnBoard() const { return ::isOnBoard(fromCol, fromRow) && ::isOnBoard(toCol, toRow); }
};
