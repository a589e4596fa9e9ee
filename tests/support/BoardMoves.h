#pragma once

#include <string>

#include <gtest/gtest.h>

#include "board/RuleBoard.h"
#include "bridge/WireMove.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

// Driving a live board's moves as the player and the host do. Squares are written as in game
// records, "h2e2": files a-i, ranks 0-9 from the bottom of the board as shown.

inline Target squareNamed(const std::string& name) { return {name[0] - 'a', name[1] - '0'}; }

// The move in the frame of the side that sends it: both rows turned when that side sees the board
// the other way round (the opponent at a table, green's moves to a watch board).
WireMove wireMove(const std::string& move, bool isTurned);

// The board's suggestion on the square; null when there is none.
template <class Board>
engine::Node* findSuggestion(const Board& board, const std::string& square) {
  const Target at = squareNamed(square);
  for (const auto& child : board.getSprite()->children()) {
    if (child->name() == Board::kSuggestSprite && child->tag() == Board::squareTag(at.col, at.row))
      return child.get();
  }
  return nullptr;
}

// The button on the square with that name; by default the square's own, unnamed button.
template <class Board>
engine::Button* findSquareButton(const Board& board, const std::string& square,
                                 const std::string& name = "") {
  const Target at = squareNamed(square);
  for (const auto& child : board.getSprite()->children()) {
    auto* button = dynamic_cast<engine::Button*>(child.get());
    if (button && child->name() == name && child->tag() == Board::squareTag(at.col, at.row))
      return button;
  }
  return nullptr;
}

// Taps the middle of the node through the real touch dispatch.
inline void tapMiddleOf(const engine::Node& node) {
  const engine::Point middle = node.toWorld(node.size().center());
  engine::input().fingerDown(middle);
  engine::input().fingerUp(middle);
}

// Taps the button on the square (as findSquareButton finds it). Fails, naming the square, when
// there is none.
template <class Board>
testing::AssertionResult tapSquareOn(const Board& board, const std::string& square,
                                     const std::string& name = "") {
  const engine::Button* button = findSquareButton(board, square, name);
  if (!button) return testing::AssertionFailure() << "no button on " << square;
  tapMiddleOf(*button);
  return testing::AssertionSuccess();
}

// The player touches the piece on the move's first square, then the suggestion on its second.
// Fails, naming the move, when either is missing; the piece is left flying.
template <class Board>
testing::AssertionResult tapMoveOn(Board& board, const std::string& move) {
  const Target from = squareNamed(move);
  const auto* piece = board.getPieceAdGrid(from.col, from.row);
  if (!piece) return testing::AssertionFailure() << "no piece on " << move;
  tapMiddleOf(*piece->getButton());
  const engine::Node* suggestion = findSuggestion(board, move.substr(2));
  if (!suggestion) return testing::AssertionFailure() << "no suggestion for " << move;
  tapMiddleOf(*suggestion);
  return testing::AssertionSuccess();
}
