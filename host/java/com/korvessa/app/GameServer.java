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
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * A small game server on the loopback address: it signs devices in, seats two players of a variant
 * at a table, passes the start, the moves, the clocks' syncs, the results and the scores between
 * them, and shows the tables of the normal game to spectators. It listens on 127.0.0.1 alone, on a
 * port the system picks, until it is closed.
 *
 * <p>Which master game each table plays comes from its schedule; the server tells both players at
 * the seating, so that each plays its side of it. With a robot, every table's second seat is the
 * server's own player, who plays its side of the game's first plies and then resigns.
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

  private final class Player {
    final String uid;
    String name = "";
    int wins;
    int losses;
    int elo = 1500;
    Connection link;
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
            try {
              receive(this, Wire.fields(line));
            } catch (ArrayIndexOutOfBoundsException error) {
              // A line short of its message's arguments is a fault of its sender, not of the table.
              System.out.println("server: " + line.split("\t", 2)[0] + " too short; dropped");
            }
          }
        }
      } catch (IOException error) {
        // The device went away; it may come back under the same user id.
      }
      synchronized (GameServer.this) {
        if (player != null && player.link == this) player.link = null;
      }
    }
  }

  /**
   * Listens on 127.0.0.1. The games are master games' moves in red's view, "h2e2"; a robot plays
   * the given number of plies of each table before it resigns, none without one.
   */
  GameServer(List<Plan> schedule, List<List<String>> games, int robotPlies) throws IOException {
    this(schedule, games, robotPlies, false);
  }

  /**
   * With a spectator expected, the first normal table starts its game only once the spectator has
   * asked for the live rooms, so that it finds the game running.
   */
  GameServer(
      List<Plan> schedule, List<List<String>> games, int robotPlies, boolean isWatcherExpected)
      throws IOException {
    this.schedule = schedule;
    this.games = games;
    this.robotPlies = robotPlies;
    this.isWatcherExpected = isWatcherExpected;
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
      return;
    }
    Player player = link.player;
    if (player == null) return;
    hostCall(player, message[0], message);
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
      case "writeScore" -> log.add(player.name + " score " + m[1] + " " + m[2]);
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
        for (Table watched : tables) watched.watchers.remove(player);
      }
      default -> {}
    }
  }

  private Player opponent(Table table, Player player) {
    return table.seats[1 - table.seatOf(player)];
  }

  /**
   * Whether the seat moves first: the first seat at tables 1 and 2, the second at tables 3 and 4,
   * and so on, so that the colours change from each game of a variant to its next.
   */
  private static boolean movesFirst(Table table, int seat) {
    boolean isFirstSeatRed = (Integer.parseInt(table.id.substring(5)) - 1) / 2 % 2 == 0;
    return (seat == 0) == isFirstSeatRed;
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
      tables.add(table);
      table.seats[0] = player;
      player.table = table;
      if (robotPlies == 0) return;
      player = players.computeIfAbsent(ROBOT_ID, Player::new);
      player.name = "Robot";
    }
    table.seats[1] = player;
    player.table = table;
    log.add(table.id + " " + (variant == 0 ? "normal" : "face-down") + " game " + table.plan.game()
        + " move mode " + table.plan.moveMode() + ": " + table.seats[0].name + " and "
        + table.seats[1].name);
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
      log.add(table.id + " " + robot.name + " resigns after " + table.plies.size() + " plies");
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
    log.add(table.id + " " + player.name + " reports " + result + " after " + table.plies.size()
        + " plies");
    if (table.isFinished) return;
    table.isFinished = true;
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
      log.add("a spectator watches " + table.id + " from ply " + (table.plies.size() + 1));
    }
  }
}
