#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "bridge/WireMove.h"
#include "core/BoardTypes.h"

// The game server's own copy of one game at a table, for the tests that play a table against a
// server: the position on a board of the game's own rules, in the user's frame (the user's side at
// the bottom, as on the user's board), and the plies both players made. A move is played on it as
// a landed trial, which turns a face-down piece over as its landing does; the trials are never
// taken back. `Board` is OnlineBoard or BlindBoard; the board is made for the server alone and is
// never shown.
template <class Board>
class ServerGame {
 public:
  // A face-down game starts from both hidden layouts; a normal game has none.
  ServerGame(bool userMovesFirst, const std::string& userLayout, const std::string& opponentLayout);
  ~ServerGame();
  ServerGame(const ServerGame&) = delete;
  ServerGame& operator=(const ServerGame&) = delete;

  int plies() const { return static_cast<int>(moves_.size()); }
  // The side whose turn it is, by the plies played.
  bool isUsersTurn() const { return (plies() % 2 == 0) == userMovesFirst_; }
  // The ply with this number, from 1, was the user's.
  bool isUsersPly(int index) const { return (index % 2 == 1) == userMovesFirst_; }
  // The moves in the user's frame, in the order played.
  const MoveList& moves() const { return moves_; }
  const WireMove& move(int index) const { return played_[index - 1]; }

  // The legal moves of the user's side (or of the opponent's) in the present position, in the
  // order the rules list them.
  std::vector<WireMove> legalMoves(bool user) const;
  bool isLegal(const WireMove& move, bool user) const;
  // A move of the opponent's that gives check.
  bool givesCheck(const WireMove& move) const;
  // A move from one of the opponent's pieces to a square no piece of its own holds, but against
  // the rules; none when there is no such move.
  std::optional<WireMove> forgedMove(unsigned pick) const;
  // A move from an empty square to a square next to it.
  WireMove moveFromEmptySquare(unsigned pick) const;
  // Plays the move of the side to move for good.
  void play(const WireMove& move);
  // The result the rules give after the last ply, from the user's view (1 a win, -1 a loss, 0 a
  // draw), in the order a landing decides them: the last attacker taken, the side to move without
  // a legal move, the hundredth ply in a row without a capture.
  std::optional<int> decided() const { return decided_; }
  // The checks the opponent gave in a row, up to its last ply.
  int opponentChecksInARow() const { return opponentChecks_; }

  // Every square, as the colour and type of its piece and, on a face-down board, whether it is
  // turned over and what it turns into; the same text for a device's board shows the same
  // position.
  std::string position() const { return positionOf(*board_); }
  static std::string positionOf(const Board& board);

 private:
  using Side = std::remove_reference_t<decltype(std::declval<Board>().bottomHand())>;
  using PieceT = typename Side::PieceType;

  Side& sideOf(bool user) const;

  bool userMovesFirst_;
  std::unique_ptr<Board> board_;
  MoveList moves_;
  std::vector<WireMove> played_;
  // Pieces that count towards the material draw still on the board.
  int attackers_;
  int quietPlies_ = 0;
  int opponentChecks_ = 0;
  std::optional<int> decided_;
};
