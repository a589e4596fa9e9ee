package com.korvessa.app;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.TimeUnit;
import java.util.stream.Stream;

/**
 * Two devices play each other through the loopback game server, each a JVM of its own with the
 * library loaded: whole normal games in each move mode, then a face-down game; a third device
 * watches the first normal game. The server runs in this process for the length of the run, and
 * the devices run their frames on its clock. It prints one transcript of what each device showed
 * and sent and what the server did, in the order of the game time, and checks that both devices
 * agree on each result, series score, stored game and the clocks, that the stored normal games
 * replay to where the boards ended, and that the spectator ended there too. The colours and the
 * face-down layouts come from the seed, so that the same seed plays the same games.
 *
 * <p>With --soak it instead runs one device through that many short games against the server's
 * robot and prints its memory and time.
 */
public final class TwoDevices {
  private static final String USAGE =
      "usage: TwoDevices <library> <asset root> <devices folder> <master games> <xq-replay>"
          + " [--short] [--soak <games>] [--screenshots <folder>] [--seed <number>]";
  /** The normal games: master games that end in mate, one for each move mode in this order. */
  private static final int[] NORMAL_GAMES = {83, 30, 297};

  private static final int FACE_DOWN_GAME = 2;
  private static final int ROBOT_PLIES = 8;
  private static final long DEVICE_MINUTES = 30;
  private static final long REPLAY_MINUTES = 1;
  private static final int DEFAULT_SEED = 1;

  private TwoDevices() {}

  public static void main(String[] args) throws Exception {
    if (args.length < 5) fail(USAGE);
    boolean isShort = false;
    int soak = 0;
    String screenshots = "";
    int seed = DEFAULT_SEED;
    for (int i = 5; i < args.length; i++) {
      boolean hasValue = i + 1 < args.length;
      switch (args[i]) {
        case "--short" -> isShort = true;
        case "--soak" -> soak = hasValue ? number(args[++i]) : 0;
        case "--screenshots" -> screenshots = hasValue ? args[++i] : "";
        case "--seed" -> seed = hasValue ? number(args[++i]) : 0;
        default -> fail(USAGE);
      }
    }
    Path folder = Path.of(args[2]).toAbsolutePath();
    clear(folder);
    List<List<String>> games = ScriptedPlayer.readGames(Path.of(args[3]));
    List<String> failures =
        soak > 0
            ? soak(args, folder, games, soak, screenshots, seed)
            : play(args, folder, games, isShort, screenshots, seed);
    if (!failures.isEmpty()) fail(String.join("\n", failures));
    System.out.println(soak > 0 ? "The soak passed." : "Both devices agree on every game.");
  }

  private static int number(String text) {
    try {
      return Integer.parseInt(text);
    } catch (NumberFormatException error) {
      fail(USAGE);
      return 0;
    }
  }

  private static List<String> play(
      String[] args, Path folder, List<List<String>> games, boolean isShort, String screenshots,
      int seed)
      throws Exception {
    List<GameServer.Plan> schedule = new ArrayList<>();
    List<String> variants = new ArrayList<>();
    for (int mode = 0; mode < (isShort ? 1 : NORMAL_GAMES.length); mode++) {
      schedule.add(new GameServer.Plan(0, NORMAL_GAMES[mode], mode));
      variants.add("chess");
    }
    schedule.add(new GameServer.Plan(1, FACE_DOWN_GAME, 2));
    variants.add("blind");
    List<String> failures = new ArrayList<>();
    Map<String, String> clockDevices = new LinkedHashMap<>();
    clockDevices.put("dev-first", "first");
    clockDevices.put("dev-second", "second");
    clockDevices.put("dev-spectator", "spectator");
    System.out.println(introduction(isShort, seed));
    try (GameServer server = new GameServer(schedule, games, 0, clockDevices, seed)) {
      server.print("server: listening on 127.0.0.1:" + server.port());
      String play = String.join(",", variants);
      List<DeviceWatch.Device> devices =
          List.of(
              start(args, folder, "first", server, "dev-first,Ann,12,7,1530", screenshots,
                  seed, "--play", play),
              start(args, folder, "second", server, "dev-second,Bảo,9,11,1480", screenshots,
                  seed, "--play", play),
              start(args, folder, "spectator", server, "dev-spectator,Chi,0,0,1500",
                  screenshots, seed, "--watch"));
      failures.addAll(DeviceWatch.awaitAll(devices, TimeUnit.MINUTES.toMillis(DEVICE_MINUTES)));
      failures.addAll(server.failures());
      if (!failures.isEmpty()) return failures;
      failures.addAll(compare(devices, variants, args[4], folder, server));
    }
    return failures;
  }

