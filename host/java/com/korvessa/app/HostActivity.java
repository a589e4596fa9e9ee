package com.korvessa.app;

import java.util.Arrays;
import java.util.stream.Collectors;

/**
 * The desktop stand-in for the app's host activity: the static methods the library calls, each of
 * which prints its call, and the native methods the library exports. Everything runs on the one
 * thread that drives the frames.
 */
public final class HostActivity {
  /** Where the host's calls go: the simulated server, or a game server through the network. */
  static GameService server;
  private static String clipboard = "";

  private HostActivity() {}

  // Driving the engine

  static native boolean engineStart(
      String assetRoot, String writableFolder, int width, int height, boolean isOnline);

  /** The same, with the seeds of the library's random device drawn from the given one. */
  static native boolean engineStartSeeded(
      String assetRoot, String writableFolder, int width, int height, boolean isOnline, int seed);

  /** False once the app has ended. */
  static native boolean engineRunFrame(float seconds);

  static native void engineEnterBackground();

  static native void engineEnterForeground();

  static native String engineScreenName();

  /** A finger in pixels from the top-left corner: phase 0 down, 1 moved, 2 up, 3 cancelled. */
  static native void engineTouch(int phase, float x, float y);

  /** Saves the running screen as a PNG file; false when it cannot. */
  static native boolean engineScreenshot(String path);

  static native void engineStop();

  // Sign-in and account

  static native void onCheckUIDSuccess(
      String name, String photoUrl, String userId, int wins, int losses, int elo, int language);

  static native void loadUseId();

  static native void updateUserAccount(
      String userId, String name, String photoUrl, int wins, int losses, int elo);

  /** A non-zero first value means the face-down record. */
  static native void syncMyProfile(int isBlind, int elo, int wins, int losses);

  static native void updateBlindUserInfo(int wins, int losses, int elo);

  static native void syncDailyCoinValue(int coins, int roses);

  static native void syncCallback(int value);

  static native void syncInlineAd(int value);

  /** Non-zero when the new name was accepted. */
  static native void onNameRequestSubmitted(int ok);

  static native void onAccountDeleted();

  static native void onFacebookSignIn();

  static native void syncDragDrop();

  static native void displayAuditRoom();

  // Device change

  static native void onLoginRequestRcv(String device);

  /** Non-zero when the old device approved; then the id of the account that moves here. */
  static native void onLoginRequestAnswerRcv(int approved, String userId);

  static native void onUserIDNotFound();

  static native void onNewDeviceInfoSent();

  static native void didApprovedLoginRequest();

  // Navigation

  /** Opens the online area unless a normal table runs. */
  static native void openGameScene();

  static native void openMenuScene();

  static native void readyToExit();

  /** Game type 1 opens the face-down table, any other the normal one. */
  static native void onChallengeRoomIdReceived(String roomId, int gameType);

  static native void onFailToJoinFollowingRoom();

  static native void nextAuditRoomReady(String roomId);

  // Tables

  static native void onRoomCreated();

  static native void onPrivateRoomResult(String text);

  /** A true card flag keeps the opponent's profile card closed. */
  static native void onRoomReady(
      boolean movesFirst,
      String myName,
      String otherName,
      String otherUid,
      String otherPhotoUrl,
      int otherWins,
      int otherLosses,
      int otherElo,
      boolean cardFlag,
      int moveMode,
      int unused,
      boolean unusedFlag);

  static native void onUserStart(boolean isMe, boolean bothStarted, boolean movesFirst);

  static native void onOpponentLeaveRoom();

  static native void onRoomDeleted();

  static native void onLeaveRoomComplete();

  static native void onUserWaveBack(String text);

  /** 1 a win, 0 a draw, anything else the opponent's win. */
  static native void onUserWin(int result);

  static native void onNoMove();

  static native void showElo(
      int myElo, int myWins, int myLosses, int otherElo, int otherWins, int otherLosses);

  static native void onDrawRequest();

  static native void onDrawRefuse();

  static native void onOtherChat(String text);

  static native void onSlowConnection();

  static native void onReconnect();

  static native void updateScore(float myScore, float otherScore);

  // Moves and clocks

  static native void onShortMoveReceived(int code, int index, boolean isSync);

  static native void onMoveReceived(
      int fromCol, int fromRow, int toCol, int toRow, int index, boolean isSync);

