/*
 * Referees a game by asking a real board for its rules: legalMoves() is the base on which the
 * legality test, the forged moves and the end of the game rest. play() is the one step that
 * advances the game; it lands the move, updates the counters and then looks for a result. The
 * other methods answer about the present position, so they must be asked before the ply in
 * question is played.
 */
#include "tests/scenes/match/ServerGame.h"

#include <algorithm>

#include "board/BlindBoard.h"
#include "board/OnlineBoard.h"
#include "board/Piece.h"

namespace {

constexpr int kQuietPliesThatDraw = 100;

// Tested with `if constexpr`, so the calls for hidden pieces are not compiled for OnlineBoard.
template <class Board>
constexpr bool kIsFaceDown = std::is_same_v<Board, BlindBoard>;

// What the material draw counts: on a normal board the chariots, cannons, horses and soldiers;
// on a face-down board every piece but the generals.
template <class Board>
bool countsForMaterial(UNIQUE_PIECE_TYPE type) {
  if (type == EMPTY_SQUARE) return false;
  const int kind = type % 7;
  if constexpr (kIsFaceDown<Board>) {
    return kind != GENERAL;
  } else {
    return kind == CHARIOT || kind == CANNON || kind == HORSE || kind == SOLDIER;
  }
}

bool isSameMove(const WireMove& a, const WireMove& b) {
  return a.fromCol == b.fromCol && a.fromRow == b.fromRow && a.toCol == b.toCol &&
         a.toRow == b.toRow;
}

}  // namespace

// The attackers start at the full count for both sides: 2 x (2 chariots + 2 cannons + 2 horses + 5
// soldiers) = 22, or 2 x 15 pieces without the general = 30 face down.
template <class Board>
ServerGame<Board>::ServerGame(bool userMovesFirst, const std::string& userLayout,
                              const std::string& opponentLayout)
    : userMovesFirst_(userMovesFirst),
      board_(Board::createWithSkin(1)),
      attackers_(kIsFaceDown<Board> ? 30 : 22) {
  board_->addAllPlayerHands();
  if constexpr (kIsFaceDown<Board>) {
    board_->updateMyOpenValues(userLayout, userMovesFirst);
    board_->updateGreenOpenValues(opponentLayout, userMovesFirst);
  }
}

template <class Board>
ServerGame<Board>::~ServerGame() = default;

// Hands out a mutable side even from a const method, as unique_ptr does not pass its constness on;
// the legality queries need that for their trials.
template <class Board>
auto ServerGame<Board>::sideOf(bool user) const -> Side& {
  return user ? board_->bottomHand() : board_->topHand();
}

template <class Board>
std::vector<WireMove> ServerGame<Board>::legalMoves(bool user) const {
  Side& side = sideOf(user);
  // A trial that captures reorders the other side's list only, and is taken back.
  const std::vector<PieceT*> pieces(side.pieces().begin(), side.pieces().end());
  std::vector<WireMove> legal;
  for (PieceT* piece : pieces) {
    const TargetList targets =
        board_->sortAvailableMoves(side, *piece, board_->getPieceAvailableMoves(side, *piece));
    for (const Target to : targets) {
      legal.push_back({piece->getX(), piece->getY(), to.col, to.row});
    }
  }
  return legal;
}

// An empty starting square needs no test of its own: no piece lists a move from it.
template <class Board>
bool ServerGame<Board>::isLegal(const WireMove& move, bool user) const {
  if (!move.isOnBoard()) return false;
  const std::vector<WireMove> legal = legalMoves(user);
  return std::any_of(legal.begin(), legal.end(),
                     [&](const WireMove& each) { return isSameMove(each, move); });
}

template <class Board>
bool ServerGame<Board>::givesCheck(const WireMove& move) const {
  PieceT* piece = board_->getPieceAdGrid(move.fromCol, move.fromRow);
  return piece &&
         board_->checkOtherKingBeforeMove(board_->topHand(), *piece, move.toCol, move.toRow);
}

