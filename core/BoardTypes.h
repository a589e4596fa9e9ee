#pragma once

#include <array>
#include <vector>

#include "core/GameResult.h"

// The vocabulary that boards, stored games and moves on the wire share. Columns count from the
// left and rows from the bottom of the local player's view.

inline constexpr int kBoardColumns = 9;
inline constexpr int kBoardRows = 10;
inline constexpr int kThemeCount = 8;

constexpr bool isOnBoard(int col, int row) {
  return col >= 0 && col < kBoardColumns && row >= 0 && row < kBoardRows;
}

// Either side's palace, for a square of the board.
constexpr bool isInPalace(int col, int row) {
  return col >= 3 && col <= 5 && (row <= 2 || row >= 7);
}

constexpr bool isBoardTheme(int theme) { return theme >= 1 && theme <= kThemeCount; }

enum PIECE_TYPE : int { CHARIOT, CANNON, HORSE, GENERAL, ADVISOR, ELEPHANT, SOLDIER };

enum PIECE_COLOR : int { GREEN, RED };

// A cell of the board map: a red piece's type, a green piece's type + 7, or nothing.
enum UNIQUE_PIECE_TYPE : int { EMPTY_SQUARE = 14 };

constexpr UNIQUE_PIECE_TYPE uniquePieceType(PIECE_TYPE type, PIECE_COLOR color) {
  return static_cast<UNIQUE_PIECE_TYPE>(color == RED ? type : type + 7);
}

enum HAND_POSITION : int { HAND_BOTTOM, HAND_TOP };

struct Position {
  int row = 0;
  int col = 0;
};

// The moves of a game in the order played, each as its source and its target square.
using MoveList = std::vector<std::array<Position, 2>>;
