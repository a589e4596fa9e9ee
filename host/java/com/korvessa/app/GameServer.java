package com.korvessa.app;

import java.io.BufferedReader;
import java.io.BufferedWriter;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStreamWriter;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.Set;

/**
 * A small game server on the loopback address: it signs devices in, seats two players of a variant
 * at a table, passes the start, the moves, the clocks' syncs, the results and the scores between
 * them, and shows the tables of the normal game to spectators. It listens on 127.0.0.1 alone, on a
 * port the system picks, until it is closed.
 *
 * <p>Which master game each table plays comes from its schedule; the server tells both players at
 * the seating, so that each plays its side of it. With a robot, every table's second seat is the
 * server's own player, who plays its side of the game's first plies and then resigns. The colours
 * of each table come from the seed.
 *
 * <p>The devices of a run may follow the server's clock: each frame of theirs is a tick of it, and
 * the next tick starts only once every device has ended its frame. So the clocks of two tables
 * count alike, and the server checks that they agree after every ten plies and at each result. It
 * prints the devices' transcripts and its own lines as one stream, in the order of the ticks.
 */
final class GameServer implements AutoCloseable {
  /** One table of the schedule: the variant, the master game (from 1) and the move mode. */
  record Plan(int variant, int game, int moveMode) {}

  /** A ply as its mover sent it: in the mover's own frame. */
  record Ply(int fromCol, int fromRow, int toCol, int toRow, int index, int shortCode) {
    /** The face-down game's form: the four squares' numbers as the digits of one number. */
    int digitCode() {
      return fromCol * 1000 + fromRow * 100 + toCol * 10 + toRow;
    }
  }

  private static final String ROBOT_ID = "server-robot";
  /** The robot's face-down layout: the identities it sends for its hidden pieces. */
  private static final String ROBOT_LAYOUT = "401046566261562";
  /** The server's clock ticks as often as the devices run frames. */
  private static final int TICKS_PER_SECOND = 60;
  /** Every this many plies, and at each result, the tables' clocks are compared. */
  static final int PLIES_BETWEEN_CLOCK_CHECKS = 10;
  /** Two devices' clocks agree when they differ by no more than this, in seconds. */
  private static final int CLOCK_TOLERANCE = 1;

  private final ServerSocket listener;
  private final List<Plan> schedule;
  private final List<List<String>> games;
  private final int robotPlies;
  private final boolean isWatcherExpected;
  private boolean hasWatcherAsked;
  /** Starts held until the expected spectator asks for the rooms: the player and its layout. */
  private final List<Object[]> heldStarts = new ArrayList<>();
  private final Map<String, Player> players = new HashMap<>();
  private final List<Table> tables = new ArrayList<>();
  private final List<Player> waitingWatchers = new ArrayList<>();
  private final List<String> log = new ArrayList<>();
  private final Random colours;
  /** The devices on the server's clock, by user id: the names their transcripts show, in order. */
  private final Map<String, String> clockDevices;
  private final List<Player> onClock = new ArrayList<>();
  /** The devices on the clock whose frame of this tick has not ended yet. */
  private final Set<Player> ticking = new HashSet<>();
  private int tick;
  /** This tick's lines of the transcript, each with the device it belongs to. */
  private final List<String> heard = new ArrayList<>();
  private final List<String> failures = new ArrayList<>();

  private final class Player {
    final String uid;
    String name = "";
    int wins;
    int losses;
    int elo = 1500;
    Connection link;
    /** The table's clocks as this device showed them when asked last. */
    String clocks = "";
    /**
     * On the clock, what the device sent during this tick: it is handled when the tick ends, in
     * the order of the devices, so that devices whose lines come in the same tick are answered
     * alike in every run.
     */
    final List<String[]> inbox = new ArrayList<>();
    /** What was sent while the player was away, delivered when it is back. */
    final List<String> outbox = new ArrayList<>();
    Table table;

    Player(String uid) {
      this.uid = uid;
    }

    boolean isRobot() {
      return uid.equals(ROBOT_ID);
    }

    void send(String name, Object... arguments) {
      if (isRobot()) return;
      String line = Wire.line(name, arguments);
      if (link == null || !link.send(line)) outbox.add(line);
    }
  }