  /** The transcript's first paragraph: what the run will do. */
  private static String introduction(boolean isShort, int seed) {
    String normal =
        isShort
            ? "one normal game, which ends in mate,"
            : NORMAL_GAMES.length + " normal games, one in each move mode, which end in mate,";
    return wrapped("Two devices, first (Ann) and second (Bảo), each a Java VM with the library,"
        + " sign in to the game server here and play " + normal + " and then a face-down game,"
        + " each player tapping its side's moves of a master game; in the face-down game the"
        + " player to move lets its move clock run out once the master game's moves no longer"
        + " fit. A third device, the spectator (Chi), watches the " + (isShort ? "normal" : "first")
        + " game, whose players then take a second over each move. At the end each player"
        + " replays its face-down game. The devices run their frames on the server's clock;"
        + " every line shows the game time and its device, and the server compares both"
        + " players' clocks every " + GameServer.PLIES_BETWEEN_CLOCK_CHECKS + " plies and at"
        + " each result. Colours and face-down layouts come from seed " + seed
        + " (--seed N for others).") + "\n";
  }

  /** The text in lines of at most 100 characters, broken at spaces. */
  private static String wrapped(String text) {
    StringBuilder lines = new StringBuilder();
    int lineStart = 0;
    for (String word : text.split(" ")) {
      boolean isFirst = lines.length() == lineStart;
      if (!isFirst && lines.length() - lineStart + 1 + word.length() > 100) {
        lines.append('\n');
        lineStart = lines.length();
      } else if (!isFirst) {
        lines.append(' ');
      }
      lines.append(word);
    }
    return lines.toString();
  }

  private static List<String> soak(
      String[] args, Path folder, List<List<String>> games, int soak, String screenshots,
      int seed)
      throws Exception {
    // A stored game equal to the newest one is not stored again: each game of a variant opens
    // differently from the one before it. A game plays at least the robot's plies, or all of a
    // shorter script, whichever side moves first: those are the plies that must differ.
    List<GameServer.Plan> schedule = new ArrayList<>();
    String[] previousOpenings = {"", ""};
    int next = 0;
    for (int table = 0; table < soak; table++) {
      int variant = table % 2;
      String opening;
      do {
        next = (next + 1) % games.size();
        List<String> moves = variant == 0 ? games.get(next) : ScriptedPlayer.faceDownPart(games.get(next));
        opening = String.join(" ", moves.subList(0, Math.min(ROBOT_PLIES, moves.size())));
      } while (opening.equals(previousOpenings[variant]));
      previousOpenings[variant] = opening;
      schedule.add(new GameServer.Plan(variant, next + 1, (table / 2) % 3));
    }
    try (GameServer server = new GameServer(schedule, games, ROBOT_PLIES)) {
      server.print("server: listening on 127.0.0.1:" + server.port());
      DeviceWatch.Device device =
          start(args, folder, "soak", server, "dev-soak,Ann,12,7,1530", screenshots, seed,
              "--soak", Integer.toString(soak));
      List<String> failures =
          DeviceWatch.awaitAll(List.of(device), TimeUnit.MINUTES.toMillis(DEVICE_MINUTES));
      for (String line : Files.readAllLines(device.log(), StandardCharsets.UTF_8)) {
        if (line.startsWith("soak:")) System.out.println(line);
      }
      return failures;
    }
  }

  /** Each device draws its seeds from one of its own, which the run's seed gives. */
  private static DeviceWatch.Device start(
      String[] args, Path folder, String name, GameServer server, String account,
      String screenshots, int seed, String... role)
      throws IOException {
    Path data = folder.resolve(name);
    Files.createDirectories(data);
    Path log = folder.resolve(name + ".log");
    String java = Path.of(System.getProperty("java.home"), "bin", "java").toString();
    String classPath = System.getProperty("java.class.path");
    List<String> command =
        new ArrayList<>(List.of(java, "-Xms64m", "-Xmx64m", "-XX:+AlwaysPreTouch"));
    // The compiler works in memory of its own, up to 14 MB at a time, which the allocator keeps
    // once freed; a soak's device interprets, so that its resident memory does not rise by that at
    // whichever game the compiler comes to the larger methods.
    if (role[0].equals("--soak")) command.add("-Xint");
    command.addAll(
        List.of("-Dfile.encoding=UTF-8", "-cp", classPath, DesktopHost.class.getName(), args[0],
            args[1], data.toString(), "-", "--server", Integer.toString(server.port()), "--account",
            account, "--games", args[3]));
    command.addAll(Arrays.asList(role));
    command.add("--seed");
    command.add(Integer.toString(seed * 31 + name.hashCode() % 31));
    if (!screenshots.isEmpty()) {
      command.add("--screenshots");
      command.add(Path.of(screenshots).toAbsolutePath().resolve(name).toString());
    }
    Process process =
        new ProcessBuilder(command).redirectErrorStream(true).redirectOutput(log.toFile()).start();
    server.print(name + ": started, writing to " + log);
    return new DeviceWatch.Device(name, process, log);
  }

