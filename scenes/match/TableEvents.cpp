/*
 * Passes each host event on to whichever screen is running and keeps no state of its own. Handlers
 * reach a table in one of three ways: onTable gives the action the concrete table type,
 * runningTable goes through the shared base class, and onlineTable leaves the blind variant out.
 * When the event carries account data or opens a screen, UserModel is written first and the scene
 * is created or refreshed after it. Handlers that seat a player or start a game store the reported
 * values in the table before calling its own handler.
 */
#include "scenes/match/TableEvents.h"

#include "bridge/PluginHelper.h"
#include "core/MainLayer.h"
#include "core/SpriteDownloader.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/PrivateRoomScene.h"
#include "scenes/lobby/ThemeLoadingScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/watch/SpectatorScene.h"
#include "scenes/watch/WatchScene.h"

namespace {

// Finds the normal table alone. A running BlindChessScene gives null here, so a handler built on
// this lookup ignores the blind variant.
OnlineScene* onlineTable() { return findMainLayer<OnlineScene>(); }

// The running table of either variant, for what the two tables share or declare as a hook.
TableScene* runningTable() { return findMainLayer<TableScene>(); }

// Runs the action on the running game table, the normal one tested first; true when one ran.
template <class Action>
bool onTable(Action&& action) {
  // The action is a generic lambda compiled once for each table class. A method it calls must
  // therefore exist under the same name in both classes, but need not be declared in TableScene.
  if (OnlineScene* table = onlineTable()) {
    action(*table);
    return true;
  }
  if (BlindChessScene* table = findMainLayer<BlindChessScene>()) {
    action(*table);
    return true;
  }
  return false;
}

// The steps of a room-ready report that come before the table's own.
template <class Table>
void seatFromReport(Table& table, const TableEvents::RoomReady& room) {
  // Side and names are stored before the table's own onRoomReady runs, so that handler can read
  // them.
  table.setIsMoveFirst(room.movesFirst);
  table.setMyUserName(room.myName);
  table.setOtherUserName(room.otherName);
  // The series check compares the new id with the one the table still holds.
  table.resetMatchSeriesIfOpponentChanged(room.otherUid);
  table.setOtherUid(room.otherUid);
  // The record is filled in place before updateUserNames is called, because the posted refresh
  // reads the opponent's rating from it.
  ChessUser* opponent = table.getOpponentUser();
  opponent->setElo(room.elo);
  opponent->setWin(room.wins);
  opponent->setLoose(room.losses);
  opponent->setName(room.otherName);
  opponent->setPhotoUrl(room.photoUrl);
  table.updateUserNames(room.photoUrl);
}

}  // namespace

// Seating and results

void TableEvents::onRoomCreated() {
  // With no table running, the report goes to the private room screen, if that is the one showing.
  // A true result from onTable means a table has taken the event, so the room screen is not asked.
  if (onTable([&](auto& table) { table.onRoomCreated(); })) return;
  if (auto* rooms = findMainLayer<PrivateRoomScene>()) rooms->onRoomCreated();
}

// The whole report travels in one struct, so seating and the table's own step work on the same
// values. Swapping the two calls would let onRoomReady run with the previous opponent's id, names
// and record.
void TableEvents::onRoomReady(const RoomReady& room) {
  onTable([&](auto& table) {
    seatFromReport(table, room);
    table.onRoomReady(room.flag, static_cast<MOVE_MODE>(room.moveMode));
  });
}

void TableEvents::onUserStart(bool isMe, bool bothStarted, bool movesFirst) {
  onTable([&](auto& table) {
    // The side is written first, so that onUserStart already sees who moves first if this start
    // begins the game.
    table.setIsMoveFirst(movesFirst);
    table.onUserStart(isMe, bothStarted);
  });
}

void TableEvents::onOpponentLeaveRoom() {
  onTable([&](auto& table) { table.onOpponentLeaveRoom(); });
}

void TableEvents::onRoomDeleted() {
  onTable([&](auto& table) { table.roomDeleted(); });
}

