#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/ChessUser.h"
#include "core/DownloadDelegate.h"
#include "core/GameModes.h"
#include "core/Singleton.h"
#include "core/TextTable.h"
#include "engine/base/Retained.h"
#include "engine/widgets/Sprite.h"

// The user's settings and the state that screens hand to each other. The first use loads the
// stored settings over the initial values below; a change is stored only by commitSetting().
class UserModel : public DownloadDelegate, public Singleton<UserModel> {
 public:
  // The stored settings
  void loadSetting();
  void commitSetting();
  // Makes the volume follow the sound setting.
  void applySetting();
  bool checkIsDailyGift();

  // Texts, by their English wording. Vietnamese ones are empty until loadLanguage(), except the
  // menu's own.
  void loadLanguage();
  std::string getText(const std::string& key) const;
  // A key missing from the menu table is added to it with an empty text, which
  // changeMenuLanguage() then finds as the English of "".
  std::string getMenuText(const std::string& key);
  std::string changeMenuLanguage(const std::string& text, GAME_LANGUAGE language);
  std::string getCountryName(const std::string& code) const;
  // The text names one of the app's emoji pictures, perhaps behind the space that marks a repeat.
  bool isEmojiMsg(const std::string& text) const;

  // The user's avatar
  void onSpriteDownloaded(engine::Sprite* sprite) override;
  void onSpriteDownloadFailed() override { setAvaDownloading(false); }
  bool fileExist() const;

  // Followed players. Callers commit after a change; only a rename by checkFollowing() saves.
  bool addFollowing(const std::string& uid, const std::string& name);
  bool checkFollowing(const std::string& uid, const std::string& name);
  bool removeFollowing(const std::string& uid);
  void updateFriendName(const std::string& oldName, const std::string& newName);
  int getFollowingCount() const { return static_cast<int>(following_.size()); }

  // This run's online state
  bool isBlindSignedIn() const;
  void onPlayerRejectChallenge(const std::string& uid) { rejectedChallengers_.insert(uid); }
  bool didPlayerRejected(const std::string& uid) const { return rejectedChallengers_.count(uid); }

