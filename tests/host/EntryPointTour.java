package com.korvessa.app;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.lang.reflect.Modifier;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;
import java.util.function.BooleanSupplier;

/**
 * Calls each native entry point of the host activity through the loaded library, on the engine
 * thread, with ordinary arguments and on the screen that receives it, and checks what the host or
 * the player sees afterwards: a host call, the running screen, or nothing at all.
 */
public final class EntryPointTour {
  private static final int SCREEN_WIDTH = 1080;
  private static final int SCREEN_HEIGHT = 2340;
  private static final float FRAME_SECONDS = 1f / 60;
  private static final int FRAME_BUDGET = 600;

  /** Where the menu shows an area's button on this screen, in pixels. */
  private static final float[] WATCH_AREA = {660.75f, 1197};

  private static final float[] PRIVATE_AREA = {313.5f, 1197};

  /** The opponent's horse from h0 to g2 in the opponent's frame, in the packed form, one minute. */
  private static final int PACKED_HORSE_MOVE = (7 << 28) | (6 << 20) | (2 << 16) | (1 << 10);

  /**
   * The screens an entry point is called on, and how the tour gets there. A table's moves and
   * clocks count only while its game runs: on a game screen the opponent is to move.
   */
  private enum Screen { MENU, TABLE, GAME, BLIND_TABLE, BLIND_GAME, ROOM_LIST, PRIVATE_ROOM }

  /**
   * One call. An expectation "host: name(..." is a host call that must follow, "screen: Name" the
   * screen that must run afterwards, and an empty one asks for no host call and the same screen.
   */
  private record Case(String entryPoint, Screen screen, Runnable call, String expected) {}