  private static final class Table {
    final String id;
    final int variant;
    final Plan plan;
    final Player[] seats = new Player[2];
    final boolean[] started = new boolean[2];
    final boolean[] reported = new boolean[2];
    final List<Ply> plies = new ArrayList<>();
    final List<Player> watchers = new ArrayList<>();
    boolean isFinished;
    int firstMoverResult;
    /** Whether the player of the smaller user id plays red. */
    boolean isLowerUidRed;
    int redSeat;
    /** The result as the first report gave it: the reporting seat and its result. */
    int reportingSeat = -1;
    int reportedResult;
    Player leaver;
    /** Why the next clock check is due, and why the one whose question is out; "" for none. */
    String clockCheck = "";
    String askedCheck = "";
    Player resigner;

    Table(String id, Plan plan) {
      this.id = id;
      this.variant = plan.variant();
      this.plan = plan;
    }

    int seatOf(Player player) {
      return seats[0] == player ? 0 : 1;
    }

    boolean isFull() {
      return seats[0] != null && seats[1] != null;
    }
  }

  private final class Connection implements Runnable {
    private final Socket socket;
    private final BufferedWriter out;
    private Player player;

    Connection(Socket socket) throws IOException {
      this.socket = socket;
      socket.setTcpNoDelay(true);
      out =
          new BufferedWriter(
              new OutputStreamWriter(socket.getOutputStream(), StandardCharsets.UTF_8));
    }

    synchronized boolean send(String line) {
      try {
        out.write(line);
        out.write('\n');
        out.flush();
        return true;
      } catch (IOException error) {
        return false;
      }
    }

    @Override
    public void run() {
      try (BufferedReader in =
          new BufferedReader(
              new InputStreamReader(socket.getInputStream(), StandardCharsets.UTF_8))) {
        for (String line = in.readLine(); line != null; line = in.readLine()) {
          synchronized (GameServer.this) {
            receive(this, Wire.fields(line));
          }
        }
      } catch (IOException error) {
        // The device went away; it may come back under the same user id.
      }
      synchronized (GameServer.this) {
        if (player != null && player.link == this) {
          player.link = null;
          if (onClock.contains(player)) endFrame(player, new String[] {"bye"});
        }
      }
    }
  }

  /**
   * Listens on 127.0.0.1. The games are master games' moves in red's view, "h2e2"; a robot plays
   * the given number of plies of each table before it resigns, none without one.
   */
  GameServer(List<Plan> schedule, List<List<String>> games, int robotPlies) throws IOException {
    this(schedule, games, robotPlies, Map.of(), 1);
  }

  /**
   * With devices on the clock, user id to name in the transcript's order, the clock starts once
   * they have all signed in. A spectator is expected then: the first normal table starts its game
   * only once the spectator has asked for the live rooms, so that it finds the game running.
   */
  GameServer(
      List<Plan> schedule, List<List<String>> games, int robotPlies,
      Map<String, String> clockDevices, int seed)
      throws IOException {
    this.schedule = schedule;
    this.games = games;
    this.robotPlies = robotPlies;
    this.clockDevices = clockDevices;
    this.isWatcherExpected = !clockDevices.isEmpty();
    this.colours = new Random(seed);
    listener = new ServerSocket(0, 50, InetAddress.getLoopbackAddress());
    Thread acceptor = new Thread(this::accept, "game-server");
    acceptor.setDaemon(true);
    acceptor.start();
  }

  int port() {
    return listener.getLocalPort();
  }

  @Override
  public void close() throws IOException {
    listener.close();
  }

  /** What the server did, a line each: seatings, results and scores. */
  synchronized List<String> log() {
    return new ArrayList<>(log);
  }

  /** The clocks of a table that two devices showed differently. */
  synchronized List<String> failures() {
    return new ArrayList<>(failures);
  }

  /**
   * Prints a line of the run's own, outside the devices' frames: with the game time when devices
   * follow the clock, which stands still before the first tick and after the last.
   */
  synchronized void print(String line) {
    System.out.println(clockDevices.isEmpty() ? line : gameTime() + " " + line);
  }

  /** The time of this tick, "m:ss.ss". */
  private String gameTime() {
    return String.format("%d:%05.2f", tick / TICKS_PER_SECOND / 60,
        tick % (60 * TICKS_PER_SECOND) / (float) TICKS_PER_SECOND);
  }

