package com.korvessa.app;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.function.BooleanSupplier;
import java.util.stream.Stream;
import javax.imageio.ImageIO;

/**
 * Opens every screen and pop-up of the app once, as a player and the host reach them: by taps on
 * what the screen shows and by the host's own events, and those that neither opens through the
 * desktop host's probe; on a phone and on a tablet, in English and in Vietnamese. It saves a settled picture of each, named by its order, screen and state, into a
 * folder of each device and language, and prints the list. A picture must differ from the screen
 * beneath it: a pop-up from its screen just before it opened, a screen from the one before it.
 * Its buttons must show as a player expects them: each title inside its button, no two buttons
 * that take touches over each other.
 */
final class ScreenTour {
  private record Device(String name, int width, int height) {}

  private static final Device[] DEVICES = {
    new Device("phone", 1080, 2340), new Device("tablet", 1536, 2048)
  };
  private static final String[] LANGUAGES = {"en", "vi"};
  private static final int FRAME_BUDGET = 900;
  /** A pop-up grows into place, and a replay plays its moves, within this many frames. */
  private static final int POPUP_FRAMES = 60;

  private static final int REPLAY_STILL_FRAMES = 120;
  /** A piece slides and the screen rests after it within this many frames. */
  private static final int MOVE_FRAMES = 90;
  /** Less than this share of the pixels changed, and the picture shows nothing new. */
  private static final double LEAST_CHANGE = 0.002;

  private final Path folder;
  private final SimulatedServer server;
  private final List<String> failures;
  private final List<String> pictures = new ArrayList<>();
  private Path lastScreen;
  private Path beneath;
  private int count;
  private boolean isEnded;

  private ScreenTour(Path folder, SimulatedServer server, List<String> failures) {
    this.folder = folder;
    this.server = server;
    this.failures = failures;
  }

  /**
   * "" when every picture was saved and shows something new, else the failures, one a line. Each
   * device and language runs in a process of its own, as a fresh install; they run side by side.
   */
  static String run(String library, String assetRoot, String writableRoot, String pictureRoot) {
    List<String> failures = new ArrayList<>();
    List<Process> processes = new ArrayList<>();
    List<Path> logs = new ArrayList<>();
    String java = ProcessHandle.current().info().command().orElse("java");
    try {
      Files.createDirectories(Path.of(writableRoot));
      for (Device device : DEVICES) {
        for (String language : LANGUAGES) {
          String name = device.name() + "-" + language;
          Path log = Path.of(writableRoot, name + ".log");
          logs.add(log);
          processes.add(
              new ProcessBuilder(java, "-Dfile.encoding=UTF-8", "-cp",
                      System.getProperty("java.class.path"), DesktopHost.class.getName(),
                      library, assetRoot, writableRoot, name, "--tour", pictureRoot)
                  .redirectErrorStream(true)
                  .redirectOutput(log.toFile())
                  .start());
        }
      }
      for (int i = 0; i < processes.size(); i++) {
        int code = processes.get(i).waitFor();
        for (String line : Files.readAllLines(logs.get(i), StandardCharsets.UTF_8)) {
          if (line.startsWith("picture: ")) System.out.println(line);
          if (line.startsWith("failure: ")) failures.add(line.substring(9));
        }
        if (code != 0) failures.add(logs.get(i) + ": the tour ended with " + code);
      }
    } catch (IOException | InterruptedException error) {
      failures.add("The tour cannot run: " + error);
    }
    return String.join("\n", failures);
  }

  /** One device and language ("phone-en"): prints its pictures and its failures. */
  static void runOne(String library, String assetRoot, String writableRoot, String name,
      String pictureRoot) {
    List<String> failures = new ArrayList<>();
    try {
      Device device = null;
      for (Device candidate : DEVICES) {
        if (name.startsWith(candidate.name() + "-")) device = candidate;
      }
      int language = List.of(LANGUAGES).indexOf(name.substring(name.indexOf('-') + 1));
      if (device == null || language < 0) throw new IllegalArgumentException(name);
      System.load(Path.of(library).toAbsolutePath().toString());
      Path writable = fresh(Path.of(writableRoot, name));
      Path state = writable.resolve("server.properties");
      Files.writeString(
          state,
          "userId=tour-1\nname=Kỳ Thủ\nwins=12\nlosses=7\nelo=1530\nlanguageFlag=" + language
              + "\nopponentId=tour-2\nopponentName=Đối Thủ\nopponentElo=1480\n",
          StandardCharsets.UTF_8);
      SimulatedServer server = new SimulatedServer(state, false);
      HostActivity.server = server;
      ScreenTour tour = new ScreenTour(fresh(Path.of(pictureRoot, name)), server, failures);
      if (HostActivity.engineStart(
          assetRoot, writable.toString(), device.width(), device.height(), false)) {
        try {
          tour.visit();
        } finally {
          HostActivity.engineStop();
        }
      } else {
        failures.add(name + ": the app did not launch");
      }
      tour.pictures.forEach(picture -> System.out.println("picture: " + picture));
    } catch (IOException | RuntimeException | UnsatisfiedLinkError error) {
      failures.add(name + ": the tour cannot run: " + error);
    }
    failures.forEach(failure -> System.out.println("failure: " + failure));
  }

