#pragma once

#include <string>

#include "core/BoardTypes.h"
#include "core/GameModes.h"

class BlindHistoryWatchScene;
class HistoryWatchScene;
namespace engine {
class Node;
}

// Replays a game the store holds on the screen its history list opens for it, as the user does:
// a fresh list in the game's mode, a tap on the game's row (newest first), then frames until the
// result shows. For the whole-game tests, to check that what they stored replays to where they
// ended.
class StoredGameReplay {
 public:
  // The replay with its result up, or nullptr (and a test failure) when it did not get there.
  static HistoryWatchScene* replayGame(int row);
  static BlindHistoryWatchScene* replayFaceDownGame(int row);

  // Every square of a face-down board from the bottom-left corner: a piece as its colour and the
  // identity it has or turns into, "1:3", face up or face down alike; "." for an empty square.
  template <class Board>
  static std::string identities(const Board& board) {
    std::string squares;
    for (int row = 0; row < kBoardRows; ++row) {
      for (int col = 0; col < kBoardColumns; ++col) {
        const auto* piece = board.getPieceAdGrid(col, row);
        squares +=
            piece ? std::to_string(piece->getColor()) + ":" + std::to_string(piece->getOpenedType())
                  : ".";
        squares += " ";
      }
    }
    return squares;
  }

 private:
  static engine::Node* openRow(HISTORY_MODE mode, int row);
};