template <class Board>
std::optional<WireMove> ServerGame<Board>::forgedMove(unsigned pick) const {
  std::vector<WireMove> forged;
  // Safe to walk while isLegal() runs trials: they move this side's pieces, and a capture reorders
  // only the other side's list.
  for (const PieceT* piece : board_->topHand().pieces()) {
    for (int col = 0; col < kBoardColumns; ++col) {
      for (int row = 0; row < kBoardRows; ++row) {
        const PieceT* held = board_->getPieceAdGrid(col, row);
        // Also skips the square the piece stands on, so a forged move always goes somewhere.
        if (held && held->getColor() == GREEN) continue;
        const WireMove move{piece->getX(), piece->getY(), col, row};
        if (!isLegal(move, /*user=*/false)) forged.push_back(move);
      }
    }
  }
  if (forged.empty()) return std::nullopt;
  return forged[pick % forged.size()];
}

template <class Board>
WireMove ServerGame<Board>::moveFromEmptySquare(unsigned pick) const {
  std::vector<Target> empty;
  for (int col = 0; col < kBoardColumns; ++col) {
    for (int row = 0; row < kBoardRows; ++row) {
      if (!board_->getPieceAdGrid(col, row)) empty.push_back({col, row});
    }
  }
  // Never a division by zero: 32 pieces cannot fill the 90 points of the board.
  const Target from = empty[pick % empty.size()];
  return {from.col, from.row, from.col, from.row == 0 ? 1 : from.row - 1};
}

// Expects a legal move of the side to move; it does not test that itself. The mover, the check and
// the captured type are read first, because landing the piece changes the board and adding to
// moves_ passes the turn.
template <class Board>
void ServerGame<Board>::play(const WireMove& move) {
  const bool user = isUsersTurn();
  Side& side = sideOf(user);
  PieceT* piece = board_->getPieceAdGrid(move.fromCol, move.fromRow);
  const bool checks = !user && givesCheck(move);
  const UNIQUE_PIECE_TYPE taken = board_->getPieceTypeAtGrid(move.toCol, move.toRow);
  board_->makeLandedTrial(side, *piece, move.toCol, move.toRow);
  // Position takes the row first, unlike WireMove and Target.
  moves_.push_back({Position{move.fromRow, move.fromCol}, Position{move.toRow, move.toCol}});
  played_.push_back(move);
  // The user's plies leave the count alone, so it spans the opponent's successive moves; one
  // without check sets it to 0.
  if (!user) opponentChecks_ = checks ? opponentChecks_ + 1 : 0;
  if (countsForMaterial<Board>(taken)) --attackers_;
  quietPlies_ = taken == EMPTY_SQUARE ? quietPlies_ + 1 : 0;
  // The first result stands; later plies still update the counters above.
  if (decided_) return;
  // Comes first, so a capture of the last attacker is a draw even if it leaves the other side
  // without a move.
  if (attackers_ <= 0) {
    decided_ = 0;
  } else if (legalMoves(!user).empty()) {
    decided_ = user ? 1 : -1;
  } else if (quietPlies_ >= kQuietPliesThatDraw) {
    decided_ = 0;
  }
}

// Writes an empty square as a dot and ends each row with a slash. A closed piece also shows its
// hidden type: type 3 that opens as 5 reads "3?5", so boards that look alike but hide different
// pieces differ.
template <class Board>
std::string ServerGame<Board>::positionOf(const Board& board) {
  std::string text;
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardColumns; ++col) {
      const UNIQUE_PIECE_TYPE type = board.getPieceTypeAtGrid(col, row);
      text += type == EMPTY_SQUARE ? "." : std::to_string(type);
      if constexpr (kIsFaceDown<Board>) {
        if (const auto* piece = board.getPieceAdGrid(col, row)) {
          text += piece->getIsOpened() ? "" : "?" + std::to_string(piece->getOpenedType());
        }
      }
      text += col + 1 < kBoardColumns ? " " : "/";
    }
  }
  return text;
}

template class ServerGame<OnlineBoard>;
template class ServerGame<BlindBoard>;
