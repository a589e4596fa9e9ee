/*
 * Pairs calls on PluginHelper with the text and the signature the host must receive for them. A
 * test walks the rows, runs each call on a helper and compares what arrived last with the two
 * strings. The macros only shorten the rows: one wraps a call in a lambda, one writes a whole row
 * for the simplest calls, and one stands for the string type in a signature.
 */
#include "tests/support/HostCallTable.h"

#include "bridge/PluginHelper.h"

// Makes a lambda that captures nothing and runs the call on whichever helper it is given, so the
// table can be built before a helper exists. A returned value is dropped, as with isVideoLoaded().
// Commas between the call's arguments do no harm, because they sit inside its own parentheses and
// do not split the macro's argument.
#define CALL(expression) [](PluginHelper& helper) { helper.expression; }
// Fits only a method with no arguments, whose host name equals its C++ name and whose host side
// returns nothing. PLAIN(signOut) becomes a row with the call helper.signOut(), the text
// "signOut()" and the signature "()V". A call that differs in any of these needs a written row:
// checkGamePlaying() reaches the host as checkPlayingGame(), and isVideoLoaded() has the signature
// "()I".
#define PLAIN(method) \
  { CALL(method()), #method "()", "()V" }
// The JNI descriptor of a Java string. Being a literal, it joins its neighbours at compile time:
// "(" TEXT "I)V" becomes "(Ljava/lang/String;I)V", a method that takes a string and an int and
// returns nothing.
#define TEXT "Ljava/lang/String;"

// The expected text is the host's side of the call, which can differ from the C++ side in name, in
// arguments or in both. gameFinish(-1) arrives with a second argument, as "gameFinish(-1, 0)"; the
// two league calls share getMyEloLeague and differ only in 0 or 1; writeShortMove takes six
// numbers but arrives as two ints. Change a row only together with the host method it names. The
// texts are string literals, so the pointers in the returned rows stay valid.
std::vector<HostCallCase> hostCallTable() {
  // clang-format off
  return {
      PLAIN(showAdmobInterstitial), PLAIN(showAdmobBanner), PLAIN(hideAdmobBanner),
      PLAIN(showInlineBanner), PLAIN(hideInlineBanner), PLAIN(prepareVideoAd),
      PLAIN(showRewardedVideoAd), PLAIN(facebookLogin), PLAIN(getMyFullUserInfo),
      PLAIN(deleteAccount), PLAIN(signOut), PLAIN(scanAllRooms), PLAIN(scanBlindRooms),
      PLAIN(userStart), PLAIN(onSurrender), PLAIN(blindSurrender), PLAIN(leaveRoom),
      PLAIN(blindLeaveRoom), PLAIN(removePlayingRoom), PLAIN(checkInterstitialAndLeaveRoom),
      PLAIN(checkGhostRoom), PLAIN(sendDrawRequest), PLAIN(scanAuditRooms),
      PLAIN(scanBlindAuditRooms), PLAIN(stopAuditingRoom), PLAIN(auditNextRoom),
      PLAIN(clearCachedRoom), PLAIN(getTopChessElo), PLAIN(getTopBlindChessElo),
      PLAIN(showFbStartAd), PLAIN(showFbCompleteAd), PLAIN(loadAdmobInterstitial),
      PLAIN(onGameAbort), PLAIN(checkInterstitialAndStopAuditing), PLAIN(deleteEmptyAuditRoom),

      {CALL(isVideoLoaded()), "isVideoLoaded()", "()I"},
      {CALL(logFireBaseEvent("e")), R"(logEventWithFirebase("e"))", "(" TEXT ")V"},
      {CALL(logWatchEvent("e", "v")), R"(logWatchEvent("e", "v"))", "(" TEXT TEXT ")V"},

      {CALL(startLoginIn("u", true)), R"(startLoginIn("u", true))", "(" TEXT "Z)V"},
      {CALL(loginOrCreateAccount("u")), R"(loginOrCreateAccount("u"))", "(" TEXT ")V"},
      {CALL(sendNameChangeRequest("n", "s", "f")), R"(sendNameChangeRequest("n", "s", "f"))",
       "(" TEXT TEXT TEXT ")V"},
      {CALL(writeCountryCode("VN")), R"(writeCountryCode("VN"))", "(" TEXT ")V"},
      {CALL(sendLoginCode(123456)), "sendLoginCode(123456)", "(I)V"},
      {CALL(removeLoginCode(123456)), "removeLoginCode(123456)", "(I)V"},
      {CALL(getUserIDFromLoginCode(123456)), "getUserIDFromLoginCode(123456)", "(I)V"},
      {CALL(replyLoginRequest(1, 123456)), "replyLoginRequest(1, 123456)", "(II)V"},

      {CALL(scanTimeRooms(1)), "scanTimeRooms(1)", "(I)V"},
      {CALL(scanTimeBlindRooms(1)), "scanTimeBlindRooms(1)", "(I)V"},
      {CALL(checkLastGame(1, 2)), "checkLastGame(1, 2)", "(II)V"},
      {CALL(checkGamePlaying()), "checkPlayingGame()", "()V"},
      {CALL(joinRoomFromFollowing("r", "p", 1, 2)), R"(joinRoomFromFollowing("r", "p", 1, 2))",
       "(" TEXT TEXT "II)V"},
      {CALL(createPrivateRoom(1, 210002)), "createPrivateRoom(1, 210002)", "(II)V"},
      {CALL(getPrivateRoom(210002)), "getPrivateRoom(210002)", "(I)V"},
      {CALL(blindChessSignIn(2, 1, 0)), "blindChessSignIn(2, 1, 0)", "(III)V"},
      {CALL(blindStart("01", "10")), R"(blindStart("01", "10"))", "(" TEXT TEXT ")V"},
      {CALL(gameFinish(-1)), "gameFinish(-1, 0)", "(II)V"},
      {CALL(blindGameFinish(1)), "blindGameFinish(1, 0)", "(II)V"},
      {CALL(writeScore(1.5f, 2)), "writeScore(1.5f, 2f)", "(FF)V"},
      {CALL(drawReply(0)), "drawReply(0)", "(I)V"},
      {CALL(showPiece(6)), "showPiece(6)", "(I)V"},

      {CALL(sendMoveMsg(1, 2, 3, 4, 5)), "writeNewMove(1, 2, 3, 4, 5)", "(IIIII)V"},
      {CALL(writeLiteMove(1, 2, 3, 4, 5)), "writeLiteMove(1, 2, 3, 4, 5)", "(IIIII)V"},
      {CALL(sendBlindMoveMsg(1, 2, 3, 4, 5)), "writeNewBlindMove(1, 2, 3, 4, 5)", "(IIIII)V"},
      {CALL(writeShortMove(4, 0, 4, 1, 7, 8)), "writeShortMove(1078009856, 7)", "(II)V"},
      {CALL(checkMoveExist(9)), "checkMoveExist(9)", "(I)V"},
      {CALL(checkShortMoveExist(9)), "checkShortMoveExist(9)", "(I)V"},
      {CALL(checkLiteMoveExist(9)), "checkLiteMoveExist(9)", "(I)V"},
      {CALL(checkBlindMoveExist(9)), "checkBlindMoveExist(9)", "(I)V"},
      {CALL(syncOpponentTime(61.5f)), "syncOpponentTime(61.5f)", "(F)V"},

      {CALL(sendChatMsg("hi")), R"(sendChatMsg("hi"))", "(" TEXT ")V"},
      {CALL(sendAuditChatMsg("hi")), R"(sendAuditChatMsg("hi"))", "(" TEXT ")V"},
      {CALL(getViewers(1)), "getViewers(1)", "(I)V"},
      {CALL(auditRoomAtIndex("r")), R"(auditRoomAtIndex("r"))", "(" TEXT ")V"},
      {CALL(sendChallenge("u", 1)), R"(sendChallenge("u", 1))", "(" TEXT "I)V"},
      {CALL(rejectChallenge("u")), R"(rejectChallenge("u"))", "(" TEXT ")V"},
      {CALL(acceptChallenge("u", 1)), R"(acceptChallenge("u", 1))", "(" TEXT "I)V"},
      {CALL(joinChallengeRoom("r")), R"(joinChallengeRoom("r"))", "(" TEXT ")V"},

      {CALL(getFullUserInfo("u")), R"(getFullUserInfo("u"))", "(" TEXT ")V"},
      {CALL(getUserWithUid("u")), R"(getUserWithUid("u"))", "(" TEXT ")V"},
      {CALL(findUserRoom(3, "u", 0, 2, "s")), R"(findUserRoom(3, "u", 0, 2, "s"))",
       "(I" TEXT "II" TEXT ")V"},
      {CALL(updateGameMode(1)), "updateGameMode(1)", "(I)V"},
      {CALL(getMyChessEloLeague()), "getMyEloLeague(0)", "(I)V"},
      {CALL(getMyBlindEloLeague()), "getMyEloLeague(1)", "(I)V"},

      {CALL(copyToClipBoard("room_id", "7")), R"(copyToClipboard("room_id", "7"))",
       "(" TEXT TEXT ")V"},
      {CALL(getClipboard()), "getClipboard()", "()" TEXT},
  };
  // clang-format on
}
