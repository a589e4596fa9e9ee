package com.korvessa.app;

import java.io.IOException;
import java.io.Reader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.Properties;
import java.util.Queue;

/**
 * Stands in for the game server. It knows one account, read from a file such as
 * host/server.properties, and one opponent, whom it seats at the user's table when the table looks
 * for one. Like a real server's, its answers never come inside the request: they wait until the
 * host delivers them between two frames.
 */
final class SimulatedServer implements GameService {
  private record Account(
      String userId, String name, String photoUrl, int wins, int losses, int elo, int language) {}

  private final Account account;
  private final Account opponent;
  private final boolean isOnline;
  private boolean isOpponentSeated;
  private final Queue<Runnable> answers = new ArrayDeque<>();

  /** Off the network, the app's country lookup fails, and the server says why. */
  SimulatedServer(Path stateFile, boolean isOnline) throws IOException {
    this.isOnline = isOnline;
    Properties state = new Properties();
    try (Reader reader = Files.newBufferedReader(stateFile)) {
      state.load(reader);
    }
    account =
        new Account(
            state.getProperty("userId", ""),
            state.getProperty("name", ""),
            state.getProperty("photoUrl", ""),
            Integer.parseInt(state.getProperty("wins", "0")),
            Integer.parseInt(state.getProperty("losses", "0")),
            Integer.parseInt(state.getProperty("elo", "0")),
            Integer.parseInt(state.getProperty("languageFlag", "0")));
    opponent =
        new Account(
            state.getProperty("opponentId", "desktop-opponent"),
            state.getProperty("opponentName", "Opponent"),
            "",
            Integer.parseInt(state.getProperty("opponentWins", "0")),
            Integer.parseInt(state.getProperty("opponentLosses", "0")),
            Integer.parseInt(state.getProperty("opponentElo", "1500")),
            0);
  }

  /** Answers the sign-in, and seats the opponent when a normal table looks for one. */
  @Override
  public void call(String method, Object[] arguments) {
    switch (method) {
      case "startLoginIn" -> signIn();
      case "scanAllRooms", "scanTimeRooms" -> seatOpponent();
      case "checkLastGame" -> {
        if (arguments[0].equals(0)) seatOpponent();
      }
      case "logEventWithFirebase" -> {
        if (!isOnline && arguments[0].equals("country_geo_all_sources_failed")) {
          System.out.println("country: no country found, as expected: the run is kept off the"
              + " network, so every lookup of the device's country fails (--online asks them)");
        }
      }
      default -> {}
    }
  }

  /** A server without an account never answers. */
  private void signIn() {
    if (!account.userId().isEmpty()) answers.add(this::answerSignIn);
  }

  /** The opponent takes the other seat of the user's table; the user moves first. */
  private void seatOpponent() {
    if (!account.userId().isEmpty()) answers.add(this::answerRoomReady);
  }

  boolean isOpponentSeated() {
    return isOpponentSeated;
  }

  @Override
  public void deliverAnswers() {
    while (!answers.isEmpty()) answers.remove().run();
  }

  private void answerRoomReady() {
    System.out.println("server: onRoomReady " + opponent);
    isOpponentSeated = true;
    HostActivity.onRoomReady(
        true,
        account.name(),
        opponent.name(),
        opponent.userId(),
        opponent.photoUrl(),
        opponent.wins(),
        opponent.losses(),
        opponent.elo(),
        false,
        0,
        0,
        false);
  }

  private void answerSignIn() {
    System.out.println("server: onCheckUIDSuccess " + account);
    HostActivity.onCheckUIDSuccess(
        account.name(),
        account.photoUrl(),
        account.userId(),
        account.wins(),
        account.losses(),
        account.elo(),
        account.language());
  }
}