  private static final Case[] CASES = {
      // Sign-in and account
      new Case(
          "loadUseId", Screen.MENU, HostActivity::loadUseId, "host: loginOrCreateAccount(\"u-1\")"),
      new Case("updateUserAccount", Screen.TABLE,
          () -> HostActivity.updateUserAccount("u-1", "Ann Lee", "", 7, 8, 1700),
          "host: writeCountryCode(\"\")"),
      new Case("syncMyProfile", Screen.MENU, () -> HostActivity.syncMyProfile(1, 1650, 9, 10), ""),
      new Case("updateBlindUserInfo", Screen.BLIND_TABLE,
          () -> HostActivity.updateBlindUserInfo(9, 10, 1650), ""),
      new Case("syncDailyCoinValue", Screen.MENU, () -> HostActivity.syncDailyCoinValue(3, 1), ""),
      new Case("syncCallback", Screen.MENU, () -> HostActivity.syncCallback(1), ""),
      new Case("syncInlineAd", Screen.MENU, () -> HostActivity.syncInlineAd(1), ""),
      new Case(
          "onNameRequestSubmitted", Screen.MENU, () -> HostActivity.onNameRequestSubmitted(1), ""),
      new Case("onAccountDeleted", Screen.MENU, HostActivity::onAccountDeleted, ""),
      new Case("onFacebookSignIn", Screen.MENU, HostActivity::onFacebookSignIn, ""),
      new Case("syncDragDrop", Screen.MENU, HostActivity::syncDragDrop, ""),
      new Case("displayAuditRoom", Screen.ROOM_LIST, HostActivity::displayAuditRoom, ""),
      // Device change
      new Case(
          "onLoginRequestRcv", Screen.MENU, () -> HostActivity.onLoginRequestRcv("Pixel 7"), ""),
      new Case("onLoginRequestAnswerRcv", Screen.MENU,
          () -> HostActivity.onLoginRequestAnswerRcv(1, "u-9"), ""),
      new Case("onUserIDNotFound", Screen.MENU, HostActivity::onUserIDNotFound, ""),
      new Case("onNewDeviceInfoSent", Screen.MENU, HostActivity::onNewDeviceInfoSent, ""),
      new Case("didApprovedLoginRequest", Screen.MENU, HostActivity::didApprovedLoginRequest, ""),
      // Navigation
      new Case("openGameScene", Screen.BLIND_TABLE, HostActivity::openGameScene,
          "screen: ThemeLoadingScene"),
      new Case("openMenuScene", Screen.TABLE, HostActivity::openMenuScene, "screen: MenuScene"),
      new Case("onChallengeRoomIdReceived", Screen.MENU,
          () -> HostActivity.onChallengeRoomIdReceived("room-7", 1), "screen: BlindChessScene"),
      new Case("onFailToJoinFollowingRoom", Screen.MENU, HostActivity::onFailToJoinFollowingRoom,
          "screen: SelectRoomScene"),
      new Case("nextAuditRoomReady", Screen.ROOM_LIST,
          () -> HostActivity.nextAuditRoomReady("room-8"), ""),
      // Tables
      new Case("onRoomCreated", Screen.PRIVATE_ROOM, HostActivity::onRoomCreated,
          "screen: BlindChessScene"),
      new Case("onPrivateRoomResult", Screen.PRIVATE_ROOM,
          () ->
              HostActivity.onPrivateRoomResult("room-9"),
          "host: joinRoomFromFollowing(\"room-9\", \"joinPlayer\", 1, 2)"),
      new Case("onRoomReady", Screen.BLIND_TABLE,
          () ->
              HostActivity.onRoomReady(
                  false, "Ann", "Cy", "u-3", "", 1, 2, 1400, false, 1, 0, false),
          "host: blindStart("),
      new Case("onUserStart", Screen.TABLE,
          () -> HostActivity.onUserStart(false, true, true), "picture"),
      new Case("onOpponentLeaveRoom", Screen.TABLE, HostActivity::onOpponentLeaveRoom, "picture"),
      new Case("onRoomDeleted", Screen.TABLE, HostActivity::onRoomDeleted, "screen: MenuScene"),
      new Case("onLeaveRoomComplete", Screen.TABLE, HostActivity::onLeaveRoomComplete, ""),
      new Case("onUserWaveBack", Screen.TABLE, () -> HostActivity.onUserWaveBack("Hi"), ""),
      new Case("onUserWin", Screen.TABLE, () -> HostActivity.onUserWin(1), ""),
      new Case(
          "onNoMove", Screen.BLIND_GAME, HostActivity::onNoMove, "host: blindGameFinish(1, 0)"),
      new Case(
          "showElo", Screen.TABLE, () -> HostActivity.showElo(1500, 3, 2, 1600, 4, 5), "picture"),
      new Case("onDrawRequest", Screen.TABLE, HostActivity::onDrawRequest, ""),
      new Case("onDrawRefuse", Screen.TABLE, HostActivity::onDrawRefuse, ""),
      new Case("onOtherChat", Screen.TABLE, () -> HostActivity.onOtherChat("Good luck"), "picture"),
      new Case("onSlowConnection", Screen.TABLE, HostActivity::onSlowConnection, ""),
      new Case("onReconnect", Screen.TABLE, HostActivity::onReconnect, ""),
      new Case("updateScore", Screen.TABLE, () -> HostActivity.updateScore(1.5f, 0.5f), "picture"),
      // Moves and clocks
      new Case("onShortMoveReceived", Screen.GAME,
          () -> HostActivity.onShortMoveReceived(PACKED_HORSE_MOVE, 1, false), "picture"),
      new Case("onMoveReceived", Screen.TABLE,
          () -> HostActivity.onMoveReceived(1, 2, 4, 2, 1, false), ""),
      new Case("onShortMoveExist", Screen.GAME,
          () -> HostActivity.onShortMoveExist(PACKED_HORSE_MOVE, 1), "picture"),
      new Case(
          "onMoveExist", Screen.GAME, () -> HostActivity.onMoveExist(1, 2, 4, 2, 1), "picture"),
      new Case("syncLastMoveIdx", Screen.TABLE, () -> HostActivity.syncLastMoveIdx(0), "picture"),
      new Case("onTimeSynced", Screen.GAME, () -> HostActivity.onTimeSynced(300f), "picture"),
      new Case("onWriteMoveComplete", Screen.TABLE, HostActivity::onWriteMoveComplete, ""),
      new Case("onWriteMoveFail", Screen.TABLE, HostActivity::onWriteMoveFail,
          "host: logEventWithFirebase(\"move_back\")"),
      new Case("onBlindMoveReceived", Screen.BLIND_TABLE,
          () -> HostActivity.onBlindMoveReceived(1242, 1, false), ""),
      new Case("onBlindPosReceived", Screen.BLIND_TABLE,
          () -> HostActivity.onBlindPosReceived(1, 2, 4, 2, 1, false), ""),
      new Case("onBlindMoveExist", Screen.BLIND_GAME,
          () -> HostActivity.onBlindMoveExist(1242, 1), "picture"),
      // Face-down layouts
      new Case("onPieceOpened", Screen.BLIND_TABLE, () -> HostActivity.onPieceOpened(0), ""),
      new Case("updateOpponentValues", Screen.BLIND_TABLE,
          () -> HostActivity.updateOpponentValues("015445202166666", 1), ""),
      new Case("updatePlayerMaps", Screen.BLIND_TABLE,
          () -> HostActivity.updatePlayerMaps("015445202166666", "625445201106666", 1), ""),
      new Case("updateOpponentMapOnly", Screen.BLIND_TABLE,
          () -> HostActivity.updateOpponentMapOnly("015445202166666"), ""),
      // Chat, spectators and countries
      new Case("onAudienceChat", Screen.TABLE,
          () -> HostActivity.onAudienceChat("Dee", "Nice"), "picture"),
      new Case("onChatInvalid", Screen.TABLE, HostActivity::onChatInvalid,
          "host: logEventWithFirebase(\"chat_error_ignored\")"),
      new Case("addAnAudience", Screen.TABLE, () -> HostActivity.addAnAudience("u-4", "Dee"), ""),
      new Case("updateAudienceNumber", Screen.TABLE,
          () -> HostActivity.updateAudienceNumber(3), "picture"),
      new Case("syncUserCountry", Screen.TABLE,
          () -> HostActivity.syncUserCountry("u-2", "VN"), "picture"),
      // Challenges
      new Case(
          "onChallengeReceived", Screen.MENU, () -> HostActivity.onChallengeReceived("u-5", 0), ""),
      new Case(
          "onChallengeRejected", Screen.MENU, () -> HostActivity.onChallengeRejected("u-5"), ""),
      // Watching
      new Case("addAuditRoom", Screen.ROOM_LIST,
          () -> HostActivity.addAuditRoom("room-5", "Eve", "Fay", 1500, 1600), ""),
      new Case("displayAuditUsers", Screen.ROOM_LIST,
          () ->
              HostActivity.displayAuditUsers(
                  "u-6", "Eve", "", 1, 2, 1500, false, "u-7", "Fay", "", 3, 4, 1600, 1, false),
          ""),
      new Case("onAuditMoveReceived", Screen.ROOM_LIST,
          () -> HostActivity.onAuditMoveReceived(1, 2, 4, 2, 1, false), ""),
      new Case("syncAuditMoveIdx", Screen.ROOM_LIST, () -> HostActivity.syncAuditMoveIdx(0), ""),
      new Case("onAuditGameFinish", Screen.ROOM_LIST, () -> HostActivity.onAuditGameFinish(1), ""),
      new Case("onAuditUserStart", Screen.ROOM_LIST, () -> HostActivity.onAuditUserStart(1), ""),
      new Case("onAuditUserLeave", Screen.ROOM_LIST, () -> HostActivity.onAuditUserLeave(1, 0), ""),
      new Case(
          "onAuditUserChat", Screen.ROOM_LIST, () -> HostActivity.onAuditUserChat("Hello", 1), ""),
      new Case(
          "updateUserInfo", Screen.ROOM_LIST, () -> HostActivity.updateUserInfo(1, 5, 6, 1550), ""),
      new Case("auditRoomEnded", Screen.ROOM_LIST, HostActivity::auditRoomEnded, ""),
      new Case(
          "leaveWatchRoomComplete", Screen.ROOM_LIST, HostActivity::leaveWatchRoomComplete, ""),
      new Case("leaveWatchScene", Screen.ROOM_LIST, HostActivity::leaveWatchScene, ""),
      // Players, following and leaderboard
      new Case("syncFullUserInfo", Screen.MENU,
          () ->
              HostActivity.syncFullUserInfo("u-1", "Ann", "", 1500, 3, 2, 1650, 9, 10, false),
          ""),
      new Case("onFollowingUserGot", Screen.MENU,
          () -> HostActivity.onFollowingUserGot("u-8", "Gus"), ""),
      new Case("onFollowRoomFound", Screen.MENU,
          () -> HostActivity.onFollowRoomFound(0, "room-6", 0, 1, "createPlayer"), ""),
      new Case("addLeaderboardEntry", Screen.MENU,
          () -> HostActivity.addLeaderboardEntry("u-8", "Gus", 1800, 20), ""),
      // Advertising
      new Case("onAdmobRewarded", Screen.MENU, () -> HostActivity.onAdmobRewarded(5), ""),
      new Case("onVideoAdClosed", Screen.MENU, HostActivity::onVideoAdClosed, ""),
      new Case("onVideoReady", Screen.MENU, () -> HostActivity.onVideoReady(5), ""),
  };

