/*
 * Sends the game's requests to the host activity, mostly as a plain forward of the arguments
 * through callHost. A few methods decide something first: an interstitial may be paid for with a
 * rose, rewarded videos are rationed by a time window, and a short move is packed into one int.
 * isVideoLoaded and getClipboard return the host's value directly. The state of the video window
 * lives in the singleton's fields. The code here only resets the count of completed videos, so the
 * ration depends on its being raised through setVideoAdIndex.
 */
#include "bridge/PluginHelper.h"

#include <algorithm>
#include <utility>

#include "bridge/ShortMoveCode.h"
#include "core/BuildSettings.h"
#include "core/DateUtils.h"
#include "core/SpriteDownloader.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"

namespace {

// Compared with completed videos, not with requests: while the count stands at 9, further requests
// still go through.
constexpr int kVideosPerWindow = 10;
// Counted from the last request made while the count was still 0, since each such request reopens
// the window.
constexpr float kWindowMinutes = 10;
constexpr float kWaitMinutes = 5;
// A value of 0 or less reads as no refusal yet in minutesUntilNextVideo.
constexpr float kNeverRefused = -0.1f;
// Negative, so that it cannot be mistaken for a wait, which is above 0 whenever one is returned.
constexpr float kVideoRequested = -1;

// The string is what reaches the host, and it need not equal the C++ name: sendMoveMsg sends
// writeNewMove and checkGamePlaying sends checkPlayingGame. Renaming a method here must leave its
// string alone.
void callHost(const char* method, engine::HostBridge::Arguments arguments = {}) {
  engine::host().call(buildSettings::kHostClassPath, method, std::move(arguments));
}

int privateRoomFlag() { return UserModel::getInstance()->getIsPrivate() ? 1 : 0; }

// The balance in steps of five, up to 30.
std::string coinBucket() {
  // Integer division drops the remainder: 17 coins give 17 / 5 = 3 and so the bucket 15, while 30
  // or more give 30. This keeps the number of different event names small.
  return cuti::doubleToString(std::min(UserModel::getInstance()->getCoin(), 30) / 5 * 5);
}

}  // namespace

// The calls that do more than pass their arguments on

void PluginHelper::showAdmobInterstitial() {
  UserModel* model = UserModel::getInstance();
  if (model->getRose() < 1) {
    callHost("showAdmobInterstitial");
    // Leaving here keeps a balance below 1 from being reduced further.
    return;
  }
  model->setRose(model->getRose() - 1);
  // The event carries the balance after the deduction: with 3 roses, 2 is stored and logged, and
  // no ad is requested.
  logWatchEvent("rose_used_remain", cuti::doubleToString(model->getRose()));
}

float PluginHelper::showRewardedVideoAd() {
  // The clock is read once per request and must be stored before the two helpers run, as both take
  // the time from currentTime_.
  currentTime_ = std::chrono::milliseconds(DateUtils::getTimeInMs());
  // With nothing completed yet, the window restarts at this request, so idle time before the first
  // reward does not use up the ten minutes.
  if (videoAdIndex_ == 0) openVideoWindow();
  // The test is not for equality, so a count that has gone past ten is held back as well.
  if (videoAdIndex_ >= kVideosPerWindow) {
    // An empty result means that the wait has been served or that the window ran out without a
    // refusal; either way a new window opens below and the video is requested.
    if (const auto minutes = minutesUntilNextVideo()) {
      logFireBaseEvent("video_limited");
      // The count stays as it is, so the next request meets the same wait, only shorter.
      return *minutes;
    }
    openVideoWindow();
  }
  // Logged before the host is called, so the event counts requests and not videos watched.
  logFireBaseEvent("video_morethan_" + coinBucket());
  callHost("showRewardedVideoAd");
  return kVideoRequested;
}

