/*
 * Carries the normal variant's moves and results to the host, and takes back the local player's
 * last move. A take-back runs at once when the piece has landed, working from the two last-move
 * marks, the remembered capture and the counters saved before the move. While the piece still
 * flies, the request is only noted, and the landing carries it out. Once the game has its result,
 * a take-back also rewrites the stored game record so that it matches the remaining moves.
 */
#include "board/OnlineBoard.h"

#include <utility>

#include "board/Piece.h"
#include "bridge/PluginHelper.h"
#include "core/UserDataController.h"
#include "engine/platform/Log.h"

namespace {

// Chariots, cannons, horses and soldiers of both sides: 4 + 4 + 4 + 10.
constexpr int kAttackersAtTheStart = 22;
// Unique types below this are red; from it upward they are green, and subtracting it gives the
// PIECE_TYPE.
constexpr int kGreenTypeOffset = 7;

constexpr OnlineBoard::Variant normalBoard() {
  OnlineBoard::Variant board;
  board.moveReceivedWhileFlyingEvent = "move_received_while_flying";
  board.nullPieceEvent = "null_piece_chessgame";
  board.premoveFiredEvent = "pre_move_fire_chess";
  board.speedChangedEvent = "update_piece_speed_chessgame";
  return board;
}

constexpr OnlineBoard::Variant kNormalBoard = normalBoard();

// Tag 35 gives column 2, row 5: the column is stored plus one. Valid only for a tag that passed
// isMoveMarkTag().
Target squareOfMoveMarkTag(int tag) { return {tag / 10 - 1, tag % 10}; }

}  // namespace

OnlineBoard::OnlineBoard() : LiveBoard(kAttackersAtTheStart) {}

std::unique_ptr<OnlineBoard> OnlineBoard::createWithSkin(int theme) {
  std::unique_ptr<OnlineBoard> board(new OnlineBoard);
  return board->initWithSkin(theme) ? std::move(board) : nullptr;
}

void OnlineBoard::moveBack() {
  engine::Sprite* fromMark = getLastMoveFromMark();
  engine::Sprite* toMark = getLastMoveToMark();
  if (!fromMark || !toMark) return;
  if (getPieceFlying() && isLocalMoveFlying()) {
    // Set before storing, because movesTheHostHolds() reads it to leave out the move still in
    // flight.
    isMoveBackPending_ = true;
    // A game with its result is stored again now: the table may replace the board before the
    // landing.
    if (isResultGiven()) storeAgain(movesTheHostHolds());
    return;
  }
  isMoveBackPending_ = false;
  PluginHelper::getInstance()->logFireBaseEvent("move_back");
  // The opponent's reply shows that the local move reached the server: it stays.
  const auto refuse = [](const char* why) {
    engine::log("board", std::string("moveBack: ") + why + "; nothing taken back");
  };
  if (isOtherMoveFlying() || hasHeldMove()) return refuse("the opponent's move is on its way");
  if (!isMoveMarkTag(fromMark->tag()) || !isMoveMarkTag(toMark->tag())) {
    return refuse("no move has been played");
  }
  const Target from = squareOfMoveMarkTag(fromMark->tag());
  const Target to = squareOfMoveMarkTag(toMark->tag());
  Piece* piece = pieceAt(to.col, to.row);
  if (!piece) return refuse("the last move's square is empty");
  if (piece->getColor() != bottomHand().getPieceColor()) {
    return refuse("the last move was the opponent's");
  }
  setMyMoveIndex(getMyMoveIndex() - 1);
  if (!moveList().empty() && getMoveMade() >= 1) {
    moveList().pop_back();
    setMoveMade(getMoveMade() - 1);
  }
  fromMark->setVisible(false);
  toMark->setVisible(false);
  // The mover leaves the target's entry to be overwritten: by null after a quiet move, or by the
  // captured piece, which restoreCaptured() enters itself.
  putInMaps(from.col, from.row, piece);
  if (lastCaughtType_ == EMPTY_SQUARE) {
    putInMaps(to.col, to.row, nullptr);
  } else {
    restoreCaptured(to.col, to.row);
  }
  // The counters the move changed go back with it.
  restoreCounters(countersBeforeLocalMove());
  bottomHand().revertPieceToPos(from.col, from.row, piece);
  finishTakeBack();
}

// Runs before the landing enters anything. The request is cleared whatever the outcome, so it
// cannot act on a later landing. With a reply held, false lets the landing go on as usual.
bool OnlineBoard::takesBackAtLanding(Hand& hand, Piece& piece, int fromCol, int fromRow) {
  if (!std::exchange(isMoveBackPending_, false)) return false;
  PluginHelper::getInstance()->logFireBaseEvent("move_back");
  if (hasHeldMove()) {
    engine::log("board", "moveBack: the opponent's move is on its way; nothing taken back");
    return false;
  }
  // Nothing of the move was entered: it leaves no capture, mark or count behind.
  endLocalFlight();
  setMyMoveIndex(getMyMoveIndex() - 1);
  if (!moveList().empty()) moveList().pop_back();
  restoreCounters(countersBeforeLocalMove());
  hand.revertPieceToPos(fromCol, fromRow, &piece);
  finishTakeBack();
  return true;
}

