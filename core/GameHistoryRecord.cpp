#include "core/GameHistoryRecord.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "core/cuti.h"
#include "engine/platform/Log.h"

namespace {

// Takes the text up to the next comma but `skipped`; without that comma, takes nothing.
std::string takeField(std::string_view& rest, std::ptrdiff_t skipped = 0) {
  std::size_t comma = rest.find(',');
  for (; skipped > 0 && comma != rest.npos; --skipped) comma = rest.find(',', comma + 1);
  if (comma == rest.npos) return {};
  std::string field(rest.substr(0, comma));
  rest.remove_prefix(comma + 1);
  return field;
}

// Takes a one-character field and its comma; a missing field reads as '0'.
char takeDigit(std::string_view& rest) {
  const char digit = rest.empty() ? '0' : rest.front();
  rest.remove_prefix(std::min<std::size_t>(2, rest.size()));
  return digit;
}

void refuse(std::string& refused, const char* field, char digit) {
  refused += std::string(refused.empty() ? "" : ", ") + field + " '" + digit + "'";
}

// Takes a one-digit field and its comma. A digit that is none of the enum's values reads as 0,
// and its field's name is added to `refused`.
template <class Enum>
Enum takeValue(std::string_view& rest, std::initializer_list<Enum> values, const char* field,
               std::string& refused) {
  const char digit = takeDigit(rest);
  for (const Enum value : values) {
    if (digit == '0' + value) return value;
  }
  refuse(refused, field, digit);
  return static_cast<Enum>(0);
}

}  // namespace

GameHistoryRecord GameHistoryRecord::parse(std::string_view line, HISTORY_MODE list) {
  GameHistoryRecord record;
  std::string refused;
  // Every digit is a result: the history list shows one above 2 as a win, a replay as a loss.
  const char result = takeDigit(line);
  if (result >= '0' && result <= '9') {
    record.result = static_cast<GAME_RESULT>(result - '0');
  } else {
    refuse(refused, "result", result);
  }
  record.date = takeField(line);
  record.gameMode = takeValue(line,
                              {MODE_COMPUTER, MODE_TWO_PLAYERS, MODE_CHESS, MODE_BLIND_CHESS,
                               MODE_WATCH, MODE_FOLLOWING, MODE_PRIVATE_ROOM, MODE_LEADERBOARD},
                              "game mode", refused);
  record.color = takeValue(line, {GREEN, RED}, "colour", refused);
  if (!refused.empty())
    engine::log("history", "stored game with unknown " + refused + "; read as 0");

  const bool isFaceDown = list == HISTORY_BLIND_CHESS;
  const int fieldsAfterName = isFaceDown ? 3 : 1;
  record.opponentName =
      takeField(line, std::count(line.begin(), line.end(), ',') - fieldsAfterName);
  if (isFaceDown) {
    record.moves = takeField(line);
    record.layouts = Layouts{takeField(line), std::string(line)};
  } else {
    record.moves = line;
  }
  return record;
}

std::string GameHistoryRecord::moveDigits(const MoveList& moveList) {
  std::string digits;
  for (const auto& move : moveList) {
    for (const Position& square : move) {
      digits += cuti::doubleToString(square.col) + cuti::doubleToString(square.row);
    }
  }
  return digits;
}

std::string GameHistoryRecord::toLine() const {
  std::string line = cuti::doubleToString(result) + "," + date + "," +
                     cuti::doubleToString(gameMode) + "," + cuti::doubleToString(color) + "," +
                     opponentName + "," + moves;
  if (layouts) line += "," + layouts->red + "," + layouts->green;
  return line;
}
