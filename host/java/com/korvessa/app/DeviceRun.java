package com.korvessa.app;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.PrintStream;
import java.lang.management.ManagementFactory;
import java.lang.management.MemoryPoolMXBean;
import java.lang.management.MemoryType;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;

/**
 * One device against the loopback game server: the app from its launch, played by a scripted
 * player through its games (or watching as a spectator), printing each screen, host call and server
 * event. At the end it prints the stored games of both lists. A soak plays many games in this one
 * process, alternating the variants, drops the connection and sends the app to the background and
 * back every few games, and checks after each game that it was stored.
 *
 * <p>A player or spectator runs its frames on the server's clock, and sends the lines of its
 * transcript to the server, which prints those of all devices in the order of its ticks.
 */
final class DeviceRun {
  /** A run stops with a failure after this long without its end. */
  private static final long WALL_LIMIT_MILLIS = 60L * 60 * 1000;
  /** A device that waits this long for the server has lost it. */
  private static final long STALL_MILLIS = 60_000;
  /** Every this many games of a soak, one reconnection and one background step. */
  private static final int SOAK_STEP_EVERY = 5;
  /** The lines of the device's output that its transcript shows. */
  private static final List<String> TRANSCRIPT =
      List.of("screen: ", "game: ", "result: ", "placement: ", "stored: ", "replayed: ",
          "refused: ", "screenshot: ", "host: userStart", "host: blindStart", "host: gameFinish",
          "host: blindGameFinish", "host: writeScore", "host: checkMoveExist",
          "host: checkShortMoveExist", "host: checkLiteMoveExist", "host: checkBlindMoveExist",
          "server: onRoomReady", "server: onUserWin", "server: onNoMove",
          "server: onOpponentLeaveRoom");

  private final ServerLink link;
  private final ScriptedPlayer player;
  private final ScreenshotFolder pictures;
  private final int soakGames;
  private final List<String> failures = new ArrayList<>();
  private int lastStoredCount = -1;
  private final int[] storedCounts = {0, 0};
  private final String[] newestStored = {"", ""};
  private boolean hasReconnected;
  private boolean hasBeenInBackground;
  private long soakStart;
  private long residentAtGame100;

  private DeviceRun(
      ServerLink link, ScreenshotFolder pictures, List<List<String>> games, List<Integer> variants,
      int soak) {
    this.link = link;
    this.pictures = pictures;
    this.soakGames = soak;
    this.player = new ScriptedPlayer(games, variants, soak == 0, this::afterGame);
    link.setObserver(player);
  }

  /** "" when the device played its part, "usage" for bad arguments, else what went wrong. */
  static String main(String[] args) {
    if (args.length < 4) return "usage";
    String library = args[0];
    String assetRoot = args[1];
    String folder = args[2];
    int port = 0;
    String[] account = null;
    Path gamesFile = null;
    List<Integer> variants = new ArrayList<>();
    boolean isSpectator = false;
    int soak = 0;
    String screenshots = "";
    Integer seed = null;
    for (int i = 4; i < args.length; i++) {
      boolean hasValue = i + 1 < args.length;
      switch (args[i]) {
        case "--server" -> port = hasValue ? Integer.parseInt(args[++i]) : 0;
        case "--account" -> account = hasValue ? args[++i].split(",") : null;
        case "--games" -> gamesFile = hasValue ? Path.of(args[++i]) : null;
        case "--play" -> {
          if (!hasValue) return "usage";
          for (String variant : args[++i].split(",")) {
            if (!variant.equals("chess") && !variant.equals("blind")) return "usage";
            variants.add(variant.equals("chess") ? ScriptedPlayer.NORMAL : ScriptedPlayer.FACE_DOWN);
          }
        }
        case "--watch" -> isSpectator = true;
        case "--soak" -> {
          soak = hasValue ? Integer.parseInt(args[++i]) : 0;
          for (int game = 0; game < soak; game++) variants.add(game % 2);
        }
        case "--screenshots" -> screenshots = hasValue ? args[++i] : "";
        case "--seed" -> seed = hasValue ? Integer.parseInt(args[++i]) : null;
        default -> {
          return "usage";
        }
      }
    }
    if (port <= 0 || account == null || account.length != 5 || gamesFile == null) return "usage";
    if (isSpectator == !variants.isEmpty()) return "usage";
    if (!Files.isDirectory(Path.of(assetRoot))) return "There are no assets in " + assetRoot;
    try {
      System.load(Path.of(library).toAbsolutePath().toString());
      Files.createDirectories(Path.of(folder));
      ServerLink link = new ServerLink(port, account);
      HostActivity.server = link;
      if (soak == 0) {
        link.followServerClock();
        System.setOut(transcriptOut(System.out, link::say));
      }
      ScreenshotFolder pictures =
          screenshots.isEmpty() ? ScreenshotFolder.none() : ScreenshotFolder.at(Path.of(screenshots));
      DeviceRun run =
          new DeviceRun(link, pictures, ScriptedPlayer.readGames(gamesFile), variants, soak);
      boolean isLaunched =
          seed == null
              ? HostActivity.engineStart(
                  assetRoot, folder, DesktopHost.SCREEN_WIDTH, DesktopHost.SCREEN_HEIGHT, false)
              : HostActivity.engineStartSeeded(
                  assetRoot, folder, DesktopHost.SCREEN_WIDTH, DesktopHost.SCREEN_HEIGHT, false,
                  seed);
      if (!isLaunched) {
        return "The app did not launch.";
      }
      try {
        String failure = run.runFrames(soak == 0);
        run.printStoredGames();
        link.leaveServerClock();
        link.close();
        return failure;
      } finally {
        HostActivity.engineStop();
      }
    } catch (IOException | RuntimeException | UnsatisfiedLinkError | InterruptedException error) {
      return "The device cannot run: " + error;
    }
  }

