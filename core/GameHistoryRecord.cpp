#include "core/GameHistoryRecord.h"

#include <algorithm>
#include <cstddef>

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

// Takes a one-digit field and its comma.
int takeDigit(std::string_view& rest) {
  const char digit = rest.empty() ? '0' : rest.front();
  rest.remove_prefix(std::min<std::size_t>(2, rest.size()));
  return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace

GameHistoryRecord GameHistoryRecord::parse(std::string_view line) {
  GameHistoryRecord record;
  record.result = static_cast<GAME_RESULT>(takeDigit(line));
  record.date = takeField(line);
  record.gameMode = static_cast<GAME_MODE>(takeDigit(line));
  record.color = static_cast<PIECE_COLOR>(takeDigit(line));

  const bool isFaceDown = record.gameMode == MODE_BLIND_CHESS;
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
      digits += std::to_string(square.col) + std::to_string(square.row);
    }
  }
  return digits;
}

std::string GameHistoryRecord::toLine() const {
  std::string line = std::to_string(result) + "," + date + "," + std::to_string(gameMode) + "," +
                     std::to_string(color) + "," + opponentName + "," + moves;
  if (layouts) line += "," + layouts->red + "," + layouts->green;
  return line;
}
