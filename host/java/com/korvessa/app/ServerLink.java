package com.korvessa.app;

import java.io.BufferedReader;
import java.io.BufferedWriter;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStreamWriter;
import java.net.InetAddress;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Parameter;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Deque;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.stream.Collectors;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

/**
 * The device's connection to the game server on the loopback address. The library's host calls
 * go out as they are made; the server's events wait in order until the frame loop delivers them.
 * An opponent's move waits while a piece still slides on the board, as a phone's host holds it
 * until the board can take it.
 *
 * <p>On the server's clock the device runs a frame only when the server gives it the tick, and
 * tells it when the frame has ended; each frame delivers what came before its tick, so that every
 * device of the run sees each event at the same frame, whatever the speed of its process.
 */
final class ServerLink implements GameService {
  /** What the scripted player learns from the traffic. */
  interface Observer {
    void sent(String method, Object[] arguments);

    void received(String[] event);
  }

  /** The server's events that carry an opponent's move. */
  static final Set<String> MOVES =
      Set.of("onShortMoveReceived", "onMoveReceived", "onBlindMoveReceived", "onBlindPosReceived");

  /** The host activity's entry points by name, with their parameters. */
  private static final Map<String, Parameter[]> ENTRY_POINTS =
      Arrays.stream(HostActivity.class.getDeclaredMethods())
          .filter(method -> Modifier.isNative(method.getModifiers()))
          .collect(Collectors.toMap(Method::getName, Method::getParameters));

  private final int port;
  private final String[] account;
  private final LinkedBlockingQueue<String[]> arrived = new LinkedBlockingQueue<>();
  private final Deque<String[]> waiting = new ArrayDeque<>();
  /**
   * A spectator's screen shows its queued moves one by one, and drops the rest at the result: the
   * result waits until the board has stood still this many frames, longer than the longest slide
   * of a piece and the rest after it.
   */
  private static final int FRAMES_OF_A_STILL_BOARD = 60;

  private Observer observer;
  private boolean isOnServerClock;
  private boolean areClocksAsked;
  private String shownPlacement = "";
  private int framesOfThisPlacement;
  private Socket socket;
  private BufferedWriter out;

  /** The account: user id, name, wins, losses, elo. */
  ServerLink(int port, String[] account) throws IOException {
    this.port = port;
    this.account = account.clone();
    connect();
  }

  void setObserver(Observer observer) {
    this.observer = observer;
  }

  private void connect() throws IOException {
    socket = new Socket(InetAddress.getLoopbackAddress(), port);
    // A tick's short lines go out at once: the server's clock waits for them.
    socket.setTcpNoDelay(true);
    out =
        new BufferedWriter(new OutputStreamWriter(socket.getOutputStream(), StandardCharsets.UTF_8));
    Socket current = socket;
    Thread reader =
        new Thread(
            () -> {
              try (BufferedReader in =
                  new BufferedReader(
                      new InputStreamReader(current.getInputStream(), StandardCharsets.UTF_8))) {
                for (String line = in.readLine(); line != null; line = in.readLine()) {
                  arrived.add(Wire.fields(line));
                }
              } catch (IOException error) {
                // Closed by a reconnection or by the end of the run.
              }
            },
            "server-link");
    reader.setDaemon(true);
    reader.start();
    send(Wire.line("hello", (Object[]) account));
  }

  /**
   * Drops the connection and opens a new one, as a phone that loses its network for a moment: the
   * table shows the slow connection until the link is back.
   */
  void reconnect() throws IOException {
    System.out.println("link: reconnecting");
    HostActivity.onSlowConnection();
    socket.close();
    connect();
    HostActivity.onReconnect();
  }

  void close() throws IOException {
    socket.close();
  }

  /** From now on, frames run on the server's ticks. */
  void followServerClock() {
    isOnServerClock = true;
  }

  /**
   * Waits at most this long for the server's next tick, and keeps what came before it for the
   * frame; false when none came.
   */
  boolean awaitTick(long millis) throws InterruptedException {
    long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(millis);
    while (true) {
      String[] event = arrived.poll(deadline - System.nanoTime(), TimeUnit.NANOSECONDS);
      if (event == null) return false;
      if (!event[0].equals("tick")) {
        waiting.add(event);
        continue;
      }
      areClocksAsked = event.length > 2 && event[2].equals("clocks");
      return true;
    }
  }

  /** The frame of the tick has ended; the server asked for the table's clocks with some ticks. */
  void endTick() {
    if (areClocksAsked) send(Wire.line("clocks", HostActivity.engineTableClocks()));
    send("ticked");
  }

  /** A line of the device's transcript, which the server prints in the order of the ticks. */
  void say(String line) {
    if (isOnServerClock) send(Wire.line("say", line));
  }

  /** The device runs no more frames: the server's clock no longer waits for it. */
  void leaveServerClock() {
    if (isOnServerClock) send("bye");
    isOnServerClock = false;
  }

  private synchronized void send(String line) {
    try {
      out.write(line);
      out.write('\n');
      out.flush();
    } catch (IOException error) {
      System.out.println("link: cannot send " + line.split("\t", 2)[0] + ": " + error);
    }
  }

  @Override
  public void call(String method, Object[] arguments) {
    send(Wire.line(method, arguments));
    if (observer != null) observer.sent(method, arguments);
  }

  /** Waits at most this long for the server to say something new. */
  void awaitEvent(long millis) throws InterruptedException {
    if (!waiting.isEmpty() || !arrived.isEmpty()) return;
    String[] event = arrived.poll(millis, TimeUnit.MILLISECONDS);
    if (event != null) waiting.add(event);
  }

  boolean hasWaitingEvents() {
    return !waiting.isEmpty() || !arrived.isEmpty();
  }

