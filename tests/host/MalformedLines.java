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
import java.util.List;

/**
 * Lines a peer gets wrong, sent to the loopback game server and to a device's link; each method
 * gives "" when the receiver kept going, else what went wrong. Every wait on a socket has a bound.
 */
final class MalformedLines {
  private static final int WAIT_MILLIS = 10_000;

  private MalformedLines() {}

  /** Short lines, and a player alone at its table who moves, syncs and reports; then a sign-in. */
  static String atTheServer() {
    try (GameServer server = new GameServer(List.of(), List.of(List.of("h2e2")), 0);
        Socket socket = new Socket(InetAddress.getLoopbackAddress(), server.port())) {
      socket.setSoTimeout(WAIT_MILLIS);
      BufferedWriter out =
          new BufferedWriter(
              new OutputStreamWriter(socket.getOutputStream(), StandardCharsets.UTF_8));
      BufferedReader in =
          new BufferedReader(
              new InputStreamReader(socket.getInputStream(), StandardCharsets.UTF_8));
      for (String line :
          List.of(
              Wire.line("hello", "u-1", "Ann", 1, 2, 1500),
              "checkLastGame",
              "writeNewMove\t1",
              "syncOpponentTime",
              "scanAllRooms",
              Wire.line("syncOpponentTime", 3.5f),
              Wire.line("writeNewMove", 7, 0, 7, 1, 1),
              Wire.line("gameFinish", 1),
              "startLoginIn")) {
        out.write(line);
        out.write('\n');
      }
      out.flush();
      String answer = in.readLine();
      return answer != null && answer.startsWith("onCheckUIDSuccess\tAnn")
          ? ""
          : "the server answered the sign-in with " + answer;
    } catch (IOException error) {
      return "the server went quiet: " + error;
    }
  }

  /** Events with too few or unreadable arguments, then one the link passes on. */
  static String atTheDevice() {
    try (ServerSocket listener = new ServerSocket(0, 1, InetAddress.getLoopbackAddress())) {
      listener.setSoTimeout(WAIT_MILLIS);
      ServerLink link =
          new ServerLink(listener.getLocalPort(), new String[] {"u-1", "Ann", "1", "2", "1500"});
      List<String> passedOn = new ArrayList<>();
      link.setObserver(
          new ServerLink.Observer() {
            @Override
            public void sent(String method, Object[] arguments) {}

            @Override
            public void received(String[] event) {
              passedOn.add(String.join(" ", event));
            }
          });
      try (Socket device = listener.accept()) {
        BufferedWriter out =
            new BufferedWriter(
                new OutputStreamWriter(device.getOutputStream(), StandardCharsets.UTF_8));
        out.write("onUserWin\tone\nonRoomReady\ttrue\nonTimeSynced\t\nscript\t3\n");
        out.flush();
        for (int wait = 0; wait < WAIT_MILLIS / 100 && passedOn.isEmpty(); wait++) {
          link.awaitEvent(100);
          link.deliverAnswers();
        }
      } finally {
        link.close();
      }
      return passedOn.equals(List.of("script 3")) ? "" : "the link passed on " + passedOn;
    } catch (IOException | InterruptedException | RuntimeException error) {
      return "the link failed: " + error;
    }
  }
}