  private static List<String> linesOf(DeviceWatch.Device device, String prefix) throws IOException {
    List<String> found = new ArrayList<>();
    for (String line : Files.readAllLines(device.log(), StandardCharsets.UTF_8)) {
      if (line.startsWith(prefix)) found.add(line.substring(prefix.length()));
    }
    return found;
  }

  private static List<String> compare(
      List<DeviceWatch.Device> devices, List<String> variants, String replay, Path folder,
      GameServer server)
      throws Exception {
    List<String> failures = new ArrayList<>();
    DeviceWatch.Device first = devices.get(0);
    DeviceWatch.Device second = devices.get(1);
    List<String> firstResults = linesOf(first, "result: ");
    List<String> secondResults = linesOf(second, "result: ");
    List<String> firstPlacements = linesOf(first, "placement: ");
    List<String> secondPlacements = linesOf(second, "placement: ");
    if (firstResults.size() != variants.size() || secondResults.size() != variants.size()) {
      failures.add("not every game ended on both devices");
      return failures;
    }
    for (int game = 0; game < variants.size(); game++) {
      String a = firstResults.get(game);
      String b = secondResults.get(game);
      String expected =
          a.replace(" won ", " W ").replace(" lost ", " won ").replace(" W ", " lost ");
      String[] scoreA = a.replaceAll(".*series ", "").split(":");
      String[] scoreB = b.replaceAll(".*series ", "").split(":");
      if (!expected.replaceAll(",.*", "").equals(b.replaceAll(",.*", ""))) {
        failures.add("game " + (game + 1) + ": the results differ: " + a + " / " + b);
      }
      if (scoreA.length != 2 || scoreB.length != 2 || !scoreA[0].equals(scoreB[1])
          || !scoreA[1].equals(scoreB[0])) {
        failures.add("game " + (game + 1) + ": the series scores differ: " + a + " / " + b);
      }
      if (!firstPlacements.get(game).equals(secondPlacements.get(game))) {
        failures.add("game " + (game + 1) + ": the boards differ");
      }
    }
    // The stored games: the same moves, in red's view, and opposite results on both devices.
    List<List<String>> stored = new ArrayList<>();
    for (DeviceWatch.Device device : List.of(first, second)) {
      List<String> normal = new ArrayList<>();
      List<String> faceDown = new ArrayList<>();
      for (String line : linesOf(device, "stored: ")) {
        String[] fields = line.substring(line.indexOf(' ') + 1).split(",");
        String moves = redView(fields[5], fields[3].equals("0"));
        String kept = fields[0] + " " + moves + (fields.length > 7 ? " " + fields[6] + " " + fields[7] : "");
        (line.startsWith("normal") ? normal : faceDown).add(kept);
      }
      stored.add(normal);
      stored.add(faceDown);
    }
    for (int list = 0; list < 2; list++) {
      List<String> a = stored.get(list);
      List<String> b = stored.get(2 + list);
      if (a.size() != b.size() || a.isEmpty()) {
        failures.add("the devices stored " + a.size() + " and " + b.size() + " games of a list");
        continue;
      }
      for (int i = 0; i < a.size(); i++) {
        String[] x = a.get(i).split(" ", 2);
        String[] y = b.get(i).split(" ", 2);
        boolean isOpposite =
            (x[0].equals("1") && y[0].equals("2")) || (x[0].equals("2") && y[0].equals("1"))
                || (x[0].equals("0") && y[0].equals("0"));
        if (!isOpposite || !x[1].equals(y[1])) {
          failures.add("stored game " + (i + 1) + " differs: " + a.get(i) + " / " + b.get(i));
        }
      }
    }
    // The stored normal games replayed, against the boards' last positions and the spectator's.
    List<String> normalMoves = new ArrayList<>();
    for (String game : stored.get(0)) normalMoves.add(game.split(" ", 2)[1]);
    List<String> replayed = replay(replay, normalMoves, folder, server);
    int normalGame = 0;
    for (int game = 0; game < variants.size(); game++) {
      if (!variants.get(game).equals("chess")) continue;
      String fen = normalGame < replayed.size() ? replayed.get(normalGame) : "";
      if (!fen.startsWith(firstPlacements.get(game) + " ")) {
        failures.add("game " + (game + 1) + " replays to " + fen + ", not to "
            + firstPlacements.get(game));
      }
      normalGame++;
    }
    // The newest face-down game replayed on each device, against where its board ended.
    int lastFaceDown = variants.lastIndexOf("blind");
    for (DeviceWatch.Device device : List.of(first, second)) {
      List<String> replays = linesOf(device, "replayed: face-down ");
      String board = firstPlacements.get(lastFaceDown);
      if (replays.size() != 1 || !replays.get(0).equals(board)) {
        failures.add(device.name() + "'s face-down game replays to " + replays + ", not to "
            + board);
      }
    }
    List<String> watched = linesOf(devices.get(2), "placement: ");
    if (watched.size() != 1 || !watched.get(0).equals(firstPlacements.get(0))) {
      failures.add("the spectator ended on " + watched + ", not on " + firstPlacements.get(0));
    }
    // The spectator's screen names the first game's winner by colour; red moves first.
    boolean isFirstRed = linesOf(first, "game: 1 ").stream().anyMatch(l -> l.endsWith("first"));
    String firstResult = firstResults.get(0);
    String winner =
        firstResult.contains(" drawn ") ? "Draw!"
            : firstResult.contains(" won ") == isFirstRed ? "Red Wins!" : "Green Wins!";
    List<String> seen = linesOf(devices.get(2), "result: ");
    if (seen.size() != 1 || !seen.get(0).endsWith("\"" + winner + "\"")) {
      failures.add("the spectator saw " + seen + ", not \"" + winner + "\"");
    }
    // The screen logs a move that comes while it still shows an earlier one.
    List<String> early = linesOf(devices.get(2), "host: logWatchEvent(\"wrong_idx_watchmove\", ");
    if (!early.isEmpty()) {
      failures.add("the spectator's screen had " + early.size() + " moves come ahead of their"
          + " turn, the first at " + early.get(0));
    }
    if (failures.isEmpty()) {
      server.print("check: both devices agree on " + variants.size()
          + " results, series scores and boards; their " + stored.get(0).size() + " + "
          + stored.get(1).size() + " stored games match and replay to the boards;"
          + " the spectator ended on the first game's board and its winner");
    }
    return failures;
  }

