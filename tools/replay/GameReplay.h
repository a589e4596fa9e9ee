#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class OnlineBoard;

// Plays recorded games through two live boards, as the two players' devices would: each move is
// chosen on the mover's board through its own selection and posSelected(), and is delivered to the
// other board through onOtherMoves() in the mover's frame, as the host delivers it; every flight
// lands by driving the engine's frames. The engine must run and must have a running scene.
class GameReplay {
 public:
  // A move as written in the records: from-file, from-rank, to-file, to-rank, red's view.
  using Moves = std::vector<std::string>;
  struct Outcome {
    // The position reached, in the FEN that xq-perft reads; before the refused move, if one was.
    std::string fen;
    // The ply number of the first move a board refused (from 1), or 0.
    int refusedPly = 0;
    // "check limit", "chase limit", "the game has its result", or what else stopped the move.
    std::string reason;

    // What xq-replay prints for the game.
    std::string line() const;
  };

  // The games of a file in the records' notation: one line of numbered moves each.
  static std::vector<Moves> readGames(std::istream& records);
  static Outcome play(const Moves& moves);
};
