#include "tools/perft/Fen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "board/BlindHand.h"
#include "board/BlindHandDelegate.h"
#include "board/BlindPiece.h"
#include "board/Hand.h"
#include "board/Piece.h"
#include "board/RuleBoard.h"
#include "board/WatchBoard.h"
#include "core/FenPlacement.h"

namespace {

struct Placement {
  PIECE_TYPE type;
  bool isOfSideToMove;
  int col;
  int row;
  // What a face-down piece turns into.
  std::optional<PIECE_TYPE> hidden;
};

std::optional<PIECE_TYPE> typeOf(char letter) {
  // By type; horses and elephants go by two letters.
  constexpr std::string_view kLetters[] = {"rR", "cC", "nNhH", "kK", "aA", "bBeE", "pP"};
  for (int type = CHARIOT; type <= SOLDIER; ++type) {
    if (kLetters[type].find(letter) != std::string_view::npos) return PIECE_TYPE(type);
  }
  return std::nullopt;
}

// A face-down piece, "[xy]", from the opening bracket on; it and its identity are of one colour.
std::optional<std::pair<PIECE_TYPE, PIECE_TYPE>> faceDownAt(std::string_view text) {
  if (text.size() < 4 || text[3] != ']') return std::nullopt;
  const auto moves = typeOf(text[1]);
  const auto becomes = typeOf(text[2]);
  if (!moves || !becomes || std::isupper(text[1]) != std::isupper(text[2])) return std::nullopt;
  return std::pair(*moves, *becomes);
}

std::optional<std::vector<Placement>> parseRanks(std::string_view ranks, bool isRedToMove,
                                                 bool allowsFaceDown) {
  std::vector<Placement> placements;
  int rank = kBoardRows - 1;
  int col = 0;
  for (std::size_t at = 0; at < ranks.size(); ++at) {
    const char letter = ranks[at];
    const int row = isRedToMove ? rank : kBoardRows - 1 - rank;
    if (letter == '/' && col == kBoardColumns) {
      --rank;
      col = 0;
    } else if (letter >= '1' && letter <= '9') {
      col += letter - '0';
    } else if (const auto type = typeOf(letter); type && isOnBoard(col, rank)) {
      const bool isRed = std::isupper(letter);
      placements.push_back({*type, isRed == isRedToMove, col++, row, std::nullopt});
    } else if (const auto faceDown = allowsFaceDown ? faceDownAt(ranks.substr(at)) : std::nullopt;
               faceDown && isOnBoard(col, rank)) {
      const bool isRed = std::isupper(ranks[at + 1]);
      placements.push_back({faceDown->first, isRed == isRedToMove, col++, row, faceDown->second});
      at += 3;
    } else {
      return std::nullopt;
    }
  }
  if (rank != 0 || col != kBoardColumns) return std::nullopt;
  return placements;
}

// The move rules rely on the kinds that are confined starting where they are confined to. An
// opened advisor or elephant of the face-down game is not confined.
template <class Side>
bool isWithinBounds(const Side& hand, const Placement& at) {
  const bool isOpened = !at.hidden;
  if (Side::kHasFaceDownPieces && isOpened && (at.type == ADVISOR || at.type == ELEPHANT)) {
    return true;
  }
  if (at.type == ELEPHANT) return Side::kHasFaceDownPieces || hand.isPosInHouse(at.row);
  if (at.type != GENERAL && at.type != ADVISOR) return true;
  return hand.isPosInHouse(at.row) && isInPalace(at.col, at.row);
}

// A side holds at most the pieces of its start layout by what they are or will be. A face-down
// piece stands on a start square and moves as that square's kind, so those squares bound the
// face-down pieces of each kind; an opened piece moves as itself from wherever it started.
bool isWithinCounts(const std::vector<Placement>& placements, bool isSideToMove) {
  constexpr std::array<int, SOLDIER + 1> kMost = {2, 2, 2, 1, 2, 2, 5};
  std::array<int, SOLDIER + 1> identities{};
  std::array<int, SOLDIER + 1> faceDown{};
  for (const Placement& at : placements) {
    if (at.isOfSideToMove != isSideToMove) continue;
    ++identities[at.hidden.value_or(at.type)];
    if (at.hidden) ++faceDown[at.type];
  }
  for (int type = CHARIOT; type <= SOLDIER; ++type) {
    if (identities[type] > kMost[type] || faceDown[type] > kMost[type]) return false;
  }
  return true;
}

// The face-down side's pieces are made for their start squares; any of them can stand for any
// piece once it is given its types and filed again by them.
void retype(BlindHand& hand, BlindPiece& piece, const Placement& at) {
  hand.removePiece(&piece, false);
  piece.setType(at.type);
  piece.setOpenedType(at.hidden.value_or(at.type));
  piece.setIsOpened(!at.hidden);
  piece.setUniqueType(uniquePieceType(at.type, hand.getPieceColor()));
  hand.undoRemovePiece();
}

template <class Side>
std::string arrange(Side& hand, const std::vector<Placement>& placements) {
  using PieceT = typename Side::PieceType;
  const bool isBottom = hand.getHandPosition() == HAND_BOTTOM;
  const auto isFaceDownGeneral = [](const Placement& at) {
    return at.hidden && (at.type == GENERAL || at.hidden == GENERAL);
  };
  if (std::any_of(placements.begin(), placements.end(), isFaceDownGeneral)) {
    return "a general is never face down";
  }
  if (!isWithinCounts(placements, isBottom)) return "a side has too many pieces of one kind";
  std::vector<PieceT*> unused = hand.getPiece_list();
  for (const Placement& at : placements) {
    if (at.isOfSideToMove != isBottom) continue;
    if (!isWithinBounds(hand, at)) return "a piece stands outside its palace or its half";
    // A piece of its own kind where there is one, so that a normal side keeps its indexes.
    const auto isOfKind = [&](const PieceT* p) { return p->getType() == at.type; };
    auto piece = std::find_if(unused.begin(), unused.end(), isOfKind);
    if constexpr (Side::kHasFaceDownPieces) {
      const auto isNotGeneral = [](const PieceT* p) { return p->getType() != GENERAL; };
      if (at.type != GENERAL) {
        if (piece == unused.end()) piece = std::find_if(unused.begin(), unused.end(), isNotGeneral);
        if (piece != unused.end()) retype(hand, **piece, at);
      }
    }
    if (piece == unused.end()) return "a side has too many pieces of one kind";
    hand.setPieceAtPos(at.col, at.row, *piece);
    unused.erase(piece);
  }
  for (PieceT* piece : unused) hand.removePiece(piece, true);
  return hand.getKing() ? "" : "a side has no general";
}

std::string fenOf(const std::function<const Piece*(int, int)>& pieceAt, bool isRedToMove) {
  return fenPlacement([&](int col, int row) -> std::optional<FenPiece> {
           const Piece* piece = pieceAt(col, row);
           if (!piece) return std::nullopt;
           return FenPiece{piece->getType(), piece->getColor() == RED};
         }) +
         (isRedToMove ? " w" : " b");
}

}  // namespace

template <class Side>
std::string setUpFromFen(RuleBoardOf<Side>& board, const std::string& fen) {
  std::string ranks, side;
  std::istringstream(fen) >> ranks >> side;
  if (side != "w" && side != "b") return "the side to move must be w or b";
  const auto placements = parseRanks(ranks, side == "w", Side::kHasFaceDownPieces);
  if (!placements) return "expected ten ranks of nine squares";

  for (Side* hand : {&board.bottomHand(), &board.topHand()}) {
    if (std::string fault = arrange(*hand, *placements); !fault.empty()) return fault;
  }
  board.rebuildMaps();
  return board.isPlayerKingAttacked(board.topHand()) ? "the side that has moved is in check" : "";
}

template std::string setUpFromFen(RuleBoardOf<Hand>&, const std::string&);
template std::string setUpFromFen(RuleBoardOf<BlindHand>&, const std::string&);

std::string toFen(const RuleBoardOf<Hand>& board, bool isRedToMove) {
  return fenOf([&](int col, int row) { return board.getPieceAdGrid(col, row); }, isRedToMove);
}

std::string toFen(const WatchBoard& board, bool isRedToMove) {
  return fenOf([&](int col, int row) { return board.getPieceAdGrid(col, row); }, isRedToMove);
}
