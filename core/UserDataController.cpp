#include "core/UserDataController.h"

#include "core/DateUtils.h"
#include "core/GameHistoryRecord.h"
#include "core/UserModel.h"
#include "core/UserSaveData.h"
#include "engine/Engine.h"

namespace {

GameHistoryRecord recordOfToday(const MoveList& moves, GAME_RESULT result,
                                const std::string& opponentName, int color) {
  GameHistoryRecord record;
  record.result = result;
  record.date =
      DateUtils::getToDayDay() + "/" + DateUtils::getToDayMonth() + "/" + DateUtils::getToDayYear();
  record.gameMode = UserModel::getInstance()->getGameMode();
  record.color = static_cast<PIECE_COLOR>(color);
  record.opponentName = opponentName;
  record.moves = GameHistoryRecord::moveDigits(moves);
  return record;
}

}  // namespace

std::string UserDataController::getDefaultUserData() const { return UserSaveData::freshInstall(); }

void UserDataController::loadUserLastGame(UserModel& model) {
  const std::string stored = engine::store().get(UserSaveData::kStoreKey);
  if (stored.empty()) model.setJustInstall(true);
  parseUserData(model, stored.empty() ? getDefaultUserData() : stored);
  isCleared_ = false;
}

void UserDataController::parseUserData(UserModel& model, const std::string& document) const {
  UserSaveData::read(document, model);
}

void UserDataController::saveUserGame(const UserModel& model) {
  if (isCleared_) {
    engine::log("settings", "the settings were cleared and not loaded since; nothing saved");
    return;
  }
  engine::store().set(UserSaveData::kStoreKey, UserSaveData::write(model));
}

void UserDataController::clearUserData() {
  engine::store().set(UserSaveData::kStoreKey, "");
  isCleared_ = true;
}

std::string UserDataController::saveGameHistory(const MoveList& moves, GAME_RESULT result,
                                                const std::string& opponentName, int color) {
  std::string line = recordOfToday(moves, result, opponentName, color).toLine();
  games_.append(line);
  return line;
}

void UserDataController::saveBlindGameHistory(const MoveList& moves, const std::string& redLayout,
                                              const std::string& greenLayout, GAME_RESULT result,
                                              const std::string& opponentName, int color) {
  GameHistoryRecord record = recordOfToday(moves, result, opponentName, color);
  record.layouts = {redLayout, greenLayout};
  blindGames_.append(record.toLine());
}

std::string UserDataController::avatarPath() {
  return engine::files().writableFolder() + "my_avatar.png";
}

void UserDataController::removeAvatar() {
  engine::files().remove(avatarPath());
  engine::textures().forget(avatarPath());
}