  static native void onShortMoveExist(int code, int index);

  static native void onMoveExist(int fromCol, int fromRow, int toCol, int toRow, int index);

  static native void syncLastMoveIdx(int lastIndex);

  static native void onTimeSynced(float seconds);

  static native void onWriteMoveComplete();

  static native void onWriteMoveFail();

  static native void onBlindMoveReceived(int code, int index, boolean isSync);

  static native void onBlindPosReceived(
      int fromCol, int fromRow, int toCol, int toRow, int index, boolean isSync);

  static native void onBlindMoveExist(int code, int index);

  // Face-down layouts

  static native void onPieceOpened(int type);

  static native void updateOpponentValues(String layout, int movesFirst);

  static native void updatePlayerMaps(String first, String second, int movesFirst);

  static native void updateOpponentMapOnly(String layout);

  // Chat, spectators and countries

  static native void onAudienceChat(String name, String text);

  static native void onChatInvalid();

  static native void addAnAudience(String uid, String name);

  static native void updateAudienceNumber(int count);

  static native void syncUserCountry(String uid, String countryCode);

  // Challenges

  static native void onChallengeReceived(String uid, int gameType);

  static native void onChallengeRejected(String uid);

  // Watching

  static native void addAuditRoom(
      String roomId, String firstName, String secondName, int firstNumber, int secondNumber);

  static native void displayAuditUsers(
      String leftUid, String leftName, String leftPhoto, int leftWins, int leftLosses,
      int leftRating, boolean leftFlag, String rightUid, String rightName, String rightPhoto,
      int rightWins, int rightLosses, int rightRating, int timeMode, boolean rightFlag);

  static native void onAuditMoveReceived(
      int fromCol, int fromRow, int toCol, int toRow, int index, boolean isSync);

  static native void syncAuditMoveIdx(int playedMoves);

  static native void onAuditGameFinish(int result);

  /** Side 0 is the right panel, any other the left. */
  static native void onAuditUserStart(int side);

  static native void onAuditUserLeave(int side, int creatorFlag);

  static native void onAuditUserChat(String text, int side);

  static native void updateUserInfo(int side, int wins, int losses, int rating);

  static native void auditRoomEnded();

  static native void leaveWatchRoomComplete();

  static native void leaveWatchScene();

  // Players, following and leaderboard

  static native void syncFullUserInfo(
      String uid, String name, String photoUrl, int elo, int wins, int losses, int blindElo,
      int blindWins, int blindLosses, boolean unusedFlag);

  static native void onFollowingUserGot(String uid, String name);

  /** The row of the following list that asked; a non-zero flag means a face-down room. */
  static native void onFollowRoomFound(
      int row, String roomId, int isBlind, int timeMode, String targetPosition);

  static native void addLeaderboardEntry(String uid, String name, int elo, int total);

  // Advertising

  static native void onAdmobRewarded(int amount);

  static native void onVideoAdClosed();

  static native void onVideoReady(int amount);

  // What a player sees: places are "x y" in pixels from the top-left corner, "" when not shown

  /** The shown buttons of the picture and title (any title when empty), parted by ";". */
  static native String engineButtonPlaces(String picture, String title);

  /** A row of the running screen's first list, while it shows. */
  static native String engineListRowPlace(int index);

  /** A square of the running table's board, in the board's own frame. */
  static native String engineSquarePlace(int col, int row);

  /** The board of the running table, spectator or replay screen as FEN placement, red below. */
  static native String engineBoardPlacement();

  /**
   * The running table's clocks as it shows them, "m:ss" each: the user's per-move and total clock,
   * then the opponent's, parted by spaces; "" when no table runs.
   */
  static native String engineTableClocks();

  /** The title of the result pop-up on the running screen, "" while none shows. */
  static native String engineResultText();

  /**
   * Opens what no tap or host event reaches: "PausePopUp" over the running screen,
   * "SelectTableScene" in its place, or "OtherProfileScene" of the running table's opponent over
   * the table; false when it cannot open there.
   */
  static native boolean engineOpenByProbe(String screen);

  /** True while a piece of the running table's board slides. */
  static native boolean engineBoardBusy();

  /**
   * What a player would see wrong with the running screen's buttons, a line each: a title that
   * leaves its button, two touchable buttons that overlap; "" when nothing is.
   */
  static native String engineLayoutFaults();