void TableEvents::onLeaveRoomComplete() {
  onTable([&](auto& table) { table.leaveRoomFinished(); });
}

void TableEvents::onUserWin(int result) {
  onTable([&](auto& table) { table.onUserWin(result); });
}

void TableEvents::onNoMove() {
  onTable([&](auto& table) { table.onNoMove(); });
}

void TableEvents::showElo(int myElo, int myWins, int myLosses, int otherElo, int otherWins,
                          int otherLosses) {
  // showElo can be called through the base class, so one lookup covers both variants and onTable
  // is not needed.
  if (TableScene* table = runningTable()) {
    table->showElo(myElo, myWins, myLosses, otherElo, otherWins, otherLosses);
  }
}

void TableEvents::onDrawRequest() {
  onTable([&](auto& table) { table.showDrawRequest(); });
}

void TableEvents::onDrawRefuse() {
  onTable([&](auto& table) { table.showDrawRefuse(); });
}

void TableEvents::onUserWaveBack(const std::string& text) {
  if (TableScene* table = runningTable()) table->onUserWaveBack(text);
}

void TableEvents::updateScore(float mine, float opponent) {
  // The spectator screen is asked before the table here, the reverse of the chat and country
  // handlers below. On a table the two numbers replace the running totals, they are not added to
  // them: after 2 and 1, a report of 3 and 1 shows 3 and 1.
  if (SpectatorScene* spectator = findMainLayer<SpectatorScene>()) {
    spectator->addScore(mine, opponent);
  } else if (TableScene* table = runningTable()) {
    table->addScore(mine, opponent);
  }
}

// Moves and clocks

void TableEvents::onShortMoveReceived(int code, int index, bool isSync) {
  if (OnlineScene* table = onlineTable()) {
    table->onOtherMoves(code, index, isSync);
  } else if (WatchScene* spectator = findMainLayer<WatchScene>()) {
    // The watching screen takes the index before the code, the opposite of the table's order. Both
    // are int, so the compiler would not notice a swap.
    spectator->onPlayerMove(index, code, isSync);
  }
}

void TableEvents::onMoveReceived(int fromCol, int fromRow, int toCol, int toRow, int index,
                                 bool isSync) {
  // A move given as four coordinates goes to the normal table alone. With a watching screen or a
  // blind table running it is dropped, while the short form above also reaches WatchScene.
  if (OnlineScene* table = onlineTable()) {
    table->onOtherMoves(fromCol, fromRow, toCol, toRow, index, isSync);
  }
}

