/*
 * Supplies what the normal online table adds to LiveTable: its variant record, the host calls
 * behind the shared hooks, the packed move form and the take-back of a refused write. createScene
 * gives the table its room and clocks before it loads the screen. Packed moves pass
 * acceptsOpponentMove before they touch the board or a clock. A refused write goes from
 * onWriteMoveFail to the board's moveBack, and onPieceMovedBack gives the turn back to the user.
 */
#include "scenes/match/OnlineScene.h"

#include <optional>

#include "bridge/PluginHelper.h"
#include "bridge/ShortMoveCode.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/platform/Log.h"

namespace {

constexpr TableScene::Variant normalTable() {
  TableScene::Variant table;
  table.notEnoughCoinEvent = "chess_notenough_coin";
  table.startPrivateGameEvent = "start_private_game";
  table.writeSlowEvent = "writeslow_chess";
  table.moveIndexTooBigEvent = "chess_move_index_toobig";
  table.abortLeaveEvent = "chess_abort_leave";
  table.autoStartMatchEvent = "auto_start_match_chess";
  table.privateGameFinishEvent = "private_game_finish";
  table.showVideoEvent = "chess_show_video";
  table.getViewersEvent = "get_chess_viewers";
  table.hideNameEvent = "hide_name_chess";
  table.showNameEvent = "show_name_chess";
  table.noMoveEvent = "no_move_chess_timeout";
  table.leaveYesEvent = "SURRENDER_AND_MENU";
  table.smallHomeEvent = nullptr;
  table.gameMode = MODE_CHESS;
  table.rebuildTimers = TableScene::kRebuildTimers;
  table.popUpZOrder = 0;
  table.takesMoveMode = true;
  table.ignoresRoomReadyOnceFinished = false;
  table.hidesNextTableForRoomNumber = true;
  table.clearsPresenceAtStart = true;
  table.raisesOtherStartMark = true;
  table.wrapsMyCountryNameOnTablets = false;
  table.drawsChatOnTop = false;
  table.raisesOpponentEmoji = false;
  table.eyeCoverWidths = 0;
  return table;
}

// Must outlive every table, because variant() hands out a reference to it.
constexpr TableScene::Variant kNormalTable = normalTable();

}  // namespace

engine::Scene* OnlineScene::createScene(const std::string& targetRoom, bool isPrivate,
                                        bool isAcceptChallenge, bool isJoinChallengeRoom) {
  auto* table = finishCreate(new OnlineScene);
  if (table) table->openFor(targetRoom, isPrivate, isAcceptChallenge, isJoinChallengeRoom);
  engine::Scene* scene = createScreenScene(table);
  if (table) table->loadLayer();
  return scene;
}

// A move refused by the index check leaves the board and the clocks as they are here. The time is
// judged apart from the move: with a total of 300 seconds, a packed 400 is logged and dropped, yet
// the move is still played. Without a time control, any value passes.
void OnlineScene::onOtherMoves(int code, int index, bool isReplay) {
  if (!acceptsOpponentMove(index, isReplay)) return;
  const ShortMoveCode move = ShortMoveCode::decode(code);
  // The opponent counts the user's clock: it may lower it, never raise it above the time control.
  const auto clocks = TimeControl::ofTable(getIsPrivate()).startingClocks();
  const bool isTimeUsable = !clocks || move.seconds <= clocks->total;
  if (!isTimeUsable) engine::log("table", "packed move: time above the time control; ignored");
  const std::optional<float> myTime =
      isTimeUsable ? std::optional<float>(move.seconds) : std::nullopt;
  if (isReplay) {
    const bool mine = isOwnPly(index);
    board_->syncMove(move.fromCol, move.fromRow, move.toCol, move.toRow, mine);
    if (!myTime) return;
    // A packed move carries the clock of the side that did not make it: the opponent's ply holds
    // the user's time, and the user's own ply holds the opponent's.
    if (!mine) {
      lowerMyTotalTime(*myTime);
    } else {
      clocks_.otherTotalTime = *myTime;
      otherTotalLabel_->setText(cuti::timeToString(clocks_.otherTotalTime));
    }
    return;
  }
  playOpponentMove(move.fromCol, move.fromRow, move.toCol, move.toRow,
                   {index, /*isPacked=*/true, myTime});
}

void OnlineScene::onWriteMoveFail() {
  if (!board_) return;
  // The host refused the user's oldest write that no reply follows: a write the opponent answered
  // was stored, even when its acknowledgement never comes (as after the game's result).
  forgetRepliedWrites();
  const int ply = answerOldestWrite();
  // moveBack() takes no ply, so it is called only when the refused ply is the last one on the
  // board.
  if (ply != board_->getLastPly()) {
    engine::log("table", "onWriteMoveFail: ply " + cuti::doubleToString(ply) +
                             " is not the last; nothing taken back");
    return;
  }
  board_->moveBack();
}

void OnlineScene::onPieceMovedBack() {
  // The host never stored the move: the turn is the user's, whatever an acknowledgement that reads
  // alike (a repeated one) was taken for.
  clocks_.isLeftThinking = true;
  reConnect();
}

// The clock runs in seconds and the result is in minutes: 90 gives 1.5.
float OnlineScene::getOtherTime() { return clocks_.otherTotalTime / 60; }

const TableScene::Variant& OnlineScene::variant() const { return kNormalTable; }

void OnlineScene::requestSeat() {
  const int timeMode = userModel_->getTimeMode();
  if (isJoinChallengeRoom_) {
    pluginHelper_->logFireBaseEvent("join_challenge_chess_room");
    pluginHelper_->joinChallengeRoom(targetRoom_);
  } else if (isAcceptChallenge_) {
    pluginHelper_->acceptChallenge(userModel_->getChallengerID(),
                                   userModel_->getChallengGameType());
    showWaiting();
  } else if (getIsPrivate()) {
    // A target of up to two characters counts as no room to join: the table then acts as the
    // creator's own and goes straight to onRoomCreated().
    if (targetRoom_.size() > 2) {
      pluginHelper_->joinRoomFromFollowing(targetRoom_, "joinPlayer", 0, timeMode);
    } else {
      onRoomCreated();
    }
  } else if (targetRoom_.size() >= 4) {
    pluginHelper_->joinRoomFromFollowing(targetRoom_, userModel_->getTargetPosition(), 0, timeMode);
  } else {
    // The last game is looked up once, in place of the first search. The flag is cleared only in
    // this branch, so entering through a challenge, a private room or a named room leaves the
    // lookup for later.
    if (userModel_->getIsFirstOpen()) {
      pluginHelper_->checkLastGame(0, timeMode);
    } else {
      searchAgain();
    }
    userModel_->setIsFirstOpen(false);
  }
}

void OnlineScene::searchAgain() {
  searchByTimeMode(&PluginHelper::scanTimeRooms, &PluginHelper::scanAllRooms);
}

void OnlineScene::leaveRoomOnHost() { pluginHelper_->leaveRoom(); }

void OnlineScene::surrenderOnHost() { pluginHelper_->onSurrender(); }

void OnlineScene::sendStart() { pluginHelper_->userStart(); }

ChessUser* OnlineScene::ownRecord() const { return userModel_->getUser(); }
