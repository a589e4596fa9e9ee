#pragma once

#include "bridge/WireMove.h"

// A move of the computer as its player hands it to the offline board: one int, the from-square in
// bits 0-7 and the to-square in bits 8-15. A square is rank * 16 + file on a 16 x 16 grid whose
// files 3-11 are the columns and whose ranks 3-12 are the rows from the top of the screen down.
struct ComputerMoveCode : WireMove {
  static constexpr int kFirstFile = 3;
  static constexpr int kBottomRank = 12;

  static ComputerMoveCode decode(int code) {
    const int from = code & 0xff;
    const int to = code >> 8 & 0xff;
    return {{column(from), row(from), column(to), row(to)}};
  }

 private:
  static constexpr int column(int square) { return square % 16 - kFirstFile; }
  static constexpr int row(int square) { return kBottomRank - square / 16; }
};
