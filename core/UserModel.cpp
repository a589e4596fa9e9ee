#include "core/UserModel.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "core/MainLayer.h"
#include "core/SQLiteHelper.h"
#include "core/UserDataController.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/UserProfileScene.h"

namespace {

constexpr std::size_t kMinUidBytes = 3;
constexpr int kEmojiCount = 10;
// The host's face-down account answer always brings a rating above this.
constexpr int kSignedOutElo = 100;

std::optional<std::size_t> indexOf(const std::vector<std::string>& texts, const std::string& text) {
  const auto found = std::find(texts.begin(), texts.end(), text);
  if (found == texts.end()) return std::nullopt;
  return found - texts.begin();
}

}  // namespace

UserModel::UserModel()
    : menuTexts_{{"Rate", "Đánh Giá"},     {"Private Room", "Bàn Riêng"}, {"Watch", "Xem Cờ"},
                 {"Blind Chess", "Cờ Úp"}, {"Chess", "Cờ Tướng"},         {"History", "Lịch Sử"}} {
  setSaveImage(true);
}

void UserModel::loadSetting() { UserDataController::getInstance()->loadUserLastGame(*this); }

void UserModel::commitSetting() { UserDataController::getInstance()->saveUserGame(*this); }

void UserModel::applySetting() {
  setAudioVolume(getIsSoundFx() ? 1 : 0);
  engine::audio().setEffectsVolume(getAudioVolume());
}

bool UserModel::checkIsDailyGift() {
  loadSetting();
  return getIsDailyGift();
}

void UserModel::loadLanguage() {
  SQLiteHelper::getInstance()->openDatabase(SQLiteHelper::kTextDatabase);
  SQLiteHelper::getInstance()->getLanguageData();
}

std::string UserModel::getText(const std::string& key) const {
  return getLanguage() == LANGUAGE_ENGLISH ? key : SQLiteHelper::getInstance()->getText(key);
}

std::string UserModel::getMenuText(const std::string& key) {
  return getLanguage() == LANGUAGE_ENGLISH ? key : menuTexts_[key];
}

std::string UserModel::changeMenuLanguage(const std::string& text, GAME_LANGUAGE language) {
  return language == LANGUAGE_VIETNAMESE ? menuTexts_[text] : translate(menuTexts_, text, language);
}

std::string UserModel::getCountryName(const std::string& code) const {
  return SQLiteHelper::getInstance()->getCountryName(code);
}

bool UserModel::isEmojiMsg(const std::string& text) const {
  // The text comes from another player and will be used as a file name.
  for (int number = 1; number <= kEmojiCount; ++number) {
    const std::string picture = "emoji_" + cuti::doubleToString(number) + ".png";
    if (text == picture || text == " " + picture) return true;
  }
  return false;
}

void UserModel::onSpriteDownloaded(engine::Sprite* sprite) {
  setMyAvatar(sprite);
  setHasAvatar(true);
  setAvaDownloading(false);
  if (auto* profile = findMainLayer<UserProfileScene>()) {
    profile->updateAvatar();
  } else if (auto* menu = findMainLayer<MenuScene>()) {
    menu->updateAvatar();
  }
}

bool UserModel::fileExist() const {
  return engine::files().exists(UserDataController::avatarPath());
}

bool UserModel::addFollowing(const std::string& uid, const std::string& name) {
  if (uid.size() < kMinUidBytes || !followedIds_.insert(uid).second) return false;
  following_.push_back(uid);
  friendNames_.push_back(name);
  return true;
}

void UserModel::setFollowing(std::vector<std::string> value) {
  following_ = std::move(value);
  followedIds_ = {following_.begin(), following_.end()};
}

bool UserModel::checkFollowing(const std::string& uid, const std::string& name) {
  const auto index = indexOf(following_, uid);
  if (!index) return false;
  if (!name.empty() && *index < friendNames_.size() && friendNames_[*index] != name) {
    friendNames_[*index] = name;
    commitSetting();
  }
  return true;
}

bool UserModel::removeFollowing(const std::string& uid) {
  const auto index = indexOf(following_, uid);
  if (uid.size() < kMinUidBytes || !index) return false;
  following_.erase(following_.begin() + *index);
  followedIds_.erase(uid);
  if (*index < friendNames_.size()) friendNames_.erase(friendNames_.begin() + *index);
  return true;
}

void UserModel::updateFriendName(const std::string& oldName, const std::string& newName) {
  if (const auto index = indexOf(friendNames_, oldName)) friendNames_[*index] = newName;
}

bool UserModel::isBlindSignedIn() const {
  return getBlindUser() && getBlindUser()->getElo() > kSignedOutElo;
}
