#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "board/BlindBoard.h"
#include "board/OnlineBoard.h"
#include "board/Piece.h"
#include "tests/support/BoardMoves.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingBoardDelegate.h"

// A live board on stage, of either variant. Squares are written as in game records: files a-i,
// ranks 0-9.
template <class Board>
class BoardTestOf : public EngineTest {
 protected:
  using Side = std::remove_reference_t<decltype(std::declval<Board>().bottomHand())>;
  using PieceT = typename Side::PieceType;

  static constexpr char kStart[] = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

  void setUp(const std::string& fen);

  static Target square(const std::string& name) { return squareNamed(name); }
  static std::string names(const TargetList& targets);
  PieceT& pieceOn(const std::string& name) const;
  Side& handOf(const PieceT& piece) const;
  TargetList legalTargets(PieceT& piece);
  // Flies the piece, as in "h2e2", and lets it land.
  void play(const std::string& move);
  // The local player touches the piece and then its suggestion on the target, as in "h2e2".
  void tapMove(const std::string& move);
  // The opponent's move, named in the local frame, arrives as the host sends it (in the
  // opponent's frame) and lands.
  void receive(const std::string& move);
  // Lets every flight land.
  void land();
  engine::Node* suggestionOn(const std::string& square) const {
    return findSuggestion(*board_, square);
  }
  // The piece's button stands on the piece's square.
  bool isResting(const PieceT& piece) const;
  // Both maps and every piece's own square, to compare positions by.
  std::string snapshot() const;

  RecordingBoardDelegate delegate_;
  std::unique_ptr<Board> board_;
};

using BoardTest = BoardTestOf<OnlineBoard>;
using BlindBoardTest = BoardTestOf<BlindBoard>;