  private final Path screenshot;
  private final ByteArrayOutputStream output = new ByteArrayOutputStream();
  private final List<String> failures = new ArrayList<>();
  private boolean isEnded;

  private EntryPointTour(Path screenshot) {
    this.screenshot = screenshot;
  }

  /** The failures, one a line; empty when every entry point did what it should. */
  public static String run(String library, String assetRoot, String writableFolder) {
    System.load(library);
    EntryPointTour tour = new EntryPointTour(Path.of(writableFolder, "tour.png"));
    PrintStream console = System.out;
    System.setOut(new PrintStream(tour.output, true, StandardCharsets.UTF_8));
    try {
      if (HostActivity.engineStart(assetRoot, writableFolder, SCREEN_WIDTH, SCREEN_HEIGHT, false)) {
        tour.visit();
      } else {
        tour.failures.add("the app did not launch");
      }
    } finally {
      HostActivity.engineStop();
      System.setOut(console);
    }
    return String.join("\n", tour.failures);
  }

  private void visit() {
    // The sign-in: the loading screen asks, and the answer opens the menu.
    runUntil("the sign-in request", () -> hostCalls().contains("startLoginIn"));
    check("onCheckUIDSuccess",
        () -> HostActivity.onCheckUIDSuccess("Ann", "", "u-1", 3, 2, 1500, 0), "screen: MenuScene");

    Set<String> covered = new TreeSet<>(Set.of("onCheckUIDSuccess", "readyToExit"));
    for (Case c : CASES) {
      reach(c.screen());
      check(c.entryPoint(), c.call(), c.expected());
      covered.add(c.entryPoint());
    }
    check("readyToExit", HostActivity::readyToExit, "ended");

    for (var method : HostActivity.class.getDeclaredMethods()) {
      boolean isEntryPoint =
          Modifier.isNative(method.getModifiers()) && !method.getName().startsWith("engine");
      if (isEntryPoint && !covered.contains(method.getName())) {
        failures.add(method.getName() + ": not called");
      }
    }
  }