  /** A line of the server's own; on the clock it goes into the transcript with this tick. */
  private void note(String line) {
    log.add(line);
    if (!clockDevices.isEmpty()) heard.add("server: " + line);
  }

  /** The clocks as a device showed them, in seconds: its player's move and total, then the other's. */
  private static int[] secondsOf(Player player) {
    if (player == null || player.clocks.isEmpty()) return null;
    String[] shown = player.clocks.split(" ");
    int[] seconds = new int[4];
    for (int i = 0; i < 4; i++) {
      String[] parts = i < shown.length ? shown[i].split(":") : new String[0];
      seconds[i] = parts.length == 2 ? number(parts[0]) * 60 + number(parts[1]) : Integer.MIN_VALUE / 2;
    }
    player.clocks = "";
    return seconds;
  }

  private static String clocksText(String name, int total, int move) {
    return String.format("%s %d:%02d + %d:%02d", name, total / 60, total % 60, move / 60, move % 60);
  }

  /** Both players' clocks as the device of the seat shows them, red's first. */
  private static String shownBy(Table table, int seat, int[] seconds) {
    String mine = clocksText(table.seats[seat].name, seconds[1], seconds[0]);
    String other = clocksText(nameOf(table, 1 - seat), seconds[3], seconds[2]);
    return table.redSeat == seat ? mine + ", " + other : other + ", " + mine;
  }

  private static String nameOf(Table table, int seat) {
    return table.seats[seat] == null ? "the player who left" : table.seats[seat].name;
  }

  /** Compares the clocks that both players' devices showed at this tick, and tells the end. */
  private void compareClocks(Table table) {
    String check = table.askedCheck;
    table.askedCheck = "";
    int[][] shown = {secondsOf(table.seats[0]), secondsOf(table.seats[1])};
    String clocks = "";
    for (int seat : new int[] {table.redSeat, 1 - table.redSeat}) {
      if (shown[seat] != null && clocks.isEmpty()) clocks = shownBy(table, seat, shown[seat]);
    }
    if (shown[0] != null && shown[1] != null) {
      boolean isSame = true;
      for (int i = 0; i < 4; i++) {
        isSame &= Math.abs(shown[0][i] - shown[1][(i + 2) % 4]) <= CLOCK_TOLERANCE;
      }
      if (!isSame) {
        String failure = table.id + " " + check + ": the devices show different clocks: "
            + shownBy(table, 0, shown[0]) + " on " + table.seats[0].name + "'s, "
            + shownBy(table, 1, shown[1]) + " on " + table.seats[1].name + "'s";
        failures.add(failure);
        note(failure);
        return;
      }
      clocks = "both devices show " + clocks;
    }
    if (!check.equals("at the end")) {
      note(table.id + " " + check + ": " + clocks);
      return;
    }
    note(table.id + " ends after " + table.plies.size() + " plies: " + endReason(table, shown)
        + "; " + clocks);
  }

  /** Who won and why: mate, time, resignation, or the opponent left; or a draw. */
  private static String endReason(Table table, int[][] shown) {
    if (table.leaver != null) {
      int stays = table.seats[0] == null ? 1 : 0;
      return nameOf(table, stays) + " wins: " + table.leaver.name + " left the table";
    }
    if (table.resigner != null) {
      Player winner = table.seats[0] == table.resigner ? table.seats[1] : table.seats[0];
      return winner.name + " wins: " + table.resigner.name + " resigned";
    }
    if (table.reportedResult == 0) return "a draw";
    int winner = table.reportedResult > 0 ? table.reportingSeat : 1 - table.reportingSeat;
    int loser = 1 - winner;
    String clock = clockRunOut(shown[loser], 0, 1);
    if (clock.isEmpty()) clock = clockRunOut(shown[winner], 2, 3);
    return nameOf(table, winner) + " wins " + (clock.isEmpty() ? "by mate: "
        + nameOf(table, loser) + " has no move" : "on time: " + nameOf(table, loser) + "'s "
        + clock + " ran out");
  }

  /**
   * Which of a player's clocks a device shows at zero, from its seconds at these places: "move
   * clock", "game clock", or "" for neither.
   */
  private static String clockRunOut(int[] seconds, int move, int game) {
    if (seconds == null) return "";
    return seconds[move] <= 0 ? "move clock" : seconds[game] <= 0 ? "game clock" : "";
  }