  // Fields
  virtual int getCoin() const { return coin_; }
  virtual void setCoin(int value) { coin_ = value; }
  // How often the tip about the trays of captured pieces was shown.
  virtual int getShowCount() const { return showCount_; }
  virtual void setShowCount(int value) { showCount_ = value; }
  virtual bool getIsSoundFx() const { return isSoundFx_; }
  virtual void setIsSoundFx(bool value) { isSoundFx_ = value; }
  virtual bool getIsMusic() const { return isMusic_; }
  virtual void setIsMusic(bool value) { isMusic_ = value; }
  virtual bool getIsVibrate() const { return isVibrate_; }
  virtual void setIsVibrate(bool value) { isVibrate_ = value; }
  // No public table was entered in this run yet.
  virtual bool getIsFirstOpen() const { return isFirstOpen_; }
  virtual void setIsFirstOpen(bool value) { isFirstOpen_ = value; }
  virtual bool getIsTablet() const { return isTablet_; }
  virtual void setIsTablet(bool value) { isTablet_ = value; }
  virtual bool getIsTipShowed() const { return isTipShowed_; }
  virtual void setIsTipShowed(bool value) { isTipShowed_ = value; }
  virtual float getAudioVolume() const { return audioVolume_; }
  virtual void setAudioVolume(float value) { audioVolume_ = value; }
  // The board theme, 1 to 8.
  virtual int getBoardType() const { return boardType_; }
  virtual void setBoardType(int value) { boardType_ = value; }
  virtual GAME_MODE getGameMode() const { return gameMode_; }
  virtual void setGameMode(GAME_MODE value) { gameMode_ = value; }
  virtual bool getIsPrivate() const { return isPrivate_; }
  virtual void setIsPrivate(bool value) { isPrivate_ = value; }
  // The private room's number.
  virtual int getPrivateIdx() const { return privateIdx_; }
  virtual void setPrivateIdx(int value) { privateIdx_ = value; }
  virtual PRIVATE_TIME_MODE getPrivateTimeMode() const { return privateTimeMode_; }
  virtual void setPrivateTimeMode(PRIVATE_TIME_MODE value) { privateTimeMode_ = value; }
  virtual TIME_MODE getTimeMode() const { return timeMode_; }
  virtual void setTimeMode(TIME_MODE value) { timeMode_ = value; }
  virtual WATCH_MODE getWatchMode() const { return watchMode_; }
  virtual void setWatchMode(WATCH_MODE value) { watchMode_ = value; }
  virtual LEADERBOARD_MODE getLdbMode() const { return ldbMode_; }
  virtual void setLdbMode(LEADERBOARD_MODE value) { ldbMode_ = value; }
  virtual LEADERBOARD_RANGE getLdbRange() const { return ldbRange_; }
  virtual void setLdbRange(LEADERBOARD_RANGE value) { ldbRange_ = value; }
  virtual HISTORY_MODE getHistoryMode() const { return historyMode_; }
  virtual void setHistoryMode(HISTORY_MODE value) { historyMode_ = value; }
  virtual GAME_LANGUAGE getLanguage() const { return language_; }
  virtual void setLanguage(GAME_LANGUAGE value) { language_ = value; }
  // A game, spectator or replay screen lies under the running one.
  virtual bool getIsGameSceneWaiting() const { return isGameSceneWaiting_; }
  virtual void setIsGameSceneWaiting(bool value) { isGameSceneWaiting_ = value; }
  virtual std::string getUserID() const { return userID_; }
  virtual void setUserID(std::string value) { userID_ = std::move(value); }
  virtual ChessUser* getUser() const { return user_.get(); }
  virtual void setUser(std::unique_ptr<ChessUser> value) { user_ = std::move(value); }
  virtual ChessUser* getBlindUser() const { return blindUser_.get(); }
  virtual void setBlindUser(std::unique_ptr<ChessUser> value) { blindUser_ = std::move(value); }
  virtual engine::Sprite* getMyAvatar() const { return myAvatar_.get(); }
  virtual void setMyAvatar(engine::Sprite* value) { myAvatar_ = value; }
  virtual bool getHasAvatar() const { return hasAvatar_; }
  virtual void setHasAvatar(bool value) { hasAvatar_ = value; }
  // The loading screen holds the menu back while this is set.
  virtual bool getAvaDownloading() const { return avaDownloading_; }
  virtual void setAvaDownloading(bool value) { avaDownloading_ = value; }
  virtual bool getAdRequested() const { return adRequested_; }
  virtual void setAdRequested(bool value) { adRequested_ = value; }
  virtual bool getOnlinePlaying() const { return onlinePlaying_; }
  virtual void setOnlinePlaying(bool value) { onlinePlaying_ = value; }
  virtual bool getIsDailyGift() const { return isDailyGift_; }
  virtual void setIsDailyGift(bool value) { isDailyGift_ = value; }
  virtual bool getIsAppCheck() const { return isAppCheck_; }
  virtual void setIsAppCheck(bool value) { isAppCheck_ = value; }
  // Pieces are dragged rather than tapped.
  virtual bool getIsDrag() const { return isDrag_; }
  virtual void setIsDrag(bool value) { isDrag_ = value; }
  virtual bool getChangeNameRewarded() const { return changeNameRewarded_; }
  virtual void setChangeNameRewarded(bool value) { changeNameRewarded_ = value; }
  // The one-time coins for the avatar of a social sign-in were paid.
  virtual bool getSocialAvatarRewarded() const { return socialAvatarRewarded_; }
  virtual void setSocialAvatarRewarded(bool value) { socialAvatarRewarded_ = value; }
  virtual bool getSocialLogin() const { return socialLogin_; }
  virtual void setSocialLogin(bool value) { socialLogin_ = value; }
  virtual int getIsMoveNow() const { return isMoveNow_; }
  virtual void setIsMoveNow(int value) { isMoveNow_ = value; }
  virtual int getDailyCoin() const { return dailyCoin_; }
  virtual void setDailyCoin(int value) { dailyCoin_ = value; }
  virtual int getVideoRewardAmount() const { return videoRewardAmount_; }
  virtual void setVideoRewardAmount(int value) { videoRewardAmount_ = value; }
  virtual int getIsInlineAd() const { return isInlineAd_; }
  virtual void setIsInlineAd(int value) { isInlineAd_ = value; }
  // User ids and names of the followed players, as two parallel lists.
  virtual std::vector<std::string> getFollowing() const { return following_; }
  virtual void setFollowing(std::vector<std::string> value);
  virtual std::vector<std::string> getFriendNames() const { return friendNames_; }
  virtual void setFriendNames(std::vector<std::string> value) { friendNames_ = std::move(value); }
  // The seat the next game scene asks for.
  virtual std::string getTargetPosition() const { return targetPosition_; }
  virtual void setTargetPosition(std::string value) { targetPosition_ = std::move(value); }
  virtual bool getJustInstall() const { return justInstall_; }
  virtual void setJustInstall(bool value) { justInstall_ = value; }
  virtual bool getIsFollowingScene() const { return isFollowingScene_; }
  virtual void setIsFollowingScene(bool value) { isFollowingScene_ = value; }
  virtual std::string getCountryCode() const { return countryCode_; }
  virtual void setCountryCode(std::string value) { countryCode_ = std::move(value); }
  virtual float getReviewSpeed() const { return reviewSpeed_; }
  virtual void setReviewSpeed(float value) { reviewSpeed_ = value; }
  virtual int getAudienceCount() const { return audienceCount_; }
  virtual void setAudienceCount(int value) { audienceCount_ = value; }
  // Each rose skips one interstitial advertisement.
  virtual int getRose() const { return rose_; }
  virtual void setRose(int value) { rose_ = value; }
  virtual std::string getChallengerID() const { return challengerID_; }
  virtual void setChallengerID(std::string value) { challengerID_ = std::move(value); }
  virtual int getChallengGameType() const { return challengGameType_; }
  virtual void setChallengGameType(int value) { challengGameType_ = value; }
  virtual bool getIsChallengeMatch() const { return isChallengeMatch_; }
  virtual void setIsChallengeMatch(bool value) { isChallengeMatch_ = value; }
  virtual bool getIsAutoNextMatch() const { return isAutoNextMatch_; }
  virtual void setIsAutoNextMatch(bool value) { isAutoNextMatch_ = value; }
  virtual bool getIsChatEnabled() const { return isChatEnabled_; }
  virtual void setIsChatEnabled(bool value) { isChatEnabled_ = value; }
  // Requests for followed players' rooms sent in this run; the next one's number. No two rows of
  // the run share a number, so a late answer cannot reach a row it was not meant for.
  virtual int getFollowRequestCount() const { return followRequestCount_; }
  virtual void setFollowRequestCount(int value) { followRequestCount_ = value; }