  private void reach(Screen screen) {
    switch (screen) {
      case MENU -> openMenu();
      case TABLE -> openTable(0, "OnlineScene");
      case GAME -> openGame(0, "OnlineScene");
      case BLIND_TABLE -> openTable(1, "BlindChessScene");
      case BLIND_GAME -> openGame(1, "BlindChessScene");
      case ROOM_LIST -> openArea(WATCH_AREA, "SelectRoomScene");
      case PRIVATE_ROOM -> openArea(PRIVATE_AREA, "PrivateRoomScene");
    }
    hostCalls();
  }

  private void openMenu() {
    HostActivity.openMenuScene();
    runUntil("the menu", () -> HostActivity.engineScreenName().equals("MenuScene"));
    frames(10);
  }

  private void openTable(int gameType, String screen) {
    openMenu();
    HostActivity.onChallengeRoomIdReceived("room-" + gameType, gameType);
    runUntil(screen, () -> HostActivity.engineScreenName().equals(screen));
    HostActivity.onRoomReady(true, "Ann", "Bob", "u-2", "", 4, 5, 1600, false, 0, 0, false);
    frames(10);
  }

  /**
   * The table with its game running and the opponent to move, 5.5 s after the start: the splash,
   * its coin and notice are gone, and the clocks, which show whole seconds, are halfway through one.
   */
  private void openGame(int gameType, String screen) {
    openTable(gameType, screen);
    HostActivity.onUserStart(false, true, false);
    frames(330);
  }