// The three fields must change together. A refusal minute of 4 left from the old window would give
// a full new window, at its minute 3, a wait of 5 - (3 - 4) = 6 minutes.
void PluginHelper::openVideoWindow() {
  videoAdIndex_ = 0;
  firstVideoTime_ = currentTime_;
  waitTime_ = kNeverRefused;
}

// For a full window. The wait begins with the first refusal, not with the last video.
std::optional<float> PluginHelper::minutesUntilNextVideo() {
  // The cast comes before the divisions, so parts of a minute survive: 90000 ms give 1.5.
  const float elapsed = static_cast<float>((currentTime_ - firstVideoTime_).count()) / 1000 / 60;
  // Once a positive minute is stored, later refusals do not move it. A first refusal at minute 4
  // stores 4 and returns 5; a request at minute 7 has waited 3 and returns 2; at minute 9 the wait
  // is over.
  if (waitTime_ <= 0 && elapsed < kWindowMinutes) waitTime_ = elapsed;
  // If no one was refused before minute 10, waitTime_ is still -0.1, so the result is at least
  // 10.1 and the window ends without a wait.
  const float waited = elapsed - waitTime_;
  if (waited >= kWaitMinutes) return std::nullopt;
  return kWaitMinutes - waited;
}

int PluginHelper::isVideoLoaded() {
  return engine::host().askInt(buildSettings::kHostClassPath, "isVideoLoaded");
}

void PluginHelper::showInlineBanner() {
  if (UserModel::getInstance()->getIsInlineAd() != 0) callHost("showInlineBanner");
}

void PluginHelper::hideInlineBanner() {
  if (UserModel::getInstance()->getIsInlineAd() != 0) callHost("hideInlineBanner");
}

void PluginHelper::getAndSaveCountryCode() { SpriteDownloader::getInstance()->loadIPDetail(); }

// The privacy flag is read at the time of the call, so the setting has to stand until the finish
// has been reported. The same holds for blindGameFinish.
void PluginHelper::gameFinish(int result) { callHost("gameFinish", {result, privateRoomFlag()}); }

void PluginHelper::blindGameFinish(int result) {
  callHost("blindGameFinish", {result, privateRoomFlag()});
}

void PluginHelper::writeShortMove(int fromCol, int fromRow, int toCol, int toRow, int index,
                                  float receiverMinutes) {
  // The move must already be on the board, as encode() asserts. The index travels as a second
  // argument because the code has no bit to spare: 16 for the coordinates, 6 for minutes and 10
  // for thousandths.
  const int code = ShortMoveCode::encode({fromCol, fromRow, toCol, toRow}, receiverMinutes);
  callHost("writeShortMove", {code, index});
}

// One host operation serves both leagues; the argument is the variant, 0 here and 1 in the next
// method.
void PluginHelper::getMyChessEloLeague() { callHost("getMyEloLeague", {0}); }

void PluginHelper::getMyBlindEloLeague() { callHost("getMyEloLeague", {1}); }

std::string PluginHelper::getClipboard() {
  return engine::host().askText(buildSettings::kHostClassPath, "getClipboard");
}

// Advertising

void PluginHelper::showAdmobBanner() { callHost("showAdmobBanner"); }
void PluginHelper::hideAdmobBanner() { callHost("hideAdmobBanner"); }
void PluginHelper::prepareVideoAd() { callHost("prepareVideoAd"); }
void PluginHelper::showFbStartAd() { callHost("showFbStartAd"); }
void PluginHelper::showFbCompleteAd() { callHost("showFbCompleteAd"); }
void PluginHelper::loadAdmobInterstitial() { callHost("loadAdmobInterstitial"); }

// Analytics

void PluginHelper::logFireBaseEvent(const std::string& event) {
  callHost("logEventWithFirebase", {event});
}
void PluginHelper::logWatchEvent(const std::string& event, const std::string& value) {
  callHost("logWatchEvent", {event, value});
}

// Sign-in and account

