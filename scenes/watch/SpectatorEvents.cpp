/*
 * Turns the host's reports about rooms, moves and challenges into calls on the list or spectator
 * screen that is running. Most handlers look up their receiver and pass the values on unchanged.
 * Two check a number first and log what they drop: the time mode in displayAuditUsers and the move
 * count in syncAuditMoveIdx. The user model is the one state written here beside the screens, and
 * it is written whether or not a screen runs.
 */
#include "scenes/watch/SpectatorEvents.h"

#include "bridge/PluginHelper.h"
#include "core/ChessUser.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/scene/SceneStack.h"
#include "scenes/match/TimeControl.h"
#include "scenes/watch/SelectRoomScene.h"
#include "scenes/watch/WatchScene.h"

namespace {

// The spectator screen of either variant that runs; null when neither does.
SpectatorScene* runningSpectator() { return findMainLayer<SpectatorScene>(); }

void fill(ChessUser& user, const SpectatorEvents::Player& player) {
  user.setName(player.name);
  user.setPhotoUrl(player.photoUrl);
  user.setLoose(player.losses);
  user.setWin(player.wins);
  user.setElo(player.rating);
}

}  // namespace

// The room list

void SpectatorEvents::addAuditRoom(const std::string& roomId, const std::string& firstName,
                                   const std::string& secondName, int firstNumber,
                                   int secondNumber) {
  if (auto* list = findMainLayer<SelectRoomScene>()) {
    list->addRoom(roomId, firstName, secondName, firstNumber, secondNumber);
  }
}

// A watched room

void SpectatorEvents::displayAuditUsers(const Player& left, const Player& right, int timeMode) {
  // Tested before the mode is stored, because SpectatorClocks::handOver dereferences the move
  // allowance it looks up for the stored mode.
  if (!TimeControl::findMode(/*isPrivate=*/false, timeMode)) {
    engine::log("bridge", "displayAuditUsers: time mode " + cuti::doubleToString(timeMode) +
                              " is no public table's; players dropped");
    return;
  }
  // Stored whatever runs: the clocks read it from then on.
  UserModel::getInstance()->setTimeMode(static_cast<TIME_MODE>(timeMode));
  SpectatorScene* screen = runningSpectator();
  if (!screen) return;
  screen->setLeftUid(left.uid);
  screen->setRightUid(right.uid);
  ChessUser* leftUser = screen->getLeftUser();
  ChessUser* rightUser = screen->getRightUser();
  // The screen's init makes both users. The two uids are set by now even if the rest of the report
  // is dropped here.
  if (!leftUser || !rightUser) return;
  fill(*leftUser, left);
  fill(*rightUser, right);
  screen->displayUserInfo();
}

void SpectatorEvents::onAuditMoveReceived(int fromCol, int fromRow, int toCol, int toRow, int index,
                                          bool isSync) {
  auto* screen = findMainLayer<WatchScene>();
  if (!screen) return;
  // A live move ahead of its turn is only logged, the expected index first: 5 and 7 when move 5 is
  // due and move 7 comes. It is still passed on, and the move queue holds it.
  if (!isSync && screen->getNewMoveIdx() < index) {
    PluginHelper::getInstance()->logWatchEvent(
        "wrong_idx_watchmove",
        cuti::doubleToString(screen->getNewMoveIdx()) + "_" + cuti::doubleToString(index));
  }
  screen->onPlayerMove(fromCol, fromRow, toCol, toRow, index, isSync);
}

void SpectatorEvents::syncAuditMoveIdx(int playedMoves) {
  // Zero is a valid count, for a match without moves so far. The screen uses the count as the
  // upper bound for catch-up moves and its parity to pick the thinking side.
  if (playedMoves < 0) {
    engine::log("bridge", "syncAuditMoveIdx: " + cuti::doubleToString(playedMoves) +
                              " moves played; count dropped");
    return;
  }
  if (SpectatorScene* screen = runningSpectator()) screen->syncAuditMoveIdx(playedMoves);
}

void SpectatorEvents::onAuditGameFinish(int result) {
  if (SpectatorScene* screen = runningSpectator()) screen->auditGameFinish(result);
}

void SpectatorEvents::onAuditUserStart(int side) {
  if (SpectatorScene* screen = runningSpectator()) screen->auditUserStart(side);
}

void SpectatorEvents::onAuditUserLeave(int side, int creatorFlag) {
  if (SpectatorScene* screen = runningSpectator()) screen->userLeave(side, creatorFlag);
}

void SpectatorEvents::onAuditUserChat(const std::string& text, int side) {
  if (SpectatorScene* screen = runningSpectator()) screen->userChat(text, side);
}

void SpectatorEvents::updateUserInfo(int side, int wins, int losses, int rating) {
  if (SpectatorScene* screen = runningSpectator()) {
    screen->userInfoChanged(side, wins, losses, rating);
  }
}

void SpectatorEvents::auditRoomEnded() {
  if (SpectatorScene* screen = runningSpectator()) screen->roomEnded();
}

void SpectatorEvents::leaveWatchRoomComplete() {
  if (SpectatorScene* screen = runningSpectator()) screen->leaveRoomFinish();
}

void SpectatorEvents::leaveWatchScene() {
  if (auto* screen = findMainLayer<WatchScene>()) screen->setLeaveScene(true);
}

void SpectatorEvents::nextAuditRoomReady(const std::string& roomId) {
  if (SpectatorScene* screen = runningSpectator()) {
    // The new room takes this screen's place on the stack, so a single pop still leads back to the
    // list under it.
    engine::scenes().replace(screen->createNextRoom(roomId));
  }
}

// Challenges between spectators

void SpectatorEvents::onChallengeReceived(const std::string& uid, int gameType) {
  if (SpectatorScene* screen = runningSpectator()) screen->onChallengeReceived(uid, gameType);
}

void SpectatorEvents::onChallengeRejected(const std::string& uid) {
  // The user model is told first, even when no spectator screen is running to show the rejection.
  UserModel::getInstance()->onPlayerRejectChallenge(uid);
  if (SpectatorScene* screen = runningSpectator()) screen->onChallengeRejected(uid);
}