  /** The stored games of the normal (0) or face-down list (1), oldest first, a line each. */
  static native String engineStoredGames(int faceDown);

  /** The bytes the process's allocator has handed out and not had back. */
  static native long engineMemoryInUse();

  // The calls that do something here

  public static void startLoginIn(String userId, boolean isDailyGift) {
    report("startLoginIn", userId, isDailyGift);
  }

  /** The desktop has no advertisements. */
  public static int isVideoLoaded() {
    report("isVideoLoaded");
    return 0;
  }

  public static void copyToClipboard(String label, String text) {
    report("copyToClipboard", label, text);
    clipboard = text;
  }

  public static String getClipboard() {
    report("getClipboard");
    return clipboard;
  }

  // Advertising

  public static void showAdmobBanner() { report("showAdmobBanner"); }
  public static void hideAdmobBanner() { report("hideAdmobBanner"); }
  public static void prepareVideoAd() { report("prepareVideoAd"); }
  public static void showFbStartAd() { report("showFbStartAd"); }
  public static void showFbCompleteAd() { report("showFbCompleteAd"); }
  public static void loadAdmobInterstitial() { report("loadAdmobInterstitial"); }
  public static void showAdmobInterstitial() { report("showAdmobInterstitial"); }
  public static void showRewardedVideoAd() { report("showRewardedVideoAd"); }
  public static void showInlineBanner() { report("showInlineBanner"); }
  public static void hideInlineBanner() { report("hideInlineBanner"); }

  // Analytics

  public static void logEventWithFirebase(String event) { report("logEventWithFirebase", event); }
  public static void logWatchEvent(String event, String value) {
    report("logWatchEvent", event, value);
  }

  // Sign-in and account

  public static void loginOrCreateAccount(String userId) {
    report("loginOrCreateAccount", userId);
  }
  public static void facebookLogin() { report("facebookLogin"); }
  public static void sendNameChangeRequest(String name, String successText, String failureText) {
    report("sendNameChangeRequest", name, successText, failureText);
  }
  public static void writeCountryCode(String code) { report("writeCountryCode", code); }
  public static void getMyFullUserInfo() { report("getMyFullUserInfo"); }
  public static void deleteAccount() { report("deleteAccount"); }
  public static void signOut() { report("signOut"); }
  public static void sendLoginCode(int code) { report("sendLoginCode", code); }
  public static void removeLoginCode(int code) { report("removeLoginCode", code); }
  public static void getUserIDFromLoginCode(int code) { report("getUserIDFromLoginCode", code); }
  public static void replyLoginRequest(int approved, int code) {
    report("replyLoginRequest", approved, code);
  }

  // Tables and matches

  public static void scanAllRooms() { report("scanAllRooms"); }
  public static void scanTimeRooms(int timeMode) { report("scanTimeRooms", timeMode); }

  public static void scanBlindRooms() { report("scanBlindRooms"); }
  public static void scanTimeBlindRooms(int timeMode) { report("scanTimeBlindRooms", timeMode); }
  public static void checkLastGame(int variant, int timeMode) {
    report("checkLastGame", variant, timeMode);
  }
  public static void joinRoomFromFollowing(
      String roomId, String targetPosition, int variant, int timeMode) {
    report("joinRoomFromFollowing", roomId, targetPosition, variant, timeMode);
  }
  public static void createPrivateRoom(int variant, int roomNumber) {
    report("createPrivateRoom", variant, roomNumber);
  }
  public static void getPrivateRoom(int roomNumber) { report("getPrivateRoom", roomNumber); }
  public static void blindChessSignIn(int timeMode, int isFirstOpen, int reserved) {
    report("blindChessSignIn", timeMode, isFirstOpen, reserved);
  }
  public static void userStart() { report("userStart"); }
  public static void blindStart(String layout, String mirroredLayout) {
    report("blindStart", layout, mirroredLayout);
  }
  public static void onSurrender() { report("onSurrender"); }
  public static void blindSurrender() { report("blindSurrender"); }
  public static void leaveRoom() { report("leaveRoom"); }
  public static void blindLeaveRoom() { report("blindLeaveRoom"); }
  public static void removePlayingRoom() { report("removePlayingRoom"); }
  public static void checkInterstitialAndLeaveRoom() { report("checkInterstitialAndLeaveRoom"); }
  public static void checkGhostRoom() { report("checkGhostRoom"); }
  public static void writeScore(float myScore, float opponentScore) {
    report("writeScore", myScore, opponentScore);
  }
  public static void sendDrawRequest() { report("sendDrawRequest"); }
  public static void drawReply(int answer) { report("drawReply", answer); }
  public static void showPiece(int pieceType) { report("showPiece", pieceType); }
  public static void onGameAbort() { report("onGameAbort"); }
  public static void checkPlayingGame() { report("checkPlayingGame"); }
  public static void gameFinish(int result, int isPrivate) {
    report("gameFinish", result, isPrivate);
  }
  public static void blindGameFinish(int result, int isPrivate) {
    report("blindGameFinish", result, isPrivate);
  }