  private void accept() {
    while (!listener.isClosed()) {
      try {
        Thread thread = new Thread(new Connection(listener.accept()), "game-server-link");
        thread.setDaemon(true);
        thread.start();
      } catch (IOException error) {
        return;
      }
    }
  }

  private void receive(Connection link, String[] message) {
    if (message[0].equals("hello") && message.length >= 6) {
      Player player = players.computeIfAbsent(message[1], Player::new);
      player.name = message[2];
      player.wins = number(message[3]);
      player.losses = number(message[4]);
      player.elo = number(message[5]);
      link.player = player;
      player.link = link;
      while (!player.outbox.isEmpty() && link.send(player.outbox.get(0))) player.outbox.remove(0);
      joinClock(player);
      return;
    }
    Player player = link.player;
    if (player == null) return;
    if (!onClock.contains(player)) {
      handle(player, message);
    } else if (message[0].equals("ticked") || message[0].equals("bye")) {
      endFrame(player, message);
    } else {
      player.inbox.add(message);
    }
  }

  private void handle(Player player, String[] message) {
    try {
      switch (message[0]) {
        case "say" -> heard.add(clockDevices.get(player.uid) + ": " + message[1]);
        case "clocks" -> player.clocks = message[1];
        case "bye" -> onClock.remove(player);
        default -> hostCall(player, message[0], message);
      }
    } catch (ArrayIndexOutOfBoundsException error) {
      // A line short of its message's arguments is a fault of its sender, not of the table.
      System.out.println("server: " + message[0] + " too short; dropped");
    }
  }

  /**
   * A device joins the clock when it signs in; the clock starts once every device has, and each
   * has ended its launch, which counts as the frame of tick 0.
   */
  private void joinClock(Player player) {
    if (!clockDevices.containsKey(player.uid) || onClock.contains(player) || tick > 0) return;
    onClock.add(player);
    ticking.add(player);
    List<String> order = new ArrayList<>(clockDevices.keySet());
    onClock.sort(Comparator.comparingInt(joined -> order.indexOf(joined.uid)));
  }

  /** The device has ended its frame of this tick, "ticked", or leaves the clock, "bye". */
  private void endFrame(Player player, String[] message) {
    if (message[0].equals("bye")) player.inbox.add(message);
    ticking.remove(player);
    if (ticking.isEmpty() && (tick > 0 || onClock.size() == clockDevices.size())) endTick();
  }

  /**
   * Every device has ended its frame of this tick: the tick's lines are printed, the clocks asked
   * for at this tick compared, and the next tick given to each device, with the question for the
   * clocks to the players of a table whose check is due.
   */
  private void endTick() {
    for (Player player : List.copyOf(onClock)) {
      for (String[] message : player.inbox) handle(player, message);
      player.inbox.clear();
    }
    for (Table table : tables) {
      if (!table.askedCheck.isEmpty()) compareClocks(table);
    }
    String time = gameTime();
    for (String line : heard) System.out.println(time + " " + line);
    System.out.flush();
    heard.clear();
    if (onClock.isEmpty()) return;
    tick++;
    Set<Player> asked = new HashSet<>();
    for (Table table : tables) {
      if (table.clockCheck.isEmpty()) continue;
      table.askedCheck = table.clockCheck;
      table.clockCheck = "";
      for (Player seated : table.seats) {
        if (seated != null) asked.add(seated);
      }
    }
    for (Player player : onClock) {
      ticking.add(player);
      player.send("tick", tick, asked.contains(player) ? "clocks" : "");
    }
  }

  private static int number(String text) {
    try {
      return Integer.parseInt(text);
    } catch (NumberFormatException error) {
      return 0;
    }
  }

  private static float decimal(String text) {
    try {
      return Float.parseFloat(text);
    } catch (NumberFormatException error) {
      return 0;
    }
  }

