#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "core/Singleton.h"

// The only way the game speaks to the host activity: one method for each host operation. No call
// waits for an answer or reports failure; answers come later, through the native entry points.
// A variant or game type is 0 for the normal game and 1 for the face-down one.
class PluginHelper : public Singleton<PluginHelper> {
 public:
  virtual ~PluginHelper() = default;

  virtual bool getIsIpad() const { return isIpad_; }
  virtual void setIsIpad(bool value) { isIpad_ = value; }
  // Rewarded videos completed in the current window.
  virtual int getVideoAdIndex() const { return videoAdIndex_; }
  virtual void setVideoAdIndex(int value) { videoAdIndex_ = value; }
  // When that window began, since the epoch.
  virtual std::chrono::milliseconds getFirstVideoTime() const { return firstVideoTime_; }
  virtual void setFirstVideoTime(std::chrono::milliseconds value) { firstVideoTime_ = value; }
  virtual std::chrono::milliseconds getCurrentTime() const { return currentTime_; }
  virtual void setCurrentTime(std::chrono::milliseconds value) { currentTime_ = value; }
  // The minute of the window at which a video was first refused; negative when none was.
  virtual float getWaitTime() const { return waitTime_; }
  virtual void setWaitTime(float value) { waitTime_ = value; }

  // Advertising
  void showAdmobBanner();
  void hideAdmobBanner();
  void prepareVideoAd();
  void showFbStartAd();
  void showFbCompleteAd();
  void loadAdmobInterstitial();
  // Spends a rose instead, when the user has one.
  void showAdmobInterstitial();
  // Negative when a video was requested; else the minutes the user must wait. Ten rewards within
  // ten minutes are followed by a wait of five.
  float showRewardedVideoAd();
  int isVideoLoaded();
  // These two reach the host only when it has switched inline banners on.
  void showInlineBanner();
  void hideInlineBanner();

  // Analytics
  void logFireBaseEvent(const std::string& event);
  void logWatchEvent(const std::string& event, const std::string& value);

  // Sign-in and account
  void startLoginIn(const std::string& userId, bool isDailyGift);
  void loginOrCreateAccount(const std::string& userId);
  void facebookLogin();
  void sendNameChangeRequest(const std::string& name, const std::string& successText,
                             const std::string& failureText);
  void writeCountryCode(const std::string& code);
  void getMyFullUserInfo();
  void deleteAccount();
  void signOut();
  void sendLoginCode(int code);
  void removeLoginCode(int code);
  void getUserIDFromLoginCode(int code);
  void replyLoginRequest(int approved, int code);
  // Starts the country lookup, which ends in writeCountryCode().
  void getAndSaveCountryCode();

  // Tables and matches
  void scanAllRooms();
  void scanTimeRooms(int timeMode);
  void scanBlindRooms();
  void scanTimeBlindRooms(int timeMode);
  void checkLastGame(int variant, int timeMode);
  void joinRoomFromFollowing(const std::string& roomId, const std::string& targetPosition,
                             int variant, int timeMode);
  void createPrivateRoom(int variant, int roomNumber);
  void getPrivateRoom(int roomNumber);
  void blindChessSignIn(int timeMode, int isFirstOpen, int reserved);
  void userStart();
  void blindStart(const std::string& layout, const std::string& mirroredLayout);
  void onSurrender();
  void blindSurrender();
  void leaveRoom();
  void blindLeaveRoom();
  void removePlayingRoom();
  void checkInterstitialAndLeaveRoom();
  void checkGhostRoom();
  void writeScore(float myScore, float opponentScore);
  void sendDrawRequest();
  void drawReply(int answer);
  void showPiece(int pieceType);
  void onGameAbort();
  void checkGamePlaying();
  // 1 is a win, -1 a loss and 0 a draw; the host is also told whether the room is private.
  void gameFinish(int result);
  void blindGameFinish(int result);

  // Moves and clocks
  void sendMoveMsg(int fromCol, int fromRow, int toCol, int toRow, int index);
  void writeLiteMove(int fromCol, int fromRow, int toCol, int toRow, int index);
  void sendBlindMoveMsg(int fromCol, int fromRow, int toCol, int toRow, int index);
  void checkMoveExist(int index);
  void checkShortMoveExist(int index);
  void checkLiteMoveExist(int index);
  void checkBlindMoveExist(int index);
  void syncOpponentTime(float seconds);
  void writeShortMove(int fromCol, int fromRow, int toCol, int toRow, int index,
                      float receiverMinutes);

  // Chat, spectating and challenges
  void sendChatMsg(const std::string& text);
  void sendAuditChatMsg(const std::string& text);
  void getViewers(int isWatching);
  void scanAuditRooms();
  void scanBlindAuditRooms();
  void auditRoomAtIndex(const std::string& roomId);
  void stopAuditingRoom();
  void auditNextRoom();
  void checkInterstitialAndStopAuditing();
  void deleteEmptyAuditRoom();
  void sendChallenge(const std::string& userId, int gameType);
  void rejectChallenge(const std::string& userId);
  void acceptChallenge(const std::string& userId, int gameType);
  void joinChallengeRoom(const std::string& roomId);

  // Players, following and leaderboard
  void getFullUserInfo(const std::string& userId);
  void getUserWithUid(const std::string& userId);
  void findUserRoom(int row, const std::string& userId, int variant, int timeMode,
                    const std::string& seat);
  void updateGameMode(int variant);
  void clearCachedRoom();
  void getTopChessElo();
  void getTopBlindChessElo();
  void getMyChessEloLeague();
  void getMyBlindEloLeague();

  // Clipboard
  void copyToClipBoard(const std::string& label, const std::string& text);
  std::string getClipboard();

  // Nothing to do on this platform
  void startPlugin() {}
  void appleLogin() {}
  void startAuditingGame() {}
  void finishLoading() {}

 private:
  friend class Singleton<PluginHelper>;
  PluginHelper() = default;

  void openVideoWindow();
  std::optional<float> minutesUntilNextVideo();

  bool isIpad_ = false;
  int videoAdIndex_ = 0;
  std::chrono::milliseconds firstVideoTime_{};
  std::chrono::milliseconds currentTime_{};
  float waitTime_ = 0;
};