  /** Stored moves, four digits each in the device's frame, as "h2e2 h9g7" in red's view. */
  private static String redView(String digits, boolean isGreen) {
    List<String> moves = new ArrayList<>();
    for (int at = 0; at + 4 <= digits.length(); at += 4) {
      int fromRow = digits.charAt(at + 1) - '0';
      int toRow = digits.charAt(at + 3) - '0';
      if (isGreen) {
        fromRow = 9 - fromRow;
        toRow = 9 - toRow;
      }
      moves.add("" + (char) ('a' + digits.charAt(at) - '0') + fromRow
          + (char) ('a' + digits.charAt(at + 2) - '0') + toRow);
    }
    return String.join(" ", moves);
  }

  /** Where xq-replay ends each game, in its FEN. */
  private static List<String> replay(
      String tool, List<String> games, Path folder, GameServer server) throws Exception {
    Path records = folder.resolve("stored-games.pgn");
    StringBuilder text = new StringBuilder();
    for (String game : games) {
      String[] moves = game.split(" ");
      text.append("[Event \"stored\"]\n\n");
      for (int i = 0; i < moves.length; i++) {
        if (i % 2 == 0) text.append(i / 2 + 1).append(". ");
        text.append(moves[i]).append(' ');
      }
      text.append("\n\n");
    }
    Files.writeString(records, text.toString(), StandardCharsets.UTF_8);
    // The output goes to a file, so that the wait for the tool is the only one and has its bound.
    Path ends = folder.resolve("stored-games.fen");
    Process process =
        new ProcessBuilder(tool, records.toString())
            .redirectError(ProcessBuilder.Redirect.DISCARD)
            .redirectOutput(ends.toFile())
            .start();
    if (!process.waitFor(REPLAY_MINUTES, TimeUnit.MINUTES)) {
      process.destroyForcibly().waitFor();
      server.print("check: " + tool + " did not end in " + REPLAY_MINUTES + " min");
      return List.of();
    }
    String output = Files.readString(ends, StandardCharsets.UTF_8);
    return output.isEmpty() ? List.of() : List.of(output.split("\n"));
  }

  private static void clear(Path folder) throws IOException {
    if (Files.exists(folder)) {
      try (Stream<Path> paths = Files.walk(folder)) {
        paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
      }
    }
    Files.createDirectories(folder);
  }

  private static void fail(String text) {
    System.err.println(text);
    System.exit(1);
  }
}