  private static Path fresh(Path folder) throws IOException {
    if (Files.exists(folder)) {
      try (Stream<Path> files = Files.walk(folder)) {
        for (Path file : files.sorted(Comparator.reverseOrder()).toList()) Files.delete(file);
      }
    }
    return Files.createDirectories(folder.toAbsolutePath());
  }

  private void visit() {
    awaitScreen("LoadingScene");
    screen("signing-in");
    awaitScreen("MenuScene");
    screen("signed-in");

    visitProfile();
    visitSettings();
    visitFreeRewards();
    visitThroughTheme("friend_list_btn.png", 0, "FollowingScene", "following");
    HostActivity.onFollowingUserGot("tour-3", "Eve");
    frames(DesktopHost.SETTLE_FRAMES);
    screen("a-friend");
    visitThroughTheme("leaderboard_btn.png", 0, "LeaderboardScene", "leaderboard");
    HostActivity.addLeaderboardEntry("tour-3", "Eve", 1800, 20);
    HostActivity.addLeaderboardEntry("tour-4", "Fay", 1700, 30);
    frames(DesktopHost.SETTLE_FRAMES);
    screen("two-players");
    visitThroughTheme("button_frame_1.png", 2, "PrivateRoomScene", "private-room");
    visitWatching();
    visitTable();
    visitFaceDownTable();
    visitHistory();
    visitByProbe();
    // Last, so that the screens before it show the signed-in user.
    visitAccountDeletion();
  }

  private void visitProfile() {
    openMenu();
    tap("empty_btn.png", 0);
    awaitScreen("UserProfileScene");
    screen("own");
    popUp("pen.png", 0, "name-change");
    // The name change keeps every tap from the profile beneath: its back button closes it.
    tap("left_wood_btn.png", -1);
    frames(POPUP_FRAMES);
    // The device change, the third of the profile's plates.
    tap("chat_frame.png", 2);
    awaitScreen("LoginScene");
    screen("device-change");
  }

  private void visitAccountDeletion() {
    openMenu();
    tap("empty_btn.png", 0);
    awaitScreen("UserProfileScene");
    frames(DesktopHost.SETTLE_FRAMES);
    popUp("chat_frame.png", 0, "delete-question");
    // Yes, three times over.
    for (int yes = 0; yes < 3; yes++) {
      tap("new_game_frame.png", 0);
      frames(POPUP_FRAMES);
    }
    awaitScreen("DeleteAccountScene");
    screen("account-deletion");
  }

  private void visitSettings() {
    openMenu();
    tap("setting_circle_btn.png", 0);
    awaitScreen("SettingScene");
    screen("settings");
    tap("clear_level_btn.png", 0);
    awaitScreen("BoardSettingScene");
    screen("themes");
  }

  /** The menu's rose button under Rate pushes the free-rewards screen. */
  private void visitFreeRewards() {
    openMenu();
    tap("free_rewards_btn.png", 0);
    awaitScreen("ShoppingScene");
    screen("free-rewards");
  }

  /** A menu button that opens its screen through the theme loading. */
  private void visitThroughTheme(String picture, int index, String goal, String state) {
    openMenu();
    tap(picture, index);
    awaitScreen("ThemeLoadingScene");
    screen(state);
    awaitScreen(goal);
    screen(state);
  }