void PluginHelper::startLoginIn(const std::string& userId, bool isDailyGift) {
  callHost("startLoginIn", {userId, isDailyGift});
}
void PluginHelper::loginOrCreateAccount(const std::string& userId) {
  callHost("loginOrCreateAccount", {userId});
}
void PluginHelper::facebookLogin() { callHost("facebookLogin"); }
void PluginHelper::sendNameChangeRequest(const std::string& name, const std::string& successText,
                                         const std::string& failureText) {
  callHost("sendNameChangeRequest", {name, successText, failureText});
}
void PluginHelper::writeCountryCode(const std::string& code) {
  callHost("writeCountryCode", {code});
}
void PluginHelper::getMyFullUserInfo() { callHost("getMyFullUserInfo"); }
void PluginHelper::deleteAccount() { callHost("deleteAccount"); }
void PluginHelper::signOut() { callHost("signOut"); }
void PluginHelper::sendLoginCode(int code) { callHost("sendLoginCode", {code}); }
void PluginHelper::removeLoginCode(int code) { callHost("removeLoginCode", {code}); }
void PluginHelper::getUserIDFromLoginCode(int code) { callHost("getUserIDFromLoginCode", {code}); }
void PluginHelper::replyLoginRequest(int approved, int code) {
  callHost("replyLoginRequest", {approved, code});
}

// Tables and matches

void PluginHelper::scanAllRooms() { callHost("scanAllRooms"); }
void PluginHelper::scanTimeRooms(int timeMode) { callHost("scanTimeRooms", {timeMode}); }
void PluginHelper::scanBlindRooms() { callHost("scanBlindRooms"); }
void PluginHelper::scanTimeBlindRooms(int timeMode) { callHost("scanTimeBlindRooms", {timeMode}); }
void PluginHelper::checkLastGame(int variant, int timeMode) {
  callHost("checkLastGame", {variant, timeMode});
}
void PluginHelper::joinRoomFromFollowing(const std::string& roomId,
                                         const std::string& targetPosition, int variant,
                                         int timeMode) {
  // Both strings and both ints sit side by side, so a swapped pair would compile and reach the
  // host unnoticed.
  callHost("joinRoomFromFollowing", {roomId, targetPosition, variant, timeMode});
}
void PluginHelper::createPrivateRoom(int variant, int roomNumber) {
  callHost("createPrivateRoom", {variant, roomNumber});
}
void PluginHelper::getPrivateRoom(int roomNumber) { callHost("getPrivateRoom", {roomNumber}); }
void PluginHelper::blindChessSignIn(int timeMode, int isFirstOpen, int reserved) {
  callHost("blindChessSignIn", {timeMode, isFirstOpen, reserved});
}
void PluginHelper::userStart() { callHost("userStart"); }
void PluginHelper::blindStart(const std::string& layout, const std::string& mirroredLayout) {
  callHost("blindStart", {layout, mirroredLayout});
}
void PluginHelper::onSurrender() { callHost("onSurrender"); }
void PluginHelper::blindSurrender() { callHost("blindSurrender"); }
void PluginHelper::leaveRoom() { callHost("leaveRoom"); }
void PluginHelper::blindLeaveRoom() { callHost("blindLeaveRoom"); }
void PluginHelper::removePlayingRoom() { callHost("removePlayingRoom"); }
void PluginHelper::checkInterstitialAndLeaveRoom() { callHost("checkInterstitialAndLeaveRoom"); }
void PluginHelper::checkGhostRoom() { callHost("checkGhostRoom"); }
void PluginHelper::writeScore(float myScore, float opponentScore) {
  callHost("writeScore", {myScore, opponentScore});
}
void PluginHelper::sendDrawRequest() { callHost("sendDrawRequest"); }
void PluginHelper::drawReply(int answer) { callHost("drawReply", {answer}); }
void PluginHelper::showPiece(int pieceType) { callHost("showPiece", {pieceType}); }
void PluginHelper::onGameAbort() { callHost("onGameAbort"); }
void PluginHelper::checkGamePlaying() { callHost("checkPlayingGame"); }

// Moves and clocks

