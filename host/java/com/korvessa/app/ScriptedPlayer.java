package com.korvessa.app;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Plays a device as a person would, by touches on what the screen shows: from the menu into the
 * area of each game of its list, START at the table, its side's moves of the master game that the
 * server gave the table (a tap on the piece, a tap on its target square), and back to the menu
 * from the result. A spectator goes to the live rooms, opens the first, and watches it to its end.
 *
 * <p>Out of moves, or refused one, a player stops moving and its clock runs out. It learns the
 * state of the game from its link's traffic: the colours, the start, the plies and the result.
 */
final class ScriptedPlayer implements ServerLink.Observer {
  static final int NORMAL = 0;
  static final int FACE_DOWN = 1;

  /** Where the menu shows its area buttons on this screen, in pixels. */
  private static final float[] CHESS_AREA = {313.5f, 897};

  private static final float[] FACE_DOWN_AREA = {660.75f, 897};
  private static final float[] WATCH_AREA = {660.75f, 1197};
  private static final float[] HISTORY_AREA = {313.5f, 1497};
  /** A replay has shown its last move once its board has stood still this many frames. */
  private static final int FRAMES_OF_A_FINISHED_REPLAY = 120;
  /** A tap that sends no move within this many frames was refused by the board. */
  private static final int FRAMES_FOR_A_WRITE = 60;
  /** The result popup's buttons hold still this many frames after they show. */
  private static final int POPUP_FRAMES = 60;
  /**
   * While spectators watch, a player thinks this long over each move, as a person does: a
   * spectator's screen shows a move's slide and then rests 0.4 s before it takes the next.
   */
  private static final int THINKING_FRAMES = 60;

  private static final Set<String> WRITES =
      Set.of("writeShortMove", "writeNewMove", "writeLiteMove", "writeNewBlindMove");

  /** What happens after each game, while its result shows: a failure text or "". */
  interface BetweenGames {
    String afterGame(int finished, GameSummary summary);
  }

  /** One game as this device played it. */
  record GameSummary(
      int variant, int game, boolean movedFirst, int plies, String writtenBy, int result,
      String score, String placement) {}

  private final List<List<String>> games;
  private final List<Integer> variants;
  private final boolean isSpectator;
  private final BetweenGames betweenGames;
  private final List<GameSummary> played = new ArrayList<>();

  // The game under way
  private int gameNumber;
  private List<String> script = List.of();
  private boolean movesFirst;
  private boolean isRunning;
  private boolean isOver;
  private boolean isStartTapped;
  private boolean isStuck;
  private int plies;
  private int framesOfThisPly;
  private int spectators;
  private int result = 2;
  private String writtenBy = "";
  private String score = "";
  private float[] pendingTarget;
  private int framesWaitingForWrite = -1;
  private int framesSinceOver;
  private boolean hasLeft;
  private boolean isWatchOver;
  private int framesOfWatchResult;
  private boolean hasTappedRoom;
  private final boolean replaysLastFaceDownGame;
  private boolean hasChosenFaceDownList;
  private boolean hasTappedStoredGame;
  private String replayPlacement = "";
  private int framesOfReplayPlacement;

  /**
   * A player of these variants in this order, or with none a spectator. A player may end by
   * replaying its newest stored face-down game from the menu's history.
   */
  ScriptedPlayer(
      List<List<String>> games, List<Integer> variants, boolean replaysLastFaceDownGame,
      BetweenGames betweenGames) {
    this.games = games;
    this.replaysLastFaceDownGame = replaysLastFaceDownGame;
    this.variants = variants;
    this.isSpectator = variants.isEmpty();
    this.betweenGames = betweenGames;
  }

  List<GameSummary> played() {
    return played;
  }

  /** The master games of a file: each game's moves in red's view, "h2e2". */
  static List<List<String>> readGames(Path file) throws IOException {
    Pattern move = Pattern.compile("\\b[a-i][0-9][a-i][0-9]\\b");
    List<List<String>> games = new ArrayList<>();
    for (String line : Files.readAllLines(file)) {
      if (!line.startsWith("1.")) continue;
      List<String> moves = new ArrayList<>();
      for (Matcher found = move.matcher(line); found.find(); ) moves.add(found.group());
      games.add(moves);
    }
    return games;
  }

  /**
   * The plies of a game that a face-down game can play whatever the hidden pieces are: while each
   * move is the first of a piece from its start square, the position is the game's own.
   */
  static List<String> faceDownPart(List<String> game) {
    Set<String> touched = new HashSet<>();
    List<String> part = new ArrayList<>();
    for (String move : game) {
      String from = move.substring(0, 2);
      if (touched.contains(from) || !isStartSquare(from)) break;
      touched.add(from);
      touched.add(move.substring(2));
      part.add(move);
    }
    return part;
  }