  @Override
  public void deliverAnswers() {
    if (!isOnServerClock) arrived.drainTo(waiting);
    while (!waiting.isEmpty()) {
      String[] event = waiting.peek();
      if (MOVES.contains(event[0]) && HostActivity.engineBoardBusy()) return;
      if (event[0].equals("onAuditGameFinish") && !hasShownEveryMove()) return;
      waiting.remove();
      System.out.println("server: " + described(event));
      try {
        deliver(event);
        if (observer != null) observer.received(event);
      } catch (NumberFormatException | ArrayIndexOutOfBoundsException error) {
        // The arguments are read before the library is called: a malformed event changes nothing.
        System.out.println("link: " + event[0] + " malformed (" + error + "); dropped");
      }
    }
  }

  /**
   * An event with each argument named as the host activity's entry point names it, texts in
   * quotes: "onUserWin(result=1)"; the server's own messages as they came.
   */
  static String described(String[] event) {
    Parameter[] parameters = ENTRY_POINTS.get(event[0]);
    if (parameters == null || parameters.length != event.length - 1) {
      return String.join(" ", event);
    }
    List<String> arguments = new ArrayList<>();
    for (int i = 0; i < parameters.length; i++) {
      String value = event[i + 1];
      boolean isText = parameters[i].getType() == String.class;
      arguments.add(parameters[i].getName() + "=" + (isText ? "\"" + value + "\"" : value));
    }
    String call = event[0] + "(" + String.join(", ", arguments) + ")";
    // The answer to the question whether the opponent's overdue move came.
    return event[0].equals("onNoMove") ? call + ": the opponent's time ran out before its move"
        : call;
  }

  private boolean hasShownEveryMove() {
    String placement = HostActivity.engineBoardPlacement();
    if (!placement.equals(shownPlacement)) {
      shownPlacement = placement;
      framesOfThisPlacement = 0;
    }
    return ++framesOfThisPlacement >= FRAMES_OF_A_STILL_BOARD;
  }

  private static int i(String[] e, int at) {
    return Integer.parseInt(e[at]);
  }

  private static boolean z(String[] e, int at) {
    return Boolean.parseBoolean(e[at]);
  }

  private static float f(String[] e, int at) {
    return Float.parseFloat(e[at]);
  }

  private static void deliver(String[] e) {
    switch (e[0]) {
      case "onCheckUIDSuccess" ->
          HostActivity.onCheckUIDSuccess(e[1], e[2], e[3], i(e, 4), i(e, 5), i(e, 6), i(e, 7));
      case "updateBlindUserInfo" -> HostActivity.updateBlindUserInfo(i(e, 1), i(e, 2), i(e, 3));
      case "onRoomCreated" -> HostActivity.onRoomCreated();
      case "onRoomReady" ->
          HostActivity.onRoomReady(z(e, 1), e[2], e[3], e[4], e[5], i(e, 6), i(e, 7), i(e, 8),
              z(e, 9), i(e, 10), i(e, 11), z(e, 12));
      case "onUserStart" -> HostActivity.onUserStart(z(e, 1), z(e, 2), z(e, 3));
      case "updateOpponentValues" -> HostActivity.updateOpponentValues(e[1], i(e, 2));
      case "onShortMoveReceived" -> HostActivity.onShortMoveReceived(i(e, 1), i(e, 2), z(e, 3));
      case "onMoveReceived" ->
          HostActivity.onMoveReceived(i(e, 1), i(e, 2), i(e, 3), i(e, 4), i(e, 5), z(e, 6));
      case "onBlindMoveReceived" -> HostActivity.onBlindMoveReceived(i(e, 1), i(e, 2), z(e, 3));
      case "onShortMoveExist" -> HostActivity.onShortMoveExist(i(e, 1), i(e, 2));
      case "onMoveExist" ->
          HostActivity.onMoveExist(i(e, 1), i(e, 2), i(e, 3), i(e, 4), i(e, 5));
      case "onBlindMoveExist" -> HostActivity.onBlindMoveExist(i(e, 1), i(e, 2));
      case "onNoMove" -> HostActivity.onNoMove();
      case "onWriteMoveComplete" -> HostActivity.onWriteMoveComplete();
      case "onTimeSynced" -> HostActivity.onTimeSynced(f(e, 1));
      case "onUserWin" -> HostActivity.onUserWin(i(e, 1));
      case "onOpponentLeaveRoom" -> HostActivity.onOpponentLeaveRoom();
      case "onLeaveRoomComplete" -> HostActivity.onLeaveRoomComplete();
      case "updateAudienceNumber" -> HostActivity.updateAudienceNumber(i(e, 1));
      case "addAuditRoom" -> HostActivity.addAuditRoom(e[1], e[2], e[3], i(e, 4), i(e, 5));
      case "displayAuditRoom" -> HostActivity.displayAuditRoom();
      case "displayAuditUsers" ->
          HostActivity.displayAuditUsers(e[1], e[2], e[3], i(e, 4), i(e, 5), i(e, 6), z(e, 7),
              e[8], e[9], e[10], i(e, 11), i(e, 12), i(e, 13), i(e, 14), z(e, 15));
      case "onAuditUserStart" -> HostActivity.onAuditUserStart(i(e, 1));
      case "syncAuditMoveIdx" -> HostActivity.syncAuditMoveIdx(i(e, 1));
      case "onAuditMoveReceived" ->
          HostActivity.onAuditMoveReceived(i(e, 1), i(e, 2), i(e, 3), i(e, 4), i(e, 5), z(e, 6));
      case "onAuditGameFinish" -> HostActivity.onAuditGameFinish(i(e, 1));
      default -> {}
    }
  }
}
