// How both spectator screens show a chat line: its label and bar, their places and z-orders, and
// how long the line stays by its width.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenes/watch/SpectatorScene.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ChatScreenTest.h"
#include "tests/support/NodeSearch.h"

namespace {

// Adds nothing to ChatScreenTest; the empty class gives these checks a suite name of their own.
// The test relies on shared helpers to open a screen, say a line and read it back, so a change in
// the wording of those readings fails here even if no screen has changed.
class SpectatorChatLines : public ChatScreenTest {};

// One body serves both variants, both device shapes and the three kinds of speaker. In each case
// three lines of growing width are said, and each gives two texts: how it looks, and what becomes
// of it over seven readings. The expected texts are literal, so a moved label, another font size,
// a new z-order or a different stay all fail. A deliberate change of look has to be carried into
// the strings of each case it touches.
TEST_F(SpectatorChatLines, EachScreenKeepsItsLinesLookAndTimes) {
  // The six texts of a case are pairs of look and stay, for the short, the middle and the long
  // line. The bar is centred on its line, so its x gives the width: on the right, 1425.6 - 1398.4
  // = 27.2 is half of 54.4, 1425.6 - 1003.4 = 422.2 is half of 844.4, and 1425.6 - 447.0 = 978.6
  // is half of 1957.2. An audience line is anchored at its middle, so label and bar keep x 720 at
  // each width.
  const Case cases[] = {
      {"normal, phone, right",
       false,
       false,
       From::Right,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (1,1) @(1425.6,2223.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(1398.4,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line fading, bar fading; line faded, bar gone; line faded, bar "
        "gone; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (1,1) @(1425.6,2223.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(1003.4,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (1,1) @(1425.6,2223.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(447.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"normal, phone, left",
       false,
       false,
       From::Left,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0,1) @(14.4,2223.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(41.6,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line fading, bar fading; line faded, bar gone; line faded, bar "
        "gone; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0,1) @(14.4,2223.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(436.6,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0,1) @(14.4,2223.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(993.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"normal, phone, audience",
       false,
       false,
       From::Audience,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0.5,1) @(720.0,2223.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(720.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0.5,1) @(720.0,2223.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(720.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0.5,1) @(720.0,2223.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(720.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"normal, tablet, right",
       false,
       true,
       From::Right,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (1,1) @(1425.6,2248.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(1398.4,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line fading, bar fading; line faded, bar gone; line faded, bar "
        "gone; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (1,1) @(1425.6,2248.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(1003.4,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (1,1) @(1425.6,2248.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(447.0,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"normal, tablet, audience",
       false,
       true,
       From::Audience,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0.5,1) @(720.0,2248.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(720.0,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0.5,1) @(720.0,2248.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(720.0,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0.5,1) @(720.0,2248.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(720.0,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"face-down, phone, right",
       true,
       false,
       From::Right,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (1,1) @(1425.6,2223.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(1398.4,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line fading, bar fading; line faded, bar gone; line faded, bar "
        "gone; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (1,1) @(1425.6,2223.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(1003.4,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (1,1) @(1425.6,2223.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(447.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"face-down, phone, left",
       true,
       false,
       From::Left,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0,1) @(14.4,2223.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(41.6,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line fading, bar fading; line faded, bar gone; line faded, bar "
        "gone; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0,1) @(14.4,2223.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(436.6,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0,1) @(14.4,2223.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(993.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"face-down, phone, audience",
       true,
       false,
       From::Audience,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0.5,1) @(720.0,2223.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(720.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0.5,1) @(720.0,2223.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(720.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0.5,1) @(720.0,2223.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(720.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"face-down, tablet, left",
       true,
       true,
       From::Left,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0,1) @(14.4,2248.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(41.6,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line fading, bar fading; line faded, bar gone; line faded, bar "
        "gone; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0,1) @(14.4,2248.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(436.6,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0,1) @(14.4,2248.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(993.0,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"face-down, tablet, audience",
       true,
       true,
       From::Audience,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0.5,1) @(720.0,2248.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(720.0,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0.5,1) @(720.0,2248.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(720.0,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0.5,1) @(720.0,2248.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(720.0,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
  };
  // The cases differ in few places. Left mirrors right about x 720: 720 - 14.4 and 1425.6 - 720
  // are both 705.6. A tablet puts label and bar 25 higher, at 2248.2 and 2208.0 instead of 2223.2
  // and 2183.0. The g values are 0 for both on the normal screen, but 9999 for the line and 9998
  // for the bar on the face-down one. The stays depend on neither the variant nor the device.
  for (const auto& c : cases) {
    // Adds the case's label to each failure until the iteration ends. Without it, all ten cases
    // would report the same place in the loop and could not be told apart.
    SCOPED_TRACE(c.label);
    // The two flags choose the variant and the device shape. Both variants come back as
    // SpectatorScene, so nothing below has to branch on them. The screen is opened once for a case
    // and takes all three of its lines. On a tablet the right side is checked with the normal
    // variant, the left side with the face-down one, and the audience with both.
    SpectatorScene* screen = openSpectator(c.isFaceDown, c.isTablet);
    // An assertion and not an expectation, because the lambda below dereferences the screen. It
    // ends the whole test, so the cases after a screen that did not open are not run.
    ASSERT_NE(screen, nullptr);
    // The first function says a text and finds its label, and the last one lets frames pass
    // between the readings. The results come in the order of c.seen, a look and then a stay for
    // each line. A short line from the right is shown, then fading, then faded five times; the
    // middle one is shown three times before it fades and the long one five times. Once a line has
    // faded its bar is gone, but the label can still be read.
    const std::vector<std::string> seen = eachChatLineSeen(
        [&](const std::string& text) {
          // The text is said without a name, whoever the speaker is. This has to come first: the
          // label is looked up by its text, and there is none to find until the line has been
          // said.
          sayInRoom(c.from, text);
          // An audience line is shown with its speaker in front, so the lookup must use that
          // longer text. The prefix also counts towards the width: the shortest line from the left
          // or right is already fading at the second reading, while the shortest from the audience
          // fades at the fourth, just as a middle line does. Lines from the two sides are looked
          // up exactly as they were said.
          return labelReading(*screen, c.from == From::Audience ? "Cy: " + text : text);
        },
        SpectatorScene::kChatFrame, [&](int frames) { step(frames); });
    // Vectors are compared by length as well as item by item, so a reading too few fails like a
    // wrong one. Numbers are compared as printed, positions to one decimal and the bar's size to
    // three, so a shift that rounds away goes unnoticed. As an expectation it lets the remaining
    // cases run after a mismatch.
    EXPECT_EQ(seen, c.seen);
  }
}

}  // namespace