  private static boolean isStartSquare(String square) {
    int col = square.charAt(0) - 'a';
    int rank = square.charAt(1) - '0';
    int row = rank > 4 ? 9 - rank : rank;
    return row == 0 || (row == 2 && (col == 1 || col == 7)) || (row == 3 && col % 2 == 0);
  }

  List<String> scriptOf(int variant, int game) {
    List<String> moves = games.get((game - 1) % games.size());
    return variant == FACE_DOWN ? faceDownPart(moves) : moves;
  }

  @Override
  public void sent(String method, Object[] arguments) {
    if (WRITES.contains(method)) {
      plies++;
      framesOfThisPly = 0;
      writtenBy = method;
      framesWaitingForWrite = -1;
    } else if (method.equals("gameFinish") || method.equals("blindGameFinish")) {
      end((Integer) arguments[0]);
    } else if (method.equals("writeScore")) {
      score = arguments[0] + ":" + arguments[1];
    }
  }

  @Override
  public void received(String[] event) {
    switch (event[0]) {
      case "script" -> gameNumber = Integer.parseInt(event[1]);
      case "onRoomReady" -> movesFirst = Boolean.parseBoolean(event[1]);
      case "onUserStart" -> {
        movesFirst = Boolean.parseBoolean(event[3]);
        if (Boolean.parseBoolean(event[2]) && !isRunning) {
          isRunning = true;
          script = scriptOf(currentVariant(), gameNumber);
          System.out.println("game: " + (played.size() + 1) + " plays master game " + gameNumber
              + " (" + script.size() + " plies), moving " + (movesFirst ? "first" : "second"));
        }
      }
      case "onUserWin" -> end(Integer.parseInt(event[1]));
      case "onNoMove" -> end(1);
      case "onAuditMoveReceived" -> plies++;
      case "onAuditGameFinish" -> isWatchOver = true;
      case "updateAudienceNumber" -> spectators = Integer.parseInt(event[1]);
      default -> {
        if (ServerLink.MOVES.contains(event[0])) {
          plies++;
          framesOfThisPly = 0;
        }
      }
    }
  }

  private int currentVariant() {
    return variants.get(Math.min(played.size(), variants.size() - 1));
  }

  private void end(int result) {
    if (isOver || !isRunning) return;
    isOver = true;
    this.result = result;
  }

  private boolean isMyTurn() {
    return (plies % 2 == 0) == movesFirst;
  }

  /** True while the player has nothing to do but wait for the server. */
  boolean isWaiting() {
    if (isSpectator) return true;
    return isRunning && !isOver && !isMyTurn();
  }

  /** Whether the game under way has reached this device's turn after this many plies. */
  boolean isOnOwnTurnAfter(int ply) {
    return isRunning && !isOver && plies >= ply && isMyTurn() && pendingTarget == null
        && framesWaitingForWrite < 0;
  }

  /** One frame's part: "" to go on, "done" once every game is played, or what went wrong. */
  String step(String screen, int framesOnScreen) {
    return isSpectator ? watch(screen, framesOnScreen) : play(screen, framesOnScreen);
  }

  private String watch(String screen, int framesOnScreen) {
    switch (screen) {
      case "MenuScene" -> {
        if (framesOnScreen == DesktopHost.SETTLE_FRAMES) tap(WATCH_AREA);
      }
      case "SelectRoomScene" -> {
        if (!hasTappedRoom && framesOnScreen >= DesktopHost.SETTLE_FRAMES) {
          float[] room = button("chat_frame.png", "", 0);
          if (room != null) {
            hasTappedRoom = true;
            tap(room);
          }
        }
      }
      case "WatchScene" -> {
        // The result shows once the board is at the end; the watch is done once its pop-up has
        // grown into place.
        String shown = isWatchOver ? HostActivity.engineResultText() : "";
        if (shown.isEmpty()) return "";
        if (++framesOfWatchResult == 1) {
          String placement = HostActivity.engineBoardPlacement();
          System.out.println("result: watched game 1 to its end after " + plies
              + " plies, the screen shows \"" + shown + "\"");
          System.out.println("placement: " + placement);
          played.add(new GameSummary(NORMAL, 0, false, plies, "", 2, "", placement));
        }
        if (framesOfWatchResult == POPUP_FRAMES) return "done";
      }
      default -> {}
    }
    return "";
  }

