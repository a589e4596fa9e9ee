#pragma once

#include <string>

class Hand;
class WatchBoard;
template <class Side>
class RuleBoardOf;

// Rearranges a freshly set-up board into a position in xiangqi FEN; the pieces keep their indexes.
// The side to move becomes the bottom side, so with black to move the ranks are mirrored. Gives the
// reason when the text is not a possible position (the board is then of no use), else "".
//
// On a face-down board a letter is an opened piece, and a face-down one is written in brackets as
// the piece it moves as (that of its start square) and the piece it turns into: "[NP]" is a red
// face-down piece that moves as a horse and turns into a soldier.
template <class Side>
std::string setUpFromFen(RuleBoardOf<Side>& board, const std::string& fen);

// The board's position in that FEN, with the bottom side as red; the side to move is given.
std::string toFen(const RuleBoardOf<Hand>& board, bool isRedToMove);
// The position a watch board shows, red at the bottom.
std::string toFen(const WatchBoard& board, bool isRedToMove);
