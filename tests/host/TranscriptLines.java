package com.korvessa.app;

import java.util.ArrayList;
import java.util.List;

/** How a device's transcript shows the server's events; "" when each reads as it should. */
final class TranscriptLines {
  private TranscriptLines() {}

  static String namesTheArgumentsOfTheHostsEvents() {
    String[][] cases = {
      {"onUserWin(result=-1)", "onUserWin", "-1"},
      {"updateOpponentValues(layout=\"401046566261562\", movesFirst=1)", "updateOpponentValues",
        "401046566261562", "1"},
      {"onNoMove(): the opponent's time ran out before its move", "onNoMove"},
      // The server's own message, and an event short of its arguments, as they came.
      {"script 83", "script", "83"},
      {"onUserStart true", "onUserStart", "true"},
    };
    List<String> wrong = new ArrayList<>();
    for (String[] c : cases) {
      String[] event = List.of(c).subList(1, c.length).toArray(new String[0]);
      String shown = ServerLink.described(event);
      if (!shown.equals(c[0])) wrong.add(shown + " instead of " + c[0]);
    }
    return String.join("\n", wrong);
  }
}