  private void hostCall(Player player, String method, String[] m) {
    Table table = player.table;
    switch (method) {
      case "startLoginIn" ->
          player.send(
              "onCheckUIDSuccess", player.name, "", player.uid, player.wins, player.losses,
              player.elo, 0);
      case "blindChessSignIn" ->
          player.send("updateBlindUserInfo", player.wins, player.losses, player.elo);
      case "scanAllRooms", "scanTimeRooms" -> seat(player, 0);
      case "scanBlindRooms", "scanTimeBlindRooms" -> seat(player, 1);
      case "checkLastGame" -> seat(player, number(m[1]) == 0 ? 0 : 1);
      case "userStart" -> start(player, "");
      case "blindStart" -> start(player, m[1]);
      case "writeShortMove" -> {
        int code = number(m[1]);
        move(player, new Ply(code >>> 28 & 15, code >>> 24 & 15, code >>> 20 & 15,
            code >>> 16 & 15, number(m[2]), code));
      }
      case "writeNewMove", "writeLiteMove", "writeNewBlindMove" ->
          move(player, new Ply(number(m[1]), number(m[2]), number(m[3]), number(m[4]),
              number(m[5]), -1));
      case "checkMoveExist", "checkShortMoveExist", "checkLiteMoveExist", "checkBlindMoveExist" ->
          answerMoveCheck(player, method, number(m[1]));
      case "syncOpponentTime" -> {
        if (table != null && table.isFull()) {
          opponent(table, player).send("onTimeSynced", decimal(m[1]));
        }
      }
      case "gameFinish", "blindGameFinish" -> finish(player, number(m[1]));
      case "onSurrender", "blindSurrender" -> {
        if (table != null && !table.isFinished) table.resigner = player;
      }
      case "writeScore" -> note(player.name + " score " + m[1] + " " + m[2]);
      // A table in the background keeps its game: the room only stops counting as played in.
      case "leaveRoom", "blindLeaveRoom", "checkInterstitialAndLeaveRoom" -> leave(player);
      case "scanAuditRooms" -> {
        waitingWatchers.add(player);
        hasWatcherAsked = true;
        for (Object[] held : heldStarts) start((Player) held[0], (String) held[1]);
        heldStarts.clear();
        listRooms();
      }
      case "auditRoomAtIndex" -> watch(player, m[1]);
      case "stopAuditingRoom", "checkInterstitialAndStopAuditing" -> {
        for (Table watched : tables) {
          if (watched.watchers.remove(player)) countWatchers(watched);
        }
      }
      default -> {}
    }
  }

  private Player opponent(Table table, Player player) {
    return table.seats[1 - table.seatOf(player)];
  }

  /**
   * Whether the seat moves first. The colours go by the players' user ids rather than by who sat
   * down first, so that two devices that come in the same tick get the same colours in every run.
   */
  private static boolean movesFirst(Table table, int seat) {
    Player other = table.seats[1 - seat];
    // A player alone at its table counts as the lower id.
    boolean isLower = other == null || table.seats[seat].uid.compareTo(other.uid) < 0;
    return isLower == table.isLowerUidRed;
  }

  private void seat(Player player, int variant) {
    if (player.table != null && !player.table.isFinished && player.table.variant == variant) return;
    Table table = null;
    for (Table open : tables) {
      if (!open.isFull() && !open.isFinished && open.variant == variant) table = open;
    }
    if (table == null) {
      Plan plan =
          schedule.isEmpty()
              ? new Plan(variant, 1, 0)
              : schedule.get(tables.size() % schedule.size());
      table = new Table("room-" + (tables.size() + 1), new Plan(variant, plan.game(), plan.moveMode()));
      table.isLowerUidRed = colours.nextBoolean();
      tables.add(table);
      table.seats[0] = player;
      player.table = table;
      if (robotPlies == 0) return;
      player = players.computeIfAbsent(ROBOT_ID, Player::new);
      player.name = "Robot";
    }
    table.seats[1] = player;
    player.table = table;
    table.redSeat = movesFirst(table, 0) ? 0 : 1;
    Player red = table.seats[table.redSeat];
    note(table.id + " " + (variant == 0 ? "normal" : "face-down") + " game " + table.plan.game()
        + " move mode " + table.plan.moveMode() + ": " + red.name + " (red, moves first) and "
        + opponent(table, red).name);
    for (int seat = 0; seat < 2; seat++) {
      Player me = table.seats[seat];
      Player other = table.seats[1 - seat];
      me.send("script", table.plan.game());
      // The flag keeps the opponent's card closed: the player sees the START button at once.
      me.send("onRoomReady", movesFirst(table, seat), me.name, other.name, other.uid, "",
          other.wins, other.losses, other.elo, true, table.plan.moveMode(), 0, false);
    }
    listRooms();
  }

