#pragma once

#include <cstdint>

class Hand;
class RuleBoard;

// The leaves of the legal-move tree of that depth, with the given side to move, counted by the
// board's own rules. The position is left as it was.
std::uint64_t perft(RuleBoard& board, Hand& mover, int depth);