  private void openArea(float[] button, String screen) {
    openMenu();
    HostActivity.engineTouch(0, button[0], button[1]);
    HostActivity.engineTouch(2, button[0], button[1]);
    runUntil(screen, () -> HostActivity.engineScreenName().equals(screen));
    frames(10);
  }

  private void check(String entryPoint, Runnable call, String expected) {
    String before = HostActivity.engineScreenName();
    boolean isPicture = expected.equals("picture");
    byte[] still = isPicture ? picture() : null;
    frames(3);
    byte[] shown = isPicture ? picture() : null;
    if (isPicture && !Arrays.equals(still, shown)) {
      failures.add(entryPoint + " on " + before + ": the screen changes by itself");
    }
    hostCalls();
    try {
      call.run();
    } catch (UnsatisfiedLinkError error) {
      failures.add(entryPoint + ": " + error);
      return;
    }
    if (expected.startsWith("screen: ")) {
      String goal = expected.substring(8);
      runUntil(goal, () -> HostActivity.engineScreenName().equals(goal));
    }
    frames(3);
    String calls = hostCalls();
    String after = isEnded ? "" : HostActivity.engineScreenName();
    boolean isMet;
    if (expected.equals("ended")) {
      isMet = isEnded;
    } else if (isPicture) {
      isMet = !Arrays.equals(shown, picture());
    } else if (expected.startsWith("screen: ")) {
      isMet = after.equals(expected.substring(8));
    } else if (expected.isEmpty()) {
      isMet = calls.isEmpty() && after.equals(before);
    } else {
      isMet = calls.contains(expected);
    }
    if (!isMet) {
      String seen = "calls [" + calls.strip().replace("\n", "; ") + "], screen " + after;
      failures.add(entryPoint + " on " + before + ": wanted " + expected + ", saw " + seen);
    }
  }

  /** The running screen as PNG bytes; empty when it cannot be saved. */
  private byte[] picture() {
    if (isEnded || !HostActivity.engineScreenshot(screenshot.toString())) return new byte[0];
    try {
      return Files.readAllBytes(screenshot);
    } catch (IOException error) {
      return new byte[0];
    }
  }

  /** The host calls since the last look, one a line. */
  private String hostCalls() {
    String text = output.toString(StandardCharsets.UTF_8);
    output.reset();
    return String.join(
        "\n", Arrays.stream(text.split("\n")).filter(line -> line.startsWith("host: ")).toList());
  }

  private void frames(int count) {
    for (int frame = 0; frame < count && !isEnded; frame++) {
      isEnded = !HostActivity.engineRunFrame(FRAME_SECONDS);
    }
  }

  private void runUntil(String goal, BooleanSupplier isThere) {
    for (int frame = 0; frame < FRAME_BUDGET && !isEnded; frame++) {
      if (isThere.getAsBoolean()) return;
      frames(1);
    }
    failures.add("never reached " + goal);
  }
}
