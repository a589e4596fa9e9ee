#pragma once

#include "bridge/WireMove.h"

// A move as five separate ints: its four coordinates, then its ply number, counted from 1.
struct FiveIntMove : WireMove {
  int index = 0;
};