  private void visitWatching() {
    visitThroughTheme("button_frame_1.png", 3, "SelectRoomScene", "live-rooms");
    HostActivity.addAuditRoom("room-5", "Eve", "Fay", 1500, 1600);
    frames(DesktopHost.SETTLE_FRAMES);
    screen("a-room");
    tap("chat_frame.png", 0);
    awaitScreen("WatchScene");
    HostActivity.displayAuditUsers(
        "tour-3", "Eve", "", 1, 2, 1500, false, "tour-4", "Fay", "", 3, 4, 1600, 1, false);
    HostActivity.onAuditUserStart(0);
    HostActivity.onAuditUserStart(1);
    HostActivity.syncAuditMoveIdx(0);
    // Each move in its mover's frame: red's cannon h2-e2, then green's horse h9-g7.
    HostActivity.onAuditMoveReceived(7, 2, 4, 2, 1, false);
    HostActivity.onAuditMoveReceived(7, 0, 6, 2, 2, false);
    frames(2 * MOVE_FRAMES);
    screen("two-moves");
    spectatorList("Gus");
    tap("ok_circle_btn.png", -1);
    frames(POPUP_FRAMES);
    beforePopUp();
    HostActivity.onChallengeReceived("tour-6", 0);
    afterPopUp("challenge");
    visitFaceDownWatching();
  }

  /** The face-down tab of the live rooms, and a face-down room with two moves played. */
  private void visitFaceDownWatching() {
    openMenu();
    tap("button_frame_1.png", 3);
    awaitScreen("SelectRoomScene");
    // The tabs: normal, then face-down.
    tap("empty_btn.png", 1);
    frames(DesktopHost.SETTLE_FRAMES);
    HostActivity.addAuditRoom("room-8", "Gus", "Hal", 1450, 1550);
    frames(DesktopHost.SETTLE_FRAMES);
    screen("face-down-rooms");
    tap("chat_frame.png", 0);
    awaitScreen("BlindWatchScene");
    HostActivity.displayAuditUsers(
        "tour-5", "Gus", "", 5, 6, 1450, false, "tour-7", "Hal", "", 7, 8, 1550, 1, false);
    // Green's hidden pieces, then red's, by square: rows 0 to 4, then 9 to 5.
    HostActivity.updatePlayerMaps("625445201106666", "602065641125646", 1);
    HostActivity.onAuditUserStart(0);
    HostActivity.onAuditUserStart(1);
    HostActivity.syncAuditMoveIdx(0);
    // Red's face-down piece on h2 to e2, then green's on h7 to e7, each in its mover's frame.
    HostActivity.onBlindMoveReceived(7242, 1, false);
    HostActivity.onBlindMoveReceived(7242, 2, false);
    frames(2 * MOVE_FRAMES);
    screen("two-moves");
  }

  private void visitTable() {
    openMenu();
    tap("button_frame_1.png", 0);
    awaitScreen("ThemeLoadingScene");
    awaitScreen("OnlineScene");
    frames(DesktopHost.SETTLE_FRAMES);
    // The opponent's card opened by itself: its start button starts the user.
    screen("seated");
    tap("start_circle_btn.png", 0);
    startBoth();
    tapSquare(7, 2);
    tapSquare(4, 2);
    frames(MOVE_FRAMES);
    HostActivity.onWriteMoveComplete();
    frames(DesktopHost.SETTLE_FRAMES);
    // The room sends moves packed: green's horse h9-g7 in its own frame, index 2, 14.5 minutes
    // left on the user's clock.
    HostActivity.onShortMoveReceived(shortMove(7, 0, 6, 2, 14, 500), 2, false);
    frames(MOVE_FRAMES);
    screen("two-moves");
    popUp("puzzle_select_btn.png", 0, "menu");
    // Resume: on a tablet the menu covers its own button.
    tap("play_btn.png", -1);
    frames(POPUP_FRAMES);
    popUp("human_icon.png", 0, "own-card");
    tap("human_icon.png", 0);
    frames(POPUP_FRAMES);
    popUp("human_icon.png", 1, "opponent-card");
    tap("human_icon.png", 1);
    frames(POPUP_FRAMES);
    spectatorList("Eve");
    tap("eye_wood_1.png", 0);
    frames(POPUP_FRAMES);
    beforePopUp();
    HostActivity.onUserWin(1);
    afterPopUp("result");
    // New Game, the second button from the end, and leaving that game for the menu. The host
    // answers the start that the popup's answer sends once the popup has gone.
    tap("new_game_frame.png", -2);
    frames(POPUP_FRAMES);
    startBoth();
    tap("puzzle_select_btn.png", 0);
    frames(POPUP_FRAMES);
    popUp("home_btn.png", -1, "leave-question");
    // Yes, then the advertisement's splash.
    tap("new_game_frame.png", -2);
    awaitScreen("AdLoadScene");
    screen("loading-ad");
    awaitScreen("MenuScene");
  }

