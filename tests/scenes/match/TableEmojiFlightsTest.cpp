// How both tables fly an emoji from the opponent or a spectator: the picture's node, its place and
// z-orders, and how it rises, fades and goes.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/UserModel.h"
#include "scenes/match/TableScene.h"
#include "tests/support/ChatScreenTest.h"
#include "tests/support/EmojiFlights.h"

namespace {

class TableEmojiFlights : public ChatScreenTest {};

// The look, then the states at 0, 1, 1.97, 2.07, 2.47 and 2.57 s.
TEST_F(TableEmojiFlights, EachTableKeepsItsEmojisLookAndFlight) {
  // A row picks the table, device, board type and sender, then gives the two strings expected. The
  // opponent's emoji hangs on short_button.png, so its place is relative to that button, while a
  // spectator's hangs on an unnamed node. The normal rows have g0 and the face-down rows g9999. A
  // spectator's emoji starts at y 2327.2 on a phone, 30 higher on a tablet (2357.2) and 20 higher
  // again with board type 3 (2377.2). The opponent's follows the same steps on the face-down table
  // (-8, 22, 42) but stays at -8 on the normal one.
  const struct {
    const char* label;
    bool isFaceDown;
    bool isTablet;
    int boardType;
    From from;
    // Two entries, compared whole: the look, then six states joined by semicolons. The rise is
    // linear at 396.8 a second, so it reads 780.4 just before two seconds and stops at 793.6,
    // twice 396.8. The emoji then fades in place and is gone by the last reading.
    std::vector<std::string> seen;
  } cases[] = {
      {"normal, phone, opponent",
       false,
       false,
       0,
       From::Right,
       {"on short_button.png@(1220.0,2415.2) z0 g0 (0.5,1) @(132.0,-8.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"normal, phone, audience",
       false,
       false,
       0,
       From::Audience,
       {"on ''@(0.0,0.0) z0 g0 (0.5,1) @(720.0,2327.2) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"normal, tablet, opponent",
       false,
       true,
       0,
       From::Right,
       {"on short_button.png@(1220.0,2415.2) z0 g0 (0.5,1) @(132.0,-8.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"normal, tablet, audience",
       false,
       true,
       0,
       From::Audience,
       {"on ''@(0.0,33.8) z0 g0 (0.5,1) @(720.0,2357.2) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"normal, tablet, tall board, audience",
       false,
       true,
       3,
       From::Audience,
       {"on ''@(0.0,33.8) z0 g0 (0.5,1) @(720.0,2377.2) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, phone, opponent",
       true,
       false,
       0,
       From::Right,
       {"on short_button.png@(1220.0,2415.2) z0 g9999 (0.5,1) @(132.0,-8.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, phone, audience",
       true,
       false,
       0,
       From::Audience,
       {"on ''@(0.0,0.0) z0 g9999 (0.5,1) @(720.0,2327.2) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, tablet, opponent",
       true,
       true,
       0,
       From::Right,
       {"on short_button.png@(1220.0,2415.2) z0 g9999 (0.5,1) @(132.0,22.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, tablet, audience",
       true,
       true,
       0,
       From::Audience,
       {"on ''@(0.0,33.8) z0 g9999 (0.5,1) @(720.0,2357.2) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, tablet, tall board, opponent",
       true,
       true,
       3,
       From::Right,
       {"on short_button.png@(1220.0,2415.2) z0 g9999 (0.5,1) @(132.0,42.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The board type lives in the shared user model, so a row sets it before its table opens, and
    // no row inherits the value of the row before.
    UserModel::getInstance()->setBoardType(c.boardType);
    TableScene* table = openTable(c.isFaceDown, c.isTablet);
    // The spectator's message has a space before the picture's name, and the name looked for below
    // has none, so these rows also hold the table to finding the picture despite the space.
    sayAtTable(c.from, c.from == From::Audience ? " emoji_4.png" : "emoji_3.png");
    const std::string picture = c.from == From::Audience ? "emoji_4.png" : "emoji_3.png";
    // The helper decides how many frames to run between readings, and the lambda lends it the
    // fixture's step for that.
    EXPECT_EQ(emojiFlightSeen(*table, picture, [&](int frames) { step(frames); }), c.seen);
  }
}

}  // namespace