 private:
  friend class Singleton<UserModel>;
  UserModel();
  void onFirstUse() { loadSetting(); }

  int coin_ = 0;
  int showCount_ = 0;
  bool isSoundFx_ = true;
  bool isMusic_ = false;
  bool isVibrate_ = true;
  bool isFirstOpen_ = true;
  bool isTablet_ = false;
  bool isTipShowed_ = false;
  float audioVolume_ = 1;
  int boardType_ = 1;
  GAME_MODE gameMode_ = MODE_CHESS;
  bool isPrivate_ = false;
  int privateIdx_ = 0;
  PRIVATE_TIME_MODE privateTimeMode_ = PRIVATE_15_MIN;
  TIME_MODE timeMode_ = TIME_8_MIN;
  WATCH_MODE watchMode_ = WATCH_CHESS;
  LEADERBOARD_MODE ldbMode_ = LEADERBOARD_CHESS;
  LEADERBOARD_RANGE ldbRange_ = RANGE_TOP_10;
  HISTORY_MODE historyMode_ = HISTORY_LONGER;
  GAME_LANGUAGE language_ = LANGUAGE_VIETNAMESE;
  bool isGameSceneWaiting_ = false;
  std::string userID_;
  std::unique_ptr<ChessUser> user_ = std::make_unique<ChessUser>();
  std::unique_ptr<ChessUser> blindUser_ = std::make_unique<ChessUser>();
  engine::Retained<engine::Sprite> myAvatar_;
  bool hasAvatar_ = false;
  bool avaDownloading_ = true;
  bool adRequested_ = false;
  bool onlinePlaying_ = false;
  bool isDailyGift_ = false;
  bool isAppCheck_ = false;
  bool isDrag_ = true;
  bool changeNameRewarded_ = false;
  bool socialAvatarRewarded_ = false;
  bool socialLogin_ = false;
  int isMoveNow_ = 0;
  int dailyCoin_ = -1;
  int videoRewardAmount_ = 3;
  int isInlineAd_ = 0;
  std::vector<std::string> following_;
  // The same ids, for the duplicate test: a stored list can be long.
  std::unordered_set<std::string> followedIds_;
  std::vector<std::string> friendNames_;
  std::string targetPosition_;
  bool justInstall_ = false;
  bool isFollowingScene_ = false;
  std::string countryCode_;
  float reviewSpeed_ = 0.75f;
  int audienceCount_ = 0;
  int rose_ = 0;
  std::string challengerID_;
  int challengGameType_ = 0;
  bool isChallengeMatch_ = false;
  bool isAutoNextMatch_ = false;
  bool isChatEnabled_ = true;
  int followRequestCount_ = 0;
  TextTable menuTexts_;
  std::set<std::string> rejectedChallengers_;
};
