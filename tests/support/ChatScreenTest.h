#pragma once

#include <string>
#include <vector>

#include "scenes/match/TableScene.h"
#include "scenes/watch/SpectatorScene.h"
#include "tests/support/EngineTest.h"

// A table or a spectator screen of either variant, opened as the host opens it, its players seated
// and the chat on: for the pins of what the tables and the spectator screens draw alike.
class ChatScreenTest : public EngineTest {
 protected:
  // Who says it: the right player (side 0 of a room; the opponent at a table), the left player
  // (side 1 of a room) or the spectator "Cy".
  enum class From { Right, Left, Audience };
  // One case of a pin: the screen, who says it, and what then shows.
  struct Case {
    const char* label;
    bool isFaceDown;
    bool isTablet;
    From from;
    std::vector<std::string> seen;
  };

  // A table with five coins, past its first opening; "Bob" (uid "u2") is seated and the user
  // moves first.
  TableScene* openTable(bool isFaceDown, bool isTablet);
  // A room in the 8-minute mode pushed over the room list, "Lefty" and "Righty" seated.
  SpectatorScene* openSpectator(bool isFaceDown, bool isTablet);

  // The text reaches the table as the host sends it: from the spectator, or else from the opponent.
  static void sayAtTable(From from, const std::string& text);
  // The text reaches the spectator screen as the host sends it, from its player or the spectator.
  static void sayInRoom(From from, const std::string& text);
};