  /**
   * The eye's list of the one spectator: the host counts them first, and answers the list's
   * question with each spectator and a short uid that ends the batch.
   */
  private void spectatorList(String name) {
    HostActivity.updateAudienceNumber(1);
    frames(DesktopHost.SETTLE_FRAMES);
    beforePopUp();
    tap("eye_wood_1.png", 0);
    frames(1);
    HostActivity.addAnAudience("tour-9", name);
    HostActivity.addAnAudience("0", "");
    afterPopUp("spectators");
  }

  /** The host's answers to the user's start: the own start, then the opponent's; both red. */
  private void startBoth() {
    frames(1);
    HostActivity.onUserStart(true, false, true);
    frames(1);
    HostActivity.onUserStart(false, true, true);
    frames(POPUP_FRAMES);
  }

  /** A packed move with the receiver's clock in whole minutes and thousandths of a minute. */
  private static int shortMove(int fromCol, int fromRow, int toCol, int toRow, int minutes,
      int thousandths) {
    return (fromCol << 28) + (fromRow << 24) + (toCol << 20) + (toRow << 16) + (minutes << 10)
        + thousandths;
  }

  /**
   * The table of a challenge the host opens from the menu, once the opponent sits at it; a true
   * card flag keeps the opponent's card closed.
   */
  private void seatAtChallengeTable(int gameType, String goal, boolean cardFlag) {
    openMenu();
    HostActivity.onChallengeRoomIdReceived("room-7", gameType);
    awaitScreen(goal);
    HostActivity.onRoomReady(true, "Kỳ Thủ", "Đối Thủ", "tour-2", "", 9, 11, 1480, cardFlag, 0, 0,
        false);
    frames(DesktopHost.SETTLE_FRAMES);
  }

  private void visitFaceDownTable() {
    seatAtChallengeTable(1, "BlindChessScene", false);
    screen("seated");
    HostActivity.onUserStart(false, true, true);
    frames(POPUP_FRAMES);
    tapSquare(0, 3);
    tapSquare(0, 4);
    frames(POPUP_FRAMES);
    screen("a-move");
    beforePopUp();
    HostActivity.onNoMove();
    afterPopUp("result");
  }

  /**
   * What no tap or host event opens, through the desktop host's probe: the quick-match chooser in
   * place of the menu, and at a table the pause menu and the opponent's full profile.
   */
  private void visitByProbe() {
    openMenu();
    probe("SelectTableScene");
    awaitScreen("SelectTableScene");
    screen("by-probe");
    seatAtChallengeTable(0, "OnlineScene", true);
    beforePopUp();
    probe("PausePopUp");
    afterPopUp("pause-menu-by-probe");
    // Resume, the first of its four buttons.
    tap("button_frame_1.png", 0);
    frames(1);
    probe("OtherProfileScene");
    awaitScreen("OtherProfileScene");
    screen("by-probe");
    tap("ok_circle_btn.png", 0);
    awaitScreen("OnlineScene");
  }

  private void probe(String screen) {
    if (!HostActivity.engineOpenByProbe(screen)) failures.add(where() + ": cannot open " + screen);
  }

  private void visitHistory() {
    openMenu();
    tap("button_frame_1.png", 4);
    awaitScreen("HistoryScene");
    screen("games");
    popUp("exit_btn.png", 0, "delete-question");
    // No.
    tap("new_game_frame.png", 1);
    frames(POPUP_FRAMES);
    openReplay(0, "HistoryWatchScene");
    openMenu();
    tap("button_frame_1.png", 4);
    awaitScreen("HistoryScene");
    tap("empty_btn.png", 1);
    frames(DesktopHost.SETTLE_FRAMES);
    screen("face-down-games");
    openReplay(0, "BlindHistoryWatchScene");
  }

  /** The row's replay, once its board has stood still: at its last move. */
  private void openReplay(int row, String goal) {
    float[] place = place(HostActivity.engineListRowPlace(row));
    if (place == null) {
      failures.add(where() + ": no row " + row);
      return;
    }
    tap(place);
    awaitScreen(goal);
    String placement = "";
    int still = 0;
    for (int frame = 0; frame < FRAME_BUDGET && still < REPLAY_STILL_FRAMES; frame++) {
      frames(1);
      String shown = HostActivity.engineBoardPlacement();
      still = shown.equals(placement) ? still + 1 : 0;
      placement = shown;
    }
    screen("at-its-end");
  }

  private void openMenu() {
    HostActivity.openMenuScene();
    awaitScreen("MenuScene");
  }

  // Taps