  private void start(Player player, String layout) {
    Table table = player.table;
    if (table == null || !table.isFull()) return;
    if (isWatcherExpected && !hasWatcherAsked && table.variant == 0) {
      heldStarts.add(new Object[] {player, layout});
      return;
    }
    int seat = table.seatOf(player);
    table.started[seat] = true;
    Player other = table.seats[1 - seat];
    if (other.isRobot() && !table.started[1 - seat]) {
      table.started[1 - seat] = true;
      if (table.variant == 1) player.send("updateOpponentValues", ROBOT_LAYOUT, movesFirst(table, seat) ? 1 : 0);
      player.send("onUserStart", false, false, movesFirst(table, seat));
    }
    boolean both = table.started[0] && table.started[1];
    if (table.variant == 1) {
      other.send("updateOpponentValues", layout, movesFirst(table, 1 - seat) ? 1 : 0);
    }
    player.send("onUserStart", true, both, movesFirst(table, seat));
    other.send("onUserStart", false, both, movesFirst(table, 1 - seat));
    for (Player watcher : table.watchers) {
      watcher.send("onAuditUserStart", movesFirst(table, seat) ? 1 : 0);
    }
    if (both && other.isRobot() && movesFirst(table, 1 - seat)) robotMove(table);
  }

  private void move(Player player, Ply ply) {
    Table table = player.table;
    if (table == null || !table.isFull() || table.isFinished
        || ply.index() != table.plies.size() + 1) {
      return;
    }
    table.plies.add(ply);
    player.send("onWriteMoveComplete");
    Player other = opponent(table, player);
    sendPly(other, table, ply, false);
    for (Player watcher : table.watchers) {
      watcher.send("onAuditMoveReceived", ply.fromCol(), ply.fromRow(), ply.toCol(), ply.toRow(),
          ply.index(), false);
    }
    if (table.plies.size() % PLIES_BETWEEN_CLOCK_CHECKS == 0) {
      table.clockCheck = "after ply " + table.plies.size();
    }
    if (other.isRobot()) robotMove(table);
  }

  private static void sendPly(Player to, Table table, Ply ply, boolean sync) {
    if (table.variant == 1) {
      to.send("onBlindMoveReceived", ply.digitCode(), ply.index(), sync);
    } else if (ply.shortCode() >= 0) {
      to.send("onShortMoveReceived", ply.shortCode(), ply.index(), sync);
    } else {
      to.send("onMoveReceived", ply.fromCol(), ply.fromRow(), ply.toCol(), ply.toRow(),
          ply.index(), sync);
    }
  }

  /** The robot plays its side of the table's game, and resigns once its plies are played. */
  private void robotMove(Table table) {
    Player robot = table.seats[1];
    Player player = table.seats[0];
    int index = table.plies.size() + 1;
    List<String> game = games.get((table.plan.game() - 1) % games.size());
    List<String> script = table.variant == 1 ? ScriptedPlayer.faceDownPart(game) : game;
    if (table.isFinished) return;
    if (index > robotPlies || index > script.size()) {
      table.isFinished = true;
      note(table.id + " " + robot.name + " resigns after " + table.plies.size() + " plies");
      player.send("onUserWin", 1);
      return;
    }
    String move = script.get(index - 1);
    boolean isRed = movesFirst(table, 1);
    int fromRow = move.charAt(1) - '0';
    int toRow = move.charAt(3) - '0';
    if (!isRed) {
      fromRow = 9 - fromRow;
      toRow = 9 - toRow;
    }
    Ply ply = new Ply(move.charAt(0) - 'a', fromRow, move.charAt(2) - 'a', toRow, index, -1);
    table.plies.add(ply);
    if (table.variant == 0 && table.plan.moveMode() == 0) {
      // The packed form carries the receiver's total time; the robot leaves it as it is.
      int code = ply.fromCol() << 28 | ply.fromRow() << 24 | ply.toCol() << 20 | ply.toRow() << 16
          | 15 << 10;
      ply = new Ply(ply.fromCol(), ply.fromRow(), ply.toCol(), ply.toRow(), index, code);
      table.plies.set(index - 1, ply);
    }
    sendPly(player, table, ply, false);
  }

