#pragma once

#include "bridge/WireMove.h"

// A move and a clock in one int: four bits for each coordinate, then six bits of whole minutes and
// ten bits of thousandths of a minute.
struct ShortMoveCode : WireMove {
  // A time that the fields cannot hold is clamped to 0 to 64 minutes.
  static int encode(const WireMove& move, float minutes);
  static ShortMoveCode decode(int code);

  // The receiver's remaining total time, as the sender counts it.
  float seconds = 0;
};
