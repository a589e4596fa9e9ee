#include "scenes/match/TableEvents.h"

#include "bridge/PluginHelper.h"
#include "core/MainLayer.h"
#include "core/SpriteDownloader.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"

namespace {

OnlineScene* onlineTable() { return findMainLayer<OnlineScene>(); }

}  // namespace

// Seating and results

void TableEvents::onRoomCreated() {
  if (OnlineScene* table = onlineTable()) table->onRoomCreated();
}

void TableEvents::onRoomReady(const RoomReady& room) {
  OnlineScene* table = onlineTable();
  if (!table) return;
  table->setIsMoveFirst(room.movesFirst);
  table->setMyUserName(room.myName);
  table->setOtherUserName(room.otherName);
  // The series check compares the new id with the one the table still holds.
  table->resetMatchSeriesIfOpponentChanged(room.otherUid);
  table->setOtherUid(room.otherUid);
  ChessUser* opponent = table->getOpponentUser();
  opponent->setElo(room.elo);
  opponent->setWin(room.wins);
  opponent->setLoose(room.losses);
  opponent->setName(room.otherName);
  opponent->setPhotoUrl(room.photoUrl);
  table->updateUserNames(room.photoUrl);
  table->onRoomReady(room.flag, static_cast<MOVE_MODE>(room.moveMode));
}

void TableEvents::onUserStart(bool isMe, bool bothStarted, bool movesFirst) {
  if (OnlineScene* table = onlineTable()) {
    table->setIsMoveFirst(movesFirst);
    table->onUserStart(isMe, bothStarted);
  }
}

void TableEvents::onOpponentLeaveRoom() {
  if (OnlineScene* table = onlineTable()) table->onOpponentLeaveRoom();
}

void TableEvents::onRoomDeleted() {
  if (OnlineScene* table = onlineTable()) table->roomDeleted();
}

void TableEvents::onLeaveRoomComplete() {
  if (OnlineScene* table = onlineTable()) table->leaveRoomFinished();
}

void TableEvents::onUserWin(int result) {
  OnlineScene* table = onlineTable();
  OnlineBoard* board = table ? table->getBoard() : nullptr;
  if (!board) return;
  if (result == 1) {
    board->onIWin(true);
  } else if (result == 0) {
    board->drawUI();
  } else {
    board->onOtherWin();
  }
}

void TableEvents::onNoMove() {
  OnlineScene* table = onlineTable();
  if (!table) return;
  PluginHelper::getInstance()->logFireBaseEvent("no_move_chess_timeout");
  if (OnlineBoard* board = table->getBoard()) board->onIWin(false);
}

void TableEvents::showElo(int myElo, int myWins, int myLosses, int otherElo, int otherWins,
                          int otherLosses) {
  if (OnlineScene* table = onlineTable()) {
    table->showElo(myElo, myWins, myLosses, otherElo, otherWins, otherLosses);
  }
}

void TableEvents::onDrawRequest() {
  if (OnlineScene* table = onlineTable()) table->showDrawRequest();
}

void TableEvents::onDrawRefuse() {
  if (OnlineScene* table = onlineTable()) table->showDrawRefuse();
}

void TableEvents::onUserWaveBack(const std::string& text) {
  if (OnlineScene* table = onlineTable()) table->onUserWaveBack(text);
}

void TableEvents::updateScore(float mine, float opponent) {
  if (OnlineScene* table = onlineTable()) table->addScore(mine, opponent);
}

// Moves and clocks

void TableEvents::onShortMoveReceived(int code, int index, bool isSync) {
  if (OnlineScene* table = onlineTable()) table->onOtherMoves(code, index, isSync);
}

void TableEvents::onMoveReceived(int fromCol, int fromRow, int toCol, int toRow, int index,
                                 bool isSync) {
  if (OnlineScene* table = onlineTable()) {
    table->onOtherMoves(fromCol, fromRow, toCol, toRow, index, isSync);
  }
}

