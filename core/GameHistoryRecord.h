#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/BoardTypes.h"
#include "core/GameModes.h"

// One finished game, stored as a line of comma-separated fields in this order. There is no
// escaping, and only the opponent's name can hold a comma.
struct GameHistoryRecord {
  struct Layouts {
    std::string red;
    std::string green;
  };

  // Every comma that the other fields do not account for belongs to the name. A short line is read
  // as far as it goes, and its rest becomes the moves. The list says whether the line carries
  // layouts: every line of the face-down list does, whatever its mode field says. A result that is
  // no digit, or a mode or colour that is none of its values, is logged and read as 0, as a
  // missing one is.
  static GameHistoryRecord parse(std::string_view line, HISTORY_MODE list);
  // Four digits a move: from-column, from-row, to-column, to-row.
  static std::string moveDigits(const MoveList& moveList);

  std::string toLine() const;

  GAME_RESULT result = RESULT_DRAW;
  std::string date;
  GAME_MODE gameMode = MODE_CHESS;
  PIECE_COLOR color = RED;
  std::string opponentName;
  std::string moves;
  std::optional<Layouts> layouts;  // Face-down games only.
};