  /**
   * Each line printed goes to the device's output, and those of its transcript also to the given
   * receiver.
   */
  private static PrintStream transcriptOut(PrintStream output, Consumer<String> transcript) {
    OutputStream lines =
        new OutputStream() {
          private final ByteArrayOutputStream line = new ByteArrayOutputStream();

          @Override
          public synchronized void write(int b) {
            output.write(b);
            if (b != '\n') {
              line.write(b);
              return;
            }
            String text = line.toString(StandardCharsets.UTF_8);
            line.reset();
            if (TRANSCRIPT.stream().anyMatch(text::startsWith)) transcript.accept(text);
          }

          @Override
          public void flush() {
            output.flush();
          }
        };
    return new PrintStream(lines, true, StandardCharsets.UTF_8);
  }

  /** On the server's clock a frame waits for its tick; otherwise an idle frame waits a moment. */
  private String runFrames(boolean isOnServerClock) throws IOException, InterruptedException {
    long start = System.currentTimeMillis();
    long lastActivity = start;
    soakStart = System.nanoTime();
    String screen = "";
    int framesOnScreen = 0;
    // The launch counts as the first tick's frame.
    if (isOnServerClock) link.endTick();
    while (System.currentTimeMillis() - start < WALL_LIMIT_MILLIS) {
      if (isOnServerClock && !link.awaitTick(STALL_MILLIS)) {
        return "The server's clock has not ticked for " + STALL_MILLIS / 1000 + " s on " + screen
            + ".";
      }
      link.deliverAnswers();
      if (!HostActivity.engineRunFrame(DesktopHost.FRAME_SECONDS)) {
        return "The app ended on " + screen + ".";
      }
      String shown = HostActivity.engineScreenName();
      if (!shown.equals(screen)) {
        if (soakGames == 0) System.out.println("screen: " + shown);
        framesOnScreen = 0;
      }
      screen = shown;
      framesOnScreen++;
      if (framesOnScreen == DesktopHost.SETTLE_FRAMES) {
        String failure = pictures.save(screen);
        if (!failure.isEmpty()) return failure;
      }
      String step = player.step(screen, framesOnScreen);
      if (!failures.isEmpty()) return String.join("; ", failures);
      // The last screen as it ends: the watched game's result on its last board, the replay's last
      // move.
      if (step.equals("done")) return pictures.save(screen + "-End");
      if (!step.isEmpty()) return step;
      if (soakGames > 0) soakSteps();
      if (isOnServerClock) {
        link.endTick();
      } else if (link.hasWaitingEvents() || !player.isWaiting()) {
        lastActivity = System.currentTimeMillis();
      } else if (System.currentTimeMillis() - lastActivity > STALL_MILLIS) {
        return "Nothing has come from the server for " + STALL_MILLIS / 1000 + " s on " + screen
            + ".";
      } else {
        link.awaitEvent(1);
      }
    }
    return "The device is still on " + screen + " after " + WALL_LIMIT_MILLIS / 1000 + " s.";
  }

