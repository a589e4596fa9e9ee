/*
 * Replays a recorded game on two boards kept in step, one for each player. The parity of the ply
 * picks the mover, whose board has to accept the move before the other one receives it, and frames
 * are run until neither board has a piece in flight. The first refusal ends the game with its ply
 * and reason; otherwise the outcome holds the final position.
 */
#include "tools/replay/GameReplay.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <sstream>

#include "board/OnlineBoard.h"
#include "board/Piece.h"
#include "engine/Engine.h"
#include "tools/perft/Fen.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// The longest flight crosses the board in half a second.
constexpr int kMostFramesForALanding = 120;

struct Square {
  int col;
  int row;
};

std::optional<std::pair<Square, Square>> parseMove(const std::string& move) {
  const auto isFile = [](char c) { return c >= 'a' && c <= 'i'; };
  const auto isRank = [](char c) { return c >= '0' && c <= '9'; };
  if (move.size() != 4 || !isFile(move[0]) || !isRank(move[1]) || !isFile(move[2]) ||
      !isRank(move[3]))
    return std::nullopt;
  return std::pair{Square{move[0] - 'a', move[1] - '0'}, Square{move[2] - 'a', move[3] - '0'}};
}

// One player's device: its board shows its own side at the bottom, the rows turned for black.
struct Device {
  std::unique_ptr<OnlineBoard> board;
  bool isBlack = false;

  // Only the row is turned: with ten rows, red's rank 7 is row 2 on black's board, while the file
  // keeps its column.
  Square toLocal(Square square) const {
    return {square.col, isBlack ? kBoardRows - 1 - square.row : square.row};
  }
};

Device makeDevice(bool isBlack) {
  Device device{OnlineBoard::createWithSkin(1), isBlack};
  device.board->addAllPlayerHands();
  engine::scenes().running()->attach(device.board->getSprite());
  return device;
}

// Why the board refused a move it was given: a game with its result takes no more, and then the
// limits answer in this order.
std::string refusalOf(OnlineBoard& board, Piece& piece, Square to) {
  if (board.isResultGiven()) return "the game has its result";
  Hand& hand = board.bottomHand();
  // The check rule is asked only from an attack of 9 upwards; a refusal that neither test explains
  // is put down to the chase limit.
  if (hand.getAttack() >= 9 && board.checkOtherKingBeforeMove(hand, piece, to.col, to.row))
    return "check limit";
  return "chase limit";
}

// Chooses the move on the mover's board as its player would; "" when the board sent it.
std::string choose(Device& mover, Square from, Square to) {
  OnlineBoard& board = *mover.board;
  Piece* piece = board.getPieceAdGrid(from.col, from.row);
  // Both devices hold their own side as RED, so this test is also right when black is the mover.
  if (!piece || piece->getColor() != RED) return "no piece of the side to move there";
  if (!board.bottomHand().onPieceSelected(piece)) return "the piece may not move now";
  const auto& targets = board.getAvailableMoves().at(piece);
  const bool isOffered = std::any_of(targets.begin(), targets.end(), [&](Target target) {
    return target.col == to.col && target.row == to.row;
  });
  if (!isOffered) return "not a legal move";
  board.posSelected(to.col, to.row, piece, &board.bottomHand());
  // A piece in flight is the sign that the board took the move. Without one, the reason is worked
  // out from the board as it stands.
  return board.getPieceFlying() ? "" : refusalOf(board, *piece, to);
}

bool landAll(const Device& a, const Device& b) {
  // Looks before running a frame, so nothing is run when nothing flies. The wait ends after 120
  // frames of 1/60 s, which is two seconds.
  for (int frame = 0; frame < kMostFramesForALanding; ++frame) {
    if (!a.board->getPieceFlying() && !b.board->getPieceFlying()) return true;
    engine::runFrame(kFrameSeconds);
  }
  return false;
}

}  // namespace

std::string GameReplay::Outcome::line() const {
  if (refusedPly == 0) return fen;
  return "ply " + std::to_string(refusedPly) + ": " + reason;
}

std::vector<GameReplay::Moves> GameReplay::readGames(std::istream& records) {
  std::vector<Moves> games;
  for (std::string line; std::getline(records, line);) {
    // Lines that do not open with "1. " are passed over. In a game's line, words that are not
    // moves fail parseMove() and are dropped, so "1. h2e2 h9g7" gives two moves.
    if (line.rfind("1. ", 0) != 0) continue;
    Moves& moves = games.emplace_back();
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      if (parseMove(word)) moves.push_back(word);
    }
  }
  return games;
}

GameReplay::Outcome GameReplay::play(const Moves& moves) {
  Device red = makeDevice(false);
  Device black = makeDevice(true);
  red.board->unlockBoard();
  Outcome outcome;
  int ply = 0;
  for (const std::string& move : moves) {
    ++ply;
    // The result is used without a test, so the moves must be in the form that readGames() keeps.
    const auto squares = parseMove(move);
    Device& mover = ply % 2 == 1 ? red : black;
    Device& receiver = ply % 2 == 1 ? black : red;
    const Square from = mover.toLocal(squares->first);
    const Square to = mover.toLocal(squares->second);
    std::string refusal = choose(mover, from, to);
    if (refusal.empty()) {
      receiver.board->onOtherMoves(from.col, from.row, to.col, to.row);
      if (!landAll(red, black)) refusal = "a flight did not land";
    }
    if (!refusal.empty()) {
      outcome = {toFen(*red.board, ply % 2 == 1), ply, refusal};
      break;
    }
  }
  // After an even number of plies, zero included, red is to move.
  if (outcome.refusedPly == 0) outcome.fen = toFen(*red.board, moves.size() % 2 == 0);
  for (const Device* device : {&red, &black}) device->board->getSprite()->detach();
  return outcome;
}
