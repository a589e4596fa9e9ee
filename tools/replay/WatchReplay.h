#pragma once

#include <random>
#include <string>

#include "tools/replay/GameReplay.h"

// Plays recorded games on a watch board as a spectator who joins halfway receives them: each move
// in its sender's frame (green's rows turned), the first half as a download in a shuffled order,
// the rest live, each handed over once the board reported the one before, as the spectator screen
// does. The engine must run and must have a running scene.
class WatchReplay {
 public:
  // The position the watch board shows after the moves, in the FEN of the live form's outcome.
  static std::string play(const GameReplay::Moves& moves, std::mt19937& shuffler);
  // What xq-replay --watch prints: the live form's line where the watch board shows the position
  // the live boards reached, and the difference where it does not.
  static std::string line(const GameReplay::Moves& moves, std::mt19937& shuffler);
};
