#pragma once

// A pair of whole numbers.
struct MyPoint {
  MyPoint(int atX, int atY) : x(atX), y(atY) {}

  int x;
  int y;
};