void PluginHelper::sendMoveMsg(int fromCol, int fromRow, int toCol, int toRow, int index) {
  // This call, writeLiteMove and writeNewBlindMove carry the same five ints, so the host can tell
  // the kind of move only by the method name.
  callHost("writeNewMove", {fromCol, fromRow, toCol, toRow, index});
}
void PluginHelper::writeLiteMove(int fromCol, int fromRow, int toCol, int toRow, int index) {
  callHost("writeLiteMove", {fromCol, fromRow, toCol, toRow, index});
}
void PluginHelper::sendBlindMoveMsg(int fromCol, int fromRow, int toCol, int toRow, int index) {
  callHost("writeNewBlindMove", {fromCol, fromRow, toCol, toRow, index});
}
void PluginHelper::checkMoveExist(int index) { callHost("checkMoveExist", {index}); }
void PluginHelper::checkShortMoveExist(int index) { callHost("checkShortMoveExist", {index}); }
void PluginHelper::checkLiteMoveExist(int index) { callHost("checkLiteMoveExist", {index}); }
void PluginHelper::checkBlindMoveExist(int index) { callHost("checkBlindMoveExist", {index}); }
void PluginHelper::syncOpponentTime(float seconds) { callHost("syncOpponentTime", {seconds}); }

// Chat, spectating and challenges

void PluginHelper::sendChatMsg(const std::string& text) { callHost("sendChatMsg", {text}); }
void PluginHelper::sendAuditChatMsg(const std::string& text) {
  callHost("sendAuditChatMsg", {text});
}
void PluginHelper::getViewers(int isWatching) { callHost("getViewers", {isWatching}); }
void PluginHelper::scanAuditRooms() { callHost("scanAuditRooms"); }
void PluginHelper::scanBlindAuditRooms() { callHost("scanBlindAuditRooms"); }
void PluginHelper::auditRoomAtIndex(const std::string& roomId) {
  callHost("auditRoomAtIndex", {roomId});
}
void PluginHelper::stopAuditingRoom() { callHost("stopAuditingRoom"); }
void PluginHelper::auditNextRoom() { callHost("auditNextRoom"); }
void PluginHelper::checkInterstitialAndStopAuditing() {
  callHost("checkInterstitialAndStopAuditing");
}
void PluginHelper::deleteEmptyAuditRoom() { callHost("deleteEmptyAuditRoom"); }
void PluginHelper::sendChallenge(const std::string& userId, int gameType) {
  callHost("sendChallenge", {userId, gameType});
}
void PluginHelper::rejectChallenge(const std::string& userId) {
  callHost("rejectChallenge", {userId});
}
void PluginHelper::acceptChallenge(const std::string& userId, int gameType) {
  callHost("acceptChallenge", {userId, gameType});
}
void PluginHelper::joinChallengeRoom(const std::string& roomId) {
  callHost("joinChallengeRoom", {roomId});
}

// Players, following and leaderboard

void PluginHelper::getFullUserInfo(const std::string& userId) {
  callHost("getFullUserInfo", {userId});
}
void PluginHelper::getUserWithUid(const std::string& userId) {
  callHost("getUserWithUid", {userId});
}
void PluginHelper::findUserRoom(int row, const std::string& userId, int variant, int timeMode,
                                const std::string& seat) {
  callHost("findUserRoom", {row, userId, variant, timeMode, seat});
}
void PluginHelper::updateGameMode(int variant) { callHost("updateGameMode", {variant}); }
void PluginHelper::clearCachedRoom() { callHost("clearCachedRoom"); }
void PluginHelper::getTopChessElo() { callHost("getTopChessElo"); }
void PluginHelper::getTopBlindChessElo() { callHost("getTopBlindChessElo"); }

// Clipboard

void PluginHelper::copyToClipBoard(const std::string& label, const std::string& text) {
  // The host's name has a small b in its last word, unlike the method's own.
  callHost("copyToClipboard", {label, text});
}