  /** A reconnection in one game of every few, a background step in another, mid-game. */
  private void soakSteps() throws IOException {
    int game = player.played().size() + 1;
    if (game % SOAK_STEP_EVERY == 2 && !hasReconnected && player.isOnOwnTurnAfter(2)) {
      hasReconnected = true;
      link.reconnect();
    }
    if (game % SOAK_STEP_EVERY == 4 && !hasBeenInBackground && player.isOnOwnTurnAfter(2)) {
      hasBeenInBackground = true;
      HostActivity.engineEnterBackground();
      HostActivity.engineRunFrame(DesktopHost.FRAME_SECONDS);
      HostActivity.engineEnterForeground();
    }
  }

  /**
   * After each game of a soak: it is stored and has a result; the memory after game 1,000 is
   * within 5% of that after game 100.
   */
  private String afterGame(int finished, ScriptedPlayer.GameSummary summary) {
    hasReconnected = false;
    hasBeenInBackground = false;
    if (soakGames == 0) return pictures.save(HostActivity.engineScreenName() + "-Result");
    int list = summary.variant();
    String[] lines = storedLines(list);
    String newest = lines.length == 0 ? "" : lines[lines.length - 1];
    int expected = Math.min(storedCounts[list] + 1, 999);
    if (lines.length != expected || newest.equals(newestStored[list])) {
      failures.add("game " + finished + " is not stored: " + lines.length + " games in its list, "
          + expected + " expected");
    }
    storedCounts[list] = lines.length;
    newestStored[list] = newest;
    lastStoredCount = storedCounts[0] + storedCounts[1];
    if (summary.result() == 2) failures.add("game " + finished + " has no result");
    // One reading a game, so that the failure and the printed line show the figures compared.
    long resident = residentKilobytes();
    if (finished == 100) residentAtGame100 = resident;
    if (finished == 1000 && resident > residentAtGame100 * 1.05) {
      failures.add("the resident memory grew from " + residentAtGame100 + " kB after game 100 to "
          + resident + " kB after game 1,000, more than 5%");
    }
    if (finished % 100 == 0 || finished == soakGames) {
      System.out.printf(
          "soak: %d games in %.1f s, resident %d kB, allocated %d kB, the Java VM's compiled code"
              + " and class data %d kB; %d games stored%n",
          finished, (System.nanoTime() - soakStart) / 1e9, resident,
          HostActivity.engineMemoryInUse() / 1024, javaNonHeapKilobytes(), lastStoredCount);
    }
    return "";
  }

  private static String[] storedLines(int list) {
    String text = HostActivity.engineStoredGames(list);
    return text.isEmpty() ? new String[0] : text.split("\n");
  }

  private void printStoredGames() {
    for (int list = 0; list < 2; list++) {
      String[] lines = storedLines(list);
      int first = Math.max(0, lines.length - 5);
      for (int i = first; i < lines.length; i++) {
        System.out.println("stored: " + (list == 0 ? "normal " : "face-down ") + lines[i]);
      }
    }
  }

  /** What the Java VM has taken outside its heap: compiled code, classes and their data. */
  static long javaNonHeapKilobytes() {
    long bytes = 0;
    for (MemoryPoolMXBean pool : ManagementFactory.getMemoryPoolMXBeans()) {
      if (pool.getType() == MemoryType.NON_HEAP) bytes += pool.getUsage().getCommitted();
    }
    return bytes / 1024;
  }

  /** The process's resident set, from the kernel's status of it; 0 where there is none. */
  static long residentKilobytes() {
    try {
      for (String line : Files.readAllLines(Path.of("/proc/self/status"))) {
        if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("[^0-9]", ""));
      }
    } catch (IOException | NumberFormatException error) {
      return 0;
    }
    return 0;
  }
}