  private String play(String screen, int framesOnScreen) {
    if (screen.equals("MenuScene")) {
      if (framesOnScreen != DesktopHost.SETTLE_FRAMES) return "";
      if (played.size() >= variants.size()) {
        if (!replaysLastFaceDownGame) return "done";
        tap(HISTORY_AREA);
        return "";
      }
      startGame();
      tap(variants.get(played.size()) == FACE_DOWN ? FACE_DOWN_AREA : CHESS_AREA);
      return "";
    }
    if (screen.equals("HistoryScene") || screen.equals("BlindHistoryWatchScene")) {
      return replay(screen, framesOnScreen);
    }
    if (!screen.equals("OnlineScene") && !screen.equals("BlindChessScene")) return "";
    if (!isRunning && !isStartTapped && framesOnScreen >= DesktopHost.SETTLE_FRAMES) {
      float[] start = button("new_game_frame.png", "START", 0);
      if (start != null) {
        isStartTapped = true;
        tap(start);
      }
      return "";
    }
    if (isOver) return leaveFinishedTable();
    if (!isRunning) return "";
    if (pendingTarget != null) {
      // The board sends the move inside the tap.
      framesWaitingForWrite = 0;
      tap(pendingTarget);
      pendingTarget = null;
      return "";
    }
    if (framesWaitingForWrite >= 0) {
      if (++framesWaitingForWrite > FRAMES_FOR_A_WRITE) {
        framesWaitingForWrite = -1;
        isStuck = true;
        System.out.println("refused: " + script.get(plies) + "; the clock will run out");
      }
      return "";
    }
    framesOfThisPly++;
    boolean isThinking = spectators > 0 && framesOfThisPly < THINKING_FRAMES;
    if (isMyTurn() && !isStuck && !isThinking && plies < script.size()
        && !HostActivity.engineBoardBusy()) {
      String move = script.get(plies);
      float[] from = square(move.charAt(0), move.charAt(1));
      float[] to = square(move.charAt(2), move.charAt(3));
      if (from == null || to == null) return "";
      System.out.println("move: " + (plies + 1) + " " + move);
      tap(from);
      pendingTarget = to;
    }
    return "";
  }

  private void startGame() {
    script = List.of();
    isRunning = false;
    isOver = false;
    isStartTapped = false;
    isStuck = false;
    plies = 0;
    framesOfThisPly = 0;
    spectators = 0;
    result = 2;
    writtenBy = "";
    score = "";
    pendingTarget = null;
    framesWaitingForWrite = -1;
    framesSinceOver = 0;
    hasLeft = false;
  }

  /** After the result has shown, the popup's Menu button; then the game counts as played. */
  private String leaveFinishedTable() {
    if (hasLeft) return "";
    float[] menu = button("new_game_frame.png", "Menu", 0);
    // The popup grows into place before its buttons hold still.
    if (menu == null || ++framesSinceOver < POPUP_FRAMES) return "";
    hasLeft = true;
    GameSummary summary =
        new GameSummary(currentVariant(), gameNumber, movesFirst, plies, writtenBy, result, score,
            HostActivity.engineBoardPlacement());
    System.out.println("result: game " + (played.size() + 1) + " " + resultWord(result)
        + " after " + plies + " plies, moves sent by " + writtenBy + ", series " + score);
    System.out.println("placement: " + summary.placement());
    played.add(summary);
    String failure = betweenGames.afterGame(played.size(), summary);
    tap(menu);
    return failure;
  }

  /**
   * The history list's face-down tab (the second of its two tabs), its newest game, and the replay
   * to its end; "done" once the replay's last position is printed.
   */
  private String replay(String screen, int framesOnScreen) {
    if (framesOnScreen < DesktopHost.SETTLE_FRAMES) return "";
    if (screen.equals("HistoryScene")) {
      float[] target = hasChosenFaceDownList ? place(HostActivity.engineListRowPlace(0))
          : button("empty_btn.png", "", 1);
      if (target == null || hasTappedStoredGame) return "";
      hasTappedStoredGame = hasChosenFaceDownList;
      hasChosenFaceDownList = true;
      tap(target);
      return "";
    }
    String placement = HostActivity.engineBoardPlacement();
    if (!placement.equals(replayPlacement)) {
      replayPlacement = placement;
      framesOfReplayPlacement = 0;
    }
    if (++framesOfReplayPlacement < FRAMES_OF_A_FINISHED_REPLAY) return "";
    System.out.println("replayed: face-down " + placement);
    return "done";
  }

  static String resultWord(int result) {
    return result == 1 ? "won" : result == -1 ? "lost" : result == 0 ? "drawn" : "unfinished";
  }

  /** A square in red's view, "h2", where this device's board shows it. */
  private float[] square(char file, char rank) {
    int col = file - 'a';
    int row = rank - '0';
    return place(HostActivity.engineSquarePlace(col, movesFirst ? row : 9 - row));
  }

  /** The place of the n-th shown button of the picture and title, or null. */
  private static float[] button(String picture, String title, int n) {
    String[] places = HostActivity.engineButtonPlaces(picture, title).split(";");
    return n < places.length ? place(places[n]) : null;
  }

  private static float[] place(String text) {
    if (text == null || text.isEmpty()) return null;
    String[] parts = text.split(" ");
    return new float[] {Float.parseFloat(parts[0]), Float.parseFloat(parts[1])};
  }

  private static void tap(float[] at) {
    System.out.println("tap: " + at[0] + ", " + at[1]);
    HostActivity.engineTouch(0, at[0], at[1]);
    HostActivity.engineTouch(2, at[0], at[1]);
  }
}