void TableEvents::onShortMoveExist(int code, int index) {
  if (OnlineScene* table = onlineTable()) {
    // The table is told that a move exists before it receives that move, and the move is then
    // delivered with isSync false, like one just played. The long form below keeps the same order.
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
  onTable([&](auto& table) { table.syncLastMoveIdx(lastIndex); });
}

void TableEvents::onTimeSynced(float seconds) {
  onTable([&](auto& table) { table.syncTime(seconds); });
}

void TableEvents::onWriteMoveComplete() {
  onTable([&](auto& table) { table.onMyMoveWritten(); });
}

void TableEvents::onWriteMoveFail() {
  if (OnlineScene* table = onlineTable()) table->onWriteMoveFail();
}

void TableEvents::onSlowConnection() {
  // The host sends no measure of the delay with this event, so both tables receive a fixed 0.
  onTable([&](auto& table) { table.slowConnection(0); });
}

void TableEvents::onReconnect() {
  onTable([&](auto& table) { table.reConnect(); });
}

// Chat, spectators and countries

void TableEvents::onOtherChat(const std::string& text) {
  if (TableScene* table = runningTable()) table->showChatMsg(text);
}

void TableEvents::onAudienceChat(const std::string& name, const std::string& text) {
  if (TableScene* table = runningTable()) {
    table->showAudienceChatMsg(name, text);
  } else if (SpectatorScene* spectator = findMainLayer<SpectatorScene>()) {
    spectator->showAudienceChatMsg(name, text);
  }
}

void TableEvents::addAnAudience(const std::string& uid, const std::string& name) {
  if (TableScene* table = runningTable()) {
    table->AddAnAudience(uid, name);
  } else if (SpectatorScene* spectator = findMainLayer<SpectatorScene>()) {
    spectator->AddAnAudience(uid, name);
  }
}

void TableEvents::updateAudienceNumber(int count) {
  // The count is kept in UserModel even when no screen takes it, so it is not lost between two
  // screens.
  UserModel::getInstance()->setAudienceCount(count);
  if (SpectatorScene* spectator = findMainLayer<SpectatorScene>()) {
    spectator->updateAudienceCount(count);
  } else if (TableScene* table = runningTable()) {
    table->updateAudienceCount(count);
  }
}

void TableEvents::syncUserCountry(const std::string& uid, const std::string& code) {
  if (TableScene* table = runningTable()) {
    table->updateUserCountry(uid, code);
  } else if (SpectatorScene* spectator = findMainLayer<SpectatorScene>()) {
    spectator->updateUserCountry(uid, code);
  }
}

// The account, and the screens the host opens

void TableEvents::updateUserAccount(const std::string& uid, const std::string& name,
                                    const std::string& photoUrl, int wins, int losses, int elo) {
  // The account is written into the model's own ChessUser and committed once all its fields are
  // set. The photo and the table's labels follow, so a refresh reads the new record.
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
  // A photo address of three characters or fewer counts as none and starts no download. The model
  // becomes the downloader's delegate before loadImage is called, so it is in place when the
  // picture arrives.
  if (photoUrl.size() > 3) {
    model->setAvaDownloading(true);
    SpriteDownloader::getInstance()->setDelegate(model);
    SpriteDownloader::getInstance()->loadImage(photoUrl + "?height=200&width=200");
  }
  // Only the table whose panel shows the account's record takes its name.
  TableScene* table = runningTable();
  // The comparison is by address, not by content: the table may show a different ChessUser, and
  // then its name stays as it is.
  if (table && table->getMyUser() == user) {
    table->setMyUserName(name);
    table->updateUserNames();
  }
}

void TableEvents::onChallengeRoomIdReceived(const std::string& roomId, int gameType) {
  // A challenge is sent while watching: the user stops watching, as when accepting one.
  SpectatorScene* spectator = findMainLayer<SpectatorScene>();
  // When the spectator screen refuses to leave, the challenge is dropped here, before any setting
  // in the model has changed.
  if (spectator && !spectator->leaveForTable()) return;
  UserModel* model = UserModel::getInstance();
  // Challenge flag, time and game mode are set before createScene, so a table that reads the model
  // while being built finds the new values. Game type 1 opens the blind table; any other number
  // opens the normal one.
  model->setIsChallengeMatch(true);
  model->setTimeMode(TIME_15_MIN);
  // A table leaves to the menu, never back to a screen beneath it, so it stands alone.
  if (gameType == 1) {
    model->setGameMode(MODE_BLIND_CHESS);
    engine::scenes().replaceAll(BlindChessScene::createScene(roomId, false, false, true));
  } else {
    model->setGameMode(MODE_CHESS);
    engine::scenes().replaceAll(OnlineScene::createScene(roomId, false, false, true));
  }
}

void TableEvents::openGameScene() {
  // Before the first scene there is nothing to replace; a normal table is the game already.
  if (!engine::scenes().running() || onlineTable()) return;
  // The flag is raised before the loading scene is created. A running blind table does not stop
  // this call, since onlineTable does not find it; the loading scene replaces it.
  UserModel::getInstance()->setOnlinePlaying(true);
  engine::scenes().replace(ThemeLoadingScene::createScene(""));
}

void TableEvents::openMenuScene() { engine::scenes().replace(MenuScene::createScene()); }

void TableEvents::readyToExit() { engine::director().endApplication(); }
