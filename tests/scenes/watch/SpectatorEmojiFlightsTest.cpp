// How both spectator screens fly an emoji from a player or a spectator: the picture's node, its
// place and z-orders, and how it rises, fades and goes.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenes/watch/SpectatorScene.h"
#include "tests/support/ChatScreenTest.h"
#include "tests/support/EmojiFlights.h"

namespace {

// Adds nothing to ChatScreenTest; gtest takes a suite's name from its class, so this gives the
// flights a suite of their own.
class SpectatorEmojiFlights : public ChatScreenTest {};

// The look, then the states at 0, 1, 1.97, 2.07, 2.47 and 2.57 s.
TEST_F(SpectatorEmojiFlights, EachScreenKeepsItsEmojisLookAndFlight) {
  // Each look reads: the parent's picture and place, local z, global z, anchor, the emoji's place
  // in that parent, scale. A player's emoji hangs on that side's short_button.png, so left and
  // right share the local place and differ in the parent's x, 220 or 1220. A spectator's hangs on
  // a node without a picture. Face-down rooms differ from normal ones in the global z, 9999
  // against 0, and tablets place the emoji 20 higher. The rise is steady at 396.8 a second and
  // ends at 2 s with 793.6, where the fade begins.
  const Case cases[] = {
      {"normal, phone, right",
       false,
       false,
       From::Right,
       {"on short_button.png@(1220.0,2415.2) z0 g0 (0.5,1) @(132.0,-8.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"normal, phone, left",
       false,
       false,
       From::Left,
       {"on short_button.png@(220.0,2415.2) z0 g0 (0.5,1) @(132.0,-8.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"normal, phone, audience",
       false,
       false,
       From::Audience,
       {"on ''@(0.0,0.0) z0 g0 (0.5,1) @(720.0,2327.2) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"normal, tablet, right",
       false,
       true,
       From::Right,
       {"on short_button.png@(1220.0,2415.2) z0 g0 (0.5,1) @(132.0,12.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"normal, tablet, audience",
       false,
       true,
       From::Audience,
       {"on ''@(0.0,33.8) z0 g0 (0.5,1) @(720.0,2347.2) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, phone, right",
       true,
       false,
       From::Right,
       {"on short_button.png@(1220.0,2415.2) z0 g9999 (0.5,1) @(132.0,-8.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, phone, left",
       true,
       false,
       From::Left,
       {"on short_button.png@(220.0,2415.2) z0 g9999 (0.5,1) @(132.0,-8.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, phone, audience",
       true,
       false,
       From::Audience,
       {"on ''@(0.0,0.0) z0 g9999 (0.5,1) @(720.0,2327.2) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, tablet, left",
       true,
       true,
       From::Left,
       {"on short_button.png@(220.0,2415.2) z0 g9999 (0.5,1) @(132.0,12.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, tablet, audience",
       true,
       true,
       From::Audience,
       {"on ''@(0.0,33.8) z0 g9999 (0.5,1) @(720.0,2347.2) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SpectatorScene* screen = openSpectator(c.isFaceDown, c.isTablet);
    ASSERT_NE(screen, nullptr);
    // The audience's message carries a leading space that the picture's name lacks, so the search
    // below uses the bare name.
    sayInRoom(c.from, c.from == From::Audience ? " emoji_4.png" : "emoji_3.png");
    const std::string picture = c.from == From::Audience ? "emoji_4.png" : "emoji_3.png";
    // The helper advances time through this callback, which lets it sample the states between
    // steps while the fixture runs the frames.
    EXPECT_EQ(emojiFlightSeen(*screen, picture, [&](int frames) { step(frames); }), c.seen);
  }
}

}  // namespace
