#pragma once

#include "bridge/WireMove.h"

// A received face-down move, whose four coordinates are the decimal digits of one int.
struct DigitMoveCode : WireMove {
  static DigitMoveCode decode(int code) {
    return {{code / 1000, code / 100 % 10, code / 10 % 10, code % 10}};
  }
};