  private void answerMoveCheck(Player player, String method, int index) {
    Table table = player.table;
    if (table == null) return;
    if (index < 1 || index > table.plies.size()) {
      player.send("onNoMove");
      return;
    }
    Ply ply = table.plies.get(index - 1);
    switch (method) {
      case "checkShortMoveExist" -> player.send("onShortMoveExist", ply.shortCode(), index);
      case "checkBlindMoveExist" -> player.send("onBlindMoveExist", ply.digitCode(), index);
      default ->
          player.send("onMoveExist", ply.fromCol(), ply.fromRow(), ply.toCol(), ply.toRow(), index);
    }
  }

  /** A result as one player counts it: 1 won, -1 lost, 0 a draw; the other gets its own count. */
  private void finish(Player player, int result) {
    Table table = player.table;
    if (table == null) return;
    int seat = table.seatOf(player);
    if (table.reported[seat]) return;
    table.reported[seat] = true;
    note(table.id + " " + player.name + " reports " + ScriptedPlayer.resultWord(result) + " after "
        + table.plies.size() + " plies");
    if (table.isFinished) return;
    table.isFinished = true;
    table.reportingSeat = seat;
    table.reportedResult = result;
    table.clockCheck = "at the end";
    // A player alone at its table has no opponent to tell.
    Player other = opponent(table, player);
    if (other != null) other.send("onUserWin", -result);
    // The spectators count from the first mover's side.
    table.firstMoverResult = movesFirst(table, seat) ? result : -result;
    for (Player watcher : table.watchers) {
      watcher.send("onAuditGameFinish", table.firstMoverResult);
    }
  }

  private void leave(Player player) {
    Table table = player.table;
    if (table == null) return;
    player.table = null;
    if (!table.isFinished && table.isFull()) {
      table.leaver = player;
      table.clockCheck = "at the end";
    }
    table.isFinished = true;
    player.send("onLeaveRoomComplete");
    Player other = opponent(table, player);
    if (other != null && other.table == table) other.send("onOpponentLeaveRoom");
    table.seats[table.seatOf(player)] = null;
  }

  /** Lists the running tables of the normal game to the spectators who asked. */
  private void listRooms() {
    if (waitingWatchers.isEmpty()) return;
    List<Table> shown = new ArrayList<>();
    for (Table table : tables) {
      if (table.isFull() && !table.isFinished && table.variant == 0) shown.add(table);
    }
    if (shown.isEmpty()) return;
    for (Player watcher : waitingWatchers) {
      for (Table table : shown) {
        Player red = table.seats[movesFirst(table, 0) ? 0 : 1];
        Player green = opponent(table, red);
        watcher.send("addAuditRoom", table.id, red.name, green.name, red.elo, green.elo);
      }
      watcher.send("displayAuditRoom");
    }
    waitingWatchers.clear();
  }

  /** A spectator joins: the players, their starts, and the moves played so far at once. */
  private void watch(Player watcher, String roomId) {
    for (Table table : tables) {
      if (!table.id.equals(roomId) || !table.isFull()) continue;
      Player left = table.seats[movesFirst(table, 0) ? 0 : 1];
      Player right = opponent(table, left);
      watcher.send("displayAuditUsers", left.uid, left.name, "", left.wins, left.losses, left.elo,
          false, right.uid, right.name, "", right.wins, right.losses, right.elo, 2, false);
      table.watchers.add(watcher);
      for (int seat = 0; seat < 2; seat++) {
        if (table.started[seat]) watcher.send("onAuditUserStart", movesFirst(table, seat) ? 1 : 0);
      }
      watcher.send("syncAuditMoveIdx", table.plies.size());
      for (Ply ply : table.plies) {
        watcher.send("onAuditMoveReceived", ply.fromCol(), ply.fromRow(), ply.toCol(),
            ply.toRow(), ply.index(), true);
      }
      if (table.isFinished) watcher.send("onAuditGameFinish", table.firstMoverResult);
      note("a spectator watches " + table.id + " from ply " + (table.plies.size() + 1));
      countWatchers(table);
    }
  }

  /** Tells the players of the table how many spectators watch it. */
  private static void countWatchers(Table table) {
    for (Player seated : table.seats) {
      if (seated != null) seated.send("updateAudienceNumber", table.watchers.size());
    }
  }
}