  // Moves and clocks

  public static void writeNewMove(int fromCol, int fromRow, int toCol, int toRow, int index) {
    report("writeNewMove", fromCol, fromRow, toCol, toRow, index);
  }
  public static void writeLiteMove(int fromCol, int fromRow, int toCol, int toRow, int index) {
    report("writeLiteMove", fromCol, fromRow, toCol, toRow, index);
  }
  public static void writeNewBlindMove(int fromCol, int fromRow, int toCol, int toRow, int index) {
    report("writeNewBlindMove", fromCol, fromRow, toCol, toRow, index);
  }
  public static void checkMoveExist(int index) { report("checkMoveExist", index); }
  public static void checkShortMoveExist(int index) { report("checkShortMoveExist", index); }
  public static void checkLiteMoveExist(int index) { report("checkLiteMoveExist", index); }
  public static void checkBlindMoveExist(int index) { report("checkBlindMoveExist", index); }
  public static void syncOpponentTime(float seconds) { report("syncOpponentTime", seconds); }
  public static void writeShortMove(int code, int index) { report("writeShortMove", code, index); }

  // Chat, spectating and challenges

  public static void sendChatMsg(String text) { report("sendChatMsg", text); }
  public static void sendAuditChatMsg(String text) { report("sendAuditChatMsg", text); }
  public static void getViewers(int isWatching) { report("getViewers", isWatching); }
  public static void scanAuditRooms() { report("scanAuditRooms"); }
  public static void scanBlindAuditRooms() { report("scanBlindAuditRooms"); }
  public static void auditRoomAtIndex(String roomId) { report("auditRoomAtIndex", roomId); }
  public static void stopAuditingRoom() { report("stopAuditingRoom"); }
  public static void auditNextRoom() { report("auditNextRoom"); }
  public static void checkInterstitialAndStopAuditing() {
    report("checkInterstitialAndStopAuditing");
  }
  public static void deleteEmptyAuditRoom() { report("deleteEmptyAuditRoom"); }
  public static void sendChallenge(String userId, int gameType) {
    report("sendChallenge", userId, gameType);
  }
  public static void rejectChallenge(String userId) { report("rejectChallenge", userId); }
  public static void acceptChallenge(String userId, int gameType) {
    report("acceptChallenge", userId, gameType);
  }
  public static void joinChallengeRoom(String roomId) { report("joinChallengeRoom", roomId); }

  // Players, following and leaderboard

  public static void getFullUserInfo(String userId) { report("getFullUserInfo", userId); }
  public static void getUserWithUid(String userId) { report("getUserWithUid", userId); }
  public static void findUserRoom(int row, String userId, int variant, int timeMode, String seat) {
    report("findUserRoom", row, userId, variant, timeMode, seat);
  }
  public static void updateGameMode(int variant) { report("updateGameMode", variant); }
  public static void clearCachedRoom() { report("clearCachedRoom"); }
  public static void getTopChessElo() { report("getTopChessElo"); }
  public static void getTopBlindChessElo() { report("getTopBlindChessElo"); }
  public static void getMyEloLeague(int variant) { report("getMyEloLeague", variant); }

  /** Prints the call and hands it to the server, which answers between two frames. */
  private static void report(String method, Object... arguments) {
    String list =
        Arrays.stream(arguments)
            .map(value -> value instanceof String ? "\"" + value + "\"" : value.toString())
            .collect(Collectors.joining(", "));
    System.out.println("host: " + method + "(" + list + ")");
    if (server != null) server.call(method, arguments);
  }
}