// A running game goes on with the local side to move and the delegate told; a finished one only
// has its record replaced.
void OnlineBoard::finishTakeBack() {
  if (!isResultGiven()) {
    checkCanMove(bottomHand());
    if (getDelegate()) getDelegate()->onPieceMovedBack();
    return;
  }
  storeAgain(getMoveList());
}

void OnlineBoard::storeAgain(const MoveList& moves) {
  if (!storedGame_) return;
  // Emptied first, because store() returns early on an empty list: taking back the only move then
  // leaves no record, and no stale line to remove a second time.
  const StoredGame stored = *std::exchange(storedGame_, std::nullopt);
  UserDataController::getInstance()->removeNewestGameRecord(stored.line);
  store(moves, stored.result, stored.opponentName);
}

void OnlineBoard::saveGameToHistory(GAME_RESULT result, const std::string& opponentName) {
  store(movesTheHostHolds(), result, opponentName);
}

// With seven moves listed and a take-back pending, six are returned. When a reply is held, it is
// the last entry and the take-back will be refused at landing, so the whole list stays.
MoveList OnlineBoard::movesTheHostHolds() const {
  MoveList moves = getMoveList();
  if (isMoveBackPending_ && !hasHeldMove() && !moves.empty()) moves.pop_back();
  return moves;
}

void OnlineBoard::store(const MoveList& moves, GAME_RESULT result,
                        const std::string& opponentName) {
  if (moves.empty()) return;
  storedGame_ = StoredGame{result, opponentName,
                           UserDataController::getInstance()->saveGameHistory(
                               moves, result, opponentName, getMyColor())};
}

void OnlineBoard::sendMove(int fromCol, int fromRow, int toCol, int toRow) {
  PluginHelper& host = *PluginHelper::getInstance();
  const BoardDelegate* scene = getDelegate();
  // Lite mode wins when both flags are set, and without a delegate the full message is used.
  // askForMove() chooses in the same order, so the question matches the form the moves are sent
  // in.
  if (scene && scene->liteMoveMode) {
    host.writeLiteMove(fromCol, fromRow, toCol, toRow, getMyMoveIndex());
  } else if (scene && scene->shortMoveMode) {
    host.writeShortMove(fromCol, fromRow, toCol, toRow, getMyMoveIndex(),
                        getDelegate()->getOtherTime());
  } else {
    host.sendMoveMsg(fromCol, fromRow, toCol, toRow, getMyMoveIndex());
  }
}

void OnlineBoard::reportResult(int result) { PluginHelper::getInstance()->gameFinish(result); }

void OnlineBoard::askForMove(int index) {
  PluginHelper& host = *PluginHelper::getInstance();
  const BoardDelegate* scene = getDelegate();
  if (scene && scene->liteMoveMode) {
    host.checkLiteMoveExist(index);
  } else if (scene && scene->shortMoveMode) {
    host.checkShortMoveExist(index);
  } else {
    host.checkMoveExist(index);
  }
}

const OnlineBoard::Variant& OnlineBoard::variant() const { return kNormalBoard; }

bool OnlineBoard::takeCaptured(Hand& mover, int toCol, int toRow) {
  const Piece* captured = pieceAt(toCol, toRow);
  // Noted before the base class removes the piece. A quiet move records EMPTY_SQUARE, so a
  // take-back cannot revive an older capture; the index is left alone then, as it is read only
  // after a capture.
  lastCaughtType_ = captured ? captured->getUniqueType() : EMPTY_SQUARE;
  if (captured) lastCaughtIndex_ = captured->getIndex();
  return LiveBoard::takeCaptured(mover, toCol, toRow);
}

// The piece that the taken-back move captured stands again, as the top side's pieces do.
void OnlineBoard::restoreCaptured(int col, int row) {
  const bool isRed = lastCaughtType_ < kGreenTypeOffset;
  // Unique type 9 is not below 7, so it is green with PIECE_TYPE 2; unique type 3 is red and keeps
  // 3.
  const auto type =
      static_cast<PIECE_TYPE>(isRed ? lastCaughtType_ : lastCaughtType_ - kGreenTypeOffset);
  auto made = Piece::createWithInfo(type, isRed ? RED : GREEN, getSkin());
  Piece* piece = made.get();
  piece->setX(col);
  piece->setY(row);
  piece->setUniqueType(lastCaughtType_);
  piece->setIndex(lastCaughtIndex_);
  // The piece is made in its rules colour; when the local player is drawn green, both sides are
  // shown in swapped colours.
  if (getMyColor() == GREEN) piece->swapColor(getSkin(), isRed ? GREEN : RED);
  // The top side owns the piece from here on; the raw pointer taken earlier stays usable because
  // that side keeps it.
  topHand().addPiece(std::move(made));
  topHand().setPiecePosition(piece, getBoardHeight());
  piece->disable();
  getSprite()->attach(piece->getButton(), Hand::kRestingZOrder);
  putInMaps(col, row, piece);
  lastCaughtType_ = EMPTY_SQUARE;
}