void TableEvents::onShortMoveExist(int code, int index) {
  if (OnlineScene* table = onlineTable()) {
    table->onMoveExist();
    table->onOtherMoves(code, index, false);
  }
}

void TableEvents::onMoveExist(int fromCol, int fromRow, int toCol, int toRow, int index) {
  if (OnlineScene* table = onlineTable()) {
    table->onMoveExist();
    table->onOtherMoves(fromCol, fromRow, toCol, toRow, index, false);
  }
}

void TableEvents::syncLastMoveIdx(int lastIndex) {
  if (OnlineScene* table = onlineTable()) table->syncLastMoveIdx(lastIndex);
}

void TableEvents::onTimeSynced(float seconds) {
  if (OnlineScene* table = onlineTable()) table->syncTime(seconds);
}

void TableEvents::onWriteMoveComplete() {
  if (OnlineScene* table = onlineTable()) table->onMyMoveWritten();
}

void TableEvents::onWriteMoveFail() {
  if (OnlineScene* table = onlineTable()) table->onWriteMoveFail();
}

void TableEvents::onSlowConnection() {
  if (OnlineScene* table = onlineTable()) table->slowConnection(0);
}

void TableEvents::onReconnect() {
  if (OnlineScene* table = onlineTable()) table->reConnect();
}

// Chat, spectators and countries

void TableEvents::onOtherChat(const std::string& text) {
  if (OnlineScene* table = onlineTable()) table->showChatMsg(text);
}

void TableEvents::onAudienceChat(const std::string& name, const std::string& text) {
  if (OnlineScene* table = onlineTable()) table->showAudienceChatMsg(name, text);
}

void TableEvents::addAnAudience(const std::string& uid, const std::string& name) {
  if (OnlineScene* table = onlineTable()) table->AddAnAudience(uid, name);
}

void TableEvents::updateAudienceNumber(int count) {
  UserModel::getInstance()->setAudienceCount(count);
  if (OnlineScene* table = onlineTable()) table->updateAudienceCount(count);
}

void TableEvents::syncUserCountry(const std::string& uid, const std::string& code) {
  if (OnlineScene* table = onlineTable()) table->updateUserCountry(uid, code);
}

// The account, and the screens the host opens

void TableEvents::updateUserAccount(const std::string& uid, const std::string& name,
                                    const std::string& photoUrl, int wins, int losses, int elo) {
  UserModel* model = UserModel::getInstance();
  model->setUserID(uid);
  model->setSocialLogin(true);
  ChessUser* user = model->getUser();
  user->setName(name);
  user->setWin(wins);
  user->setLoose(losses);
  user->setElo(elo);
  model->commitSetting();
  PluginHelper::getInstance()->writeCountryCode(model->getCountryCode());
  if (photoUrl.size() > 3) {
    model->setAvaDownloading(true);
    SpriteDownloader::getInstance()->setDelegate(model);
    SpriteDownloader::getInstance()->loadImage(photoUrl + "?height=200&width=200");
  }
  if (OnlineScene* table = onlineTable()) {
    table->getMyUser()->setName(name);
    table->setMyUserName(name);
    table->updateUserNames();
  }
}

void TableEvents::onChallengeRoomIdReceived(const std::string& roomId, int gameType) {
  UserModel* model = UserModel::getInstance();
  model->setIsChallengeMatch(true);
  model->setTimeMode(TIME_15_MIN);
  if (gameType == 1) {
    model->setGameMode(MODE_BLIND_CHESS);
    engine::scenes().replace(BlindChessScene::createScene(roomId, false, false, true));
  } else {
    model->setGameMode(MODE_CHESS);
    engine::scenes().replace(OnlineScene::createScene(roomId, false, false, true));
  }
}

void TableEvents::openMenuScene() { engine::scenes().replace(MenuScene::createScene()); }

void TableEvents::readyToExit() { engine::director().endApplication(); }
