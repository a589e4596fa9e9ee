#pragma once

#include <cstdint>

template <class Side>
class RuleBoardOf;

// The leaves of the legal-move tree of that depth, with the given side to move, counted by the
// board's own rules; on a face-down board each move turns its piece over as it lands. The position
// is left as it was. For boards of normal sides (`Hand`) and of face-down ones (`BlindHand`).
template <class Side>
std::uint64_t perft(RuleBoardOf<Side>& board, Side& mover, int depth);
