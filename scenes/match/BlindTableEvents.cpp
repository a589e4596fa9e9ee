/*
 * Passes the host's face-down events to the screen that is running. A move arrives as four
 * coordinates or as one packed code, and for a table both forms end in applyMove, which drops a
 * move with a square off the board. The handlers for received moves and for both layouts fall back
 * to a spectator screen when no table is found.
 */
#include "scenes/match/BlindTableEvents.h"

#include "bridge/DigitMoveCode.h"
#include "bridge/PluginHelper.h"
#include "bridge/RevealedPiece.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/platform/Log.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/watch/BlindWatchScene.h"

namespace {

BlindChessScene* blindTable() { return findMainLayer<BlindChessScene>(); }

// The opponent's move to the table, unless a square is off the board.
void applyMove(BlindChessScene& table, const char* event, const WireMove& move, int index,
               bool isSync) {
  if (!move.isOnBoard()) {
    engine::log("bridge", std::string(event) + ": square off the board in move " +
                              cuti::doubleToString(index) + "; move dropped");
    return;
  }
  table.onOtherMoves(move.fromCol, move.fromRow, move.toCol, move.toRow, index, isSync);
}

}  // namespace

void BlindTableEvents::onBlindPosReceived(int fromCol, int fromRow, int toCol, int toRow, int index,
                                          bool isSync) {
  if (BlindChessScene* table = blindTable()) {
    applyMove(*table, "onBlindPosReceived", WireMove{fromCol, fromRow, toCol, toRow}, index,
              isSync);
  }
}

void BlindTableEvents::onBlindMoveReceived(int code, int index, bool isSync) {
  const DigitMoveCode move = DigitMoveCode::decode(code);
  if (BlindChessScene* table = blindTable()) {
    applyMove(*table, "onBlindMoveReceived", move, index, isSync);
  } else if (auto* spectator = findMainLayer<BlindWatchScene>()) {
    // The event only records the mismatch; the move is forwarded either way.
    if (!isSync && spectator->getNewMoveIdx() < index) {
      PluginHelper::getInstance()->logFireBaseEvent("wrong_idx_blindwatchmove");
    }
    // A square off the board goes on too: the board drops it with a log line and reports it
    // as handled, so the queue does not wait behind it.
    spectator->onPlayerMove(move.fromCol, move.fromRow, move.toCol, move.toRow, index, isSync);
  }
}

void BlindTableEvents::onBlindMoveExist(int code, int index) {
  const DigitMoveCode move = DigitMoveCode::decode(code);
  if (BlindChessScene* table = blindTable()) {
    // Comes before the move: it hides the spinner and restarts the clocks that a timeout stopped,
    // and the move then hands the turn to the user.
    table->onMoveExist();
    applyMove(*table, "onBlindMoveExist", move, index, false);
  }
}

void BlindTableEvents::onPieceOpened(int type) {
  BlindChessScene* table = blindTable();
  if (!table) return;
  // A type that decode rejects gives no value, and the event ends here.
  if (const auto revealed = RevealedPiece::decode(type)) table->onPieceOpened(*revealed);
}

void BlindTableEvents::updateOpponentValues(const std::string& layout, int movesFirst) {
  if (BlindChessScene* table = blindTable()) {
    // Any value but 0 means that the user moves first.
    table->setIsMoveFirst(movesFirst != 0);
    table->updateOpenValues(layout);
  }
}

void BlindTableEvents::updatePlayerMaps(const std::string& first, const std::string& second,
                                        int movesFirst) {
  if (BlindChessScene* table = blindTable()) {
    table->setIsMoveFirst(movesFirst != 0);
    table->updateMaps(first, second);
  } else if (auto* spectator = findMainLayer<BlindWatchScene>()) {
    spectator->updateMaps(first, second);
  }
}

void BlindTableEvents::updateBlindUserInfo(int wins, int losses, int elo) {
  BlindChessScene* table = blindTable();
  UserModel* model = UserModel::getInstance();
  ChessUser* record = model->getBlindUser();
  record->setWin(wins);
  record->setLoose(losses);
  record->setElo(elo);
  if (!model->getAdRequested()) model->setAdRequested(true);
  // The record is written even when no table runs; a running table refreshes its panel last, after
  // the new numbers are stored.
  if (table) table->displayMyInfo();
}

void BlindTableEvents::updateOpponentMapOnly(const std::string& layout) {
  // Leaves the move order as it stands, unlike updateOpponentValues.
  if (BlindChessScene* table = blindTable()) table->updateOpenValues(layout);
}
