#pragma once

#include <string>

class OnlineBoard;

// Rearranges a freshly set-up board into a position in xiangqi FEN; the pieces keep their indexes.
// The side to move becomes the bottom side, so with black to move the ranks are mirrored. Gives the
// reason when the text is not a possible position (the board is then of no use), else "".
std::string setUpFromFen(OnlineBoard& board, const std::string& fen);

// The board's position in that FEN, with the bottom side as red; the side to move is given.
std::string toFen(const OnlineBoard& board, bool isRedToMove);
