#include "tools/perft/Fen.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "board/OnlineBoard.h"
#include "board/Piece.h"

namespace {

struct Placement {
  PIECE_TYPE type;
  bool isOfSideToMove;
  int col;
  int row;
};

std::optional<PIECE_TYPE> typeOf(char letter) {
  // By type; horses and elephants go by two letters.
  constexpr std::string_view kLetters[] = {"rR", "cC", "nNhH", "kK", "aA", "bBeE", "pP"};
  for (int type = CHARIOT; type <= SOLDIER; ++type) {
    if (kLetters[type].find(letter) != std::string_view::npos) return PIECE_TYPE(type);
  }
  return std::nullopt;
}

std::optional<std::vector<Placement>> parseRanks(const std::string& ranks, bool isRedToMove) {
  std::vector<Placement> placements;
  int rank = kBoardRows - 1;
  int col = 0;
  for (const char letter : ranks) {
    if (letter == '/' && col == kBoardColumns) {
      --rank;
      col = 0;
    } else if (letter >= '1' && letter <= '9') {
      col += letter - '0';
    } else if (const auto type = typeOf(letter); type && isOnBoard(col, rank)) {
      const bool isRed = std::isupper(letter);
      placements.push_back(
          {*type, isRed == isRedToMove, col++, isRedToMove ? rank : kBoardRows - 1 - rank});
    } else {
      return std::nullopt;
    }
  }
  if (rank != 0 || col != kBoardColumns) return std::nullopt;
  return placements;
}

// The move rules rely on these three kinds starting where they are confined to.
bool isWithinBounds(const Hand& hand, const Placement& at) {
  if (at.type == ELEPHANT) return hand.isPosInHouse(at.row);
  if (at.type != GENERAL && at.type != ADVISOR) return true;
  return hand.isPosInHouse(at.row) && isInPalace(at.col, at.row);
}

std::string arrange(Hand& hand, const std::vector<Placement>& placements) {
  Hand::Pieces unused = hand.getPiece_list();
  for (const Placement& at : placements) {
    if (at.isOfSideToMove != (hand.getHandPosition() == HAND_BOTTOM)) continue;
    const auto piece = std::find_if(unused.begin(), unused.end(),
                                    [&](const Piece* p) { return p->getType() == at.type; });
    if (piece == unused.end()) return "a side has too many pieces of one kind";
    if (!isWithinBounds(hand, at)) return "a piece stands outside its palace or its half";
    hand.setPieceAtPos(at.col, at.row, *piece);
    unused.erase(piece);
  }
  for (Piece* piece : unused) hand.removePiece(piece, true);
  return hand.getKing() ? "" : "a side has no general";
}

}  // namespace

std::string setUpFromFen(OnlineBoard& board, const std::string& fen) {
  std::string ranks, side;
  std::istringstream(fen) >> ranks >> side;
  if (side != "w" && side != "b") return "the side to move must be w or b";
  const auto placements = parseRanks(ranks, side == "w");
  if (!placements) return "expected ten ranks of nine squares";

  for (Hand* hand : {&board.bottomHand(), &board.topHand()}) {
    if (std::string fault = arrange(*hand, *placements); !fault.empty()) return fault;
  }
  board.rebuildMaps();
  return board.isPlayerKingAttacked(board.topHand()) ? "the side that has moved is in check" : "";
}

std::string toFen(const OnlineBoard& board, bool isRedToMove) {
  constexpr char kLetters[] = "rcnkabp";
  std::string ranks;
  for (int row = kBoardRows - 1; row >= 0; --row) {
    int empty = 0;
    for (int col = 0; col < kBoardColumns; ++col) {
      const Piece* piece = board.getPieceAdGrid(col, row);
      if (!piece) {
        ++empty;
        continue;
      }
      if (empty > 0) ranks += static_cast<char>('0' + std::exchange(empty, 0));
      const char letter = kLetters[piece->getType()];
      ranks += piece->getColor() == RED ? static_cast<char>(std::toupper(letter)) : letter;
    }
    if (empty > 0) ranks += static_cast<char>('0' + empty);
    if (row > 0) ranks += '/';
  }
  return ranks + (isRedToMove ? " w" : " b");
}