  /** The n-th shown button of the picture, or from the end with -1 for the last one. */
  private void tap(String picture, int n) {
    String shown = HostActivity.engineButtonPlaces(picture, "");
    String[] places = shown.isEmpty() ? new String[0] : shown.split(";");
    int index = n < 0 ? places.length + n : n;
    if (index < 0 || index >= places.length) {
      failures.add(where() + ": no button " + picture + " " + n);
      return;
    }
    tap(place(places[index]));
  }

  private void tapSquare(int col, int row) {
    float[] place = place(HostActivity.engineSquarePlace(col, row));
    if (place == null) {
      failures.add(where() + ": no square " + col + ", " + row);
      return;
    }
    tap(place);
    frames(1);
  }

  private static void tap(float[] at) {
    HostActivity.engineTouch(0, at[0], at[1]);
    HostActivity.engineTouch(2, at[0], at[1]);
  }

  private static float[] place(String text) {
    if (text == null || text.isEmpty()) return null;
    String[] parts = text.split(" ");
    return new float[] {Float.parseFloat(parts[0]), Float.parseFloat(parts[1])};
  }

  // Frames

  private void frames(int count) {
    for (int frame = 0; frame < count && !isEnded; frame++) {
      server.deliverAnswers();
      isEnded = !HostActivity.engineRunFrame(DesktopHost.FRAME_SECONDS);
    }
  }

  private void awaitScreen(String goal) {
    for (int frame = 0; frame < FRAME_BUDGET && !isEnded; frame++) {
      if (HostActivity.engineScreenName().equals(goal)) {
        frames(DesktopHost.SETTLE_FRAMES);
        return;
      }
      frames(1);
    }
    failures.add(where() + ": never reached " + goal);
  }

  private String where() {
    return folder.getFileName() + " " + (isEnded ? "(ended)" : HostActivity.engineScreenName());
  }

  // Pictures

  /** The running screen, which must differ from the screen before it. */
  private void screen(String state) {
    Path file = save(state);
    if (file == null) return;
    if (lastScreen != null) expectChange(lastScreen, file);
    lastScreen = file;
  }

  /** The pop-up that a tap on the button opens, which must differ from its screen. */
  private void popUp(String picture, int n, String state) {
    beforePopUp();
    tap(picture, n);
    afterPopUp(state);
  }

  private void beforePopUp() {
    beneath = folder.resolve("beneath.png");
    if (!HostActivity.engineScreenshot(beneath.toString())) beneath = null;
  }

  private void afterPopUp(String state) {
    frames(POPUP_FRAMES);
    Path file = save(state);
    if (file != null && beneath != null) expectChange(beneath, file);
    try {
      if (beneath != null) Files.deleteIfExists(beneath);
    } catch (IOException error) {
      failures.add("Cannot delete " + beneath);
    }
  }

  private Path save(String state) {
    if (isEnded) {
      failures.add(folder.getFileName() + ": the app ended before " + state);
      return null;
    }
    count++;
    String name =
        String.format("%02d-%s-%s.png", count, HostActivity.engineScreenName(), state);
    Path file = folder.resolve(name);
    if (!HostActivity.engineScreenshot(file.toString())) {
      failures.add("Cannot save " + file);
      return null;
    }
    pictures.add(file.toString());
    String faults = HostActivity.engineLayoutFaults();
    for (String fault : faults.isEmpty() ? new String[0] : faults.split("\n")) {
      failures.add(folder.getFileName() + " " + name + ": " + fault);
    }
    return file;
  }

  /** The picture shows more than one colour, and enough of it changed from the one beneath. */
  private void expectChange(Path before, Path after) {
    try {
      BufferedImage one = ImageIO.read(before.toFile());
      BufferedImage other = ImageIO.read(after.toFile());
      if (one == null || other == null) {
        failures.add("Cannot read " + before + " or " + after);
        return;
      }
      long changed = 0;
      boolean isPlain = true;
      int first = other.getRGB(0, 0);
      int width = Math.min(one.getWidth(), other.getWidth());
      int height = Math.min(one.getHeight(), other.getHeight());
      for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
          int pixel = other.getRGB(x, y);
          if (pixel != one.getRGB(x, y)) changed++;
          if (pixel != first) isPlain = false;
        }
      }
      String name = after.getFileName().toString();
      if (isPlain) failures.add(name + ": one plain colour");
      if (changed < LEAST_CHANGE * width * height) {
        failures.add(name + ": no different from " + before.getFileName());
      }
    } catch (IOException error) {
      failures.add("Cannot read " + after + ": " + error);
    }
  }
}
