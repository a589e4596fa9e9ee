// How both tables show a chat line: its label and bar, their places and z-orders, and how long
// the line stays by its width.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenes/match/TableScene.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ChatScreenTest.h"

namespace {

// Each TEST_F body gets one fixture object, so the cases looped over below share it. The helpers
// called without an object, such as openTable, sayAtTable and step, come through this class from
// its base.
class TableChatLines : public ChatScreenTest {};

TEST_F(TableChatLines, EachTableKeepsItsLinesLookAndTimes) {
  // A row holds a label, isFaceDown, isTablet, the sender and six strings: a look and then its
  // times, for three lines of growing width. An opponent's line is anchored by its right edge at
  // 1425.6 and grows to the left, with the bar centred on it, so the bar's x gives the width away:
  // 1425.6 - 1398.4 = 27.2 is half of the first line, making it about 54.4 wide. The others come
  // to about 844.4 and 1957.2. An audience line is centred on 720, so its bar stays there at any
  // width and only the times tell the three apart.
  const Case cases[] = {
      {"normal, phone, opponent",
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
      {"normal, phone, audience",
       false,
       false,
       From::Audience,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0.5,1) @(720.0,2223.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(720.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line fading, bar fading; line faded, bar gone; line faded, bar "
        "gone; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0.5,1) @(720.0,2223.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(720.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0.5,1) @(720.0,2223.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(720.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"normal, tablet, opponent",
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
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0.5,1) @(720.0,2253.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(720.0,2213.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line fading, bar fading; line faded, bar gone; line faded, bar "
        "gone; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0.5,1) @(720.0,2253.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(720.0,2213.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g0 (0.5,1) @(720.0,2253.2) | bar "
        "'CHAT_FRAME' z9998 g0 (0.5,0.5) @(720.0,2213.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"face-down, phone, opponent",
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
      {"face-down, phone, audience",
       true,
       false,
       From::Audience,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0.5,1) @(720.0,2223.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(720.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line fading, bar fading; line faded, bar gone; line faded, bar "
        "gone; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0.5,1) @(720.0,2223.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(720.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0.5,1) @(720.0,2223.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(720.0,2183.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"face-down, tablet, opponent",
       true,
       true,
       From::Right,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (1,1) @(1425.6,2248.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(1398.4,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line fading, bar fading; line faded, bar gone; line faded, bar "
        "gone; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (1,1) @(1425.6,2248.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(1003.4,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (1,1) @(1425.6,2248.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(447.0,2208.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
      {"face-down, tablet, audience",
       true,
       true,
       From::Audience,
       {"line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0.5,1) @(720.0,2253.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(720.0,2213.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line fading, bar fading; line faded, bar gone; line faded, bar "
        "gone; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0.5,1) @(720.0,2253.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(720.0,2213.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line fading, bar "
        "fading; line faded, bar gone; line faded, bar gone; line faded, bar gone",
        "line fonts/arial.ttf 70 rgb(255,255,255) '' z9999 g9999 (0.5,1) @(720.0,2253.2) | bar "
        "'CHAT_FRAME' z9998 g9998 (0.5,0.5) @(720.0,2213.0) 1.020 x 1.020 of the line",
        "line shown, bar shown; line shown, bar shown; line shown, bar shown; line shown, bar "
        "shown; line shown, bar shown; line fading, bar fading; line faded, bar gone"}},
  };
  // The times strings hold seven samples, in order, split by semicolons. The narrowest line is
  // already fading at the second sample, the middle one at the fourth and the widest at the sixth,
  // so a wider line stays longer. After the fade the label is still there but faded, while the bar
  // is gone. A change to how long lines stay has to be carried into the times strings of all eight
  // rows, since each repeats the same three.
  for (const auto& c : cases) {
    // Puts the row's label into any failure reported during this pass. Without it a mismatch would
    // show two long lists and not say which table, device and sender they belong to.
    SCOPED_TRACE(c.label);
    // A table is opened anew for each row, because the face-down and tablet choices are given on
    // opening. The pointer is used only within this pass, by the lambda below, and the next pass
    // gets its own from openTable.
    TableScene* table = openTable(c.isFaceDown, c.isTablet);
    // The helper is handed three things: a way to say a text and get its label, the name of the
    // bar's frame, and a way to move time on by a number of frames. That keeps the sender and the
    // table out of the helper, which needs only the callbacks. Both lambdas capture by reference,
    // so they must not be kept beyond this pass, when c and table go out of scope.
    const std::vector<std::string> seen = eachChatLineSeen(
        [&](const std::string& text) {
          // The line has to be said before the label is read, so that the label returned is the
          // one the table has after this text and not one from before it. The sender comes from
          // the row, which is what picks right-anchored or centred.
          sayAtTable(c.from, text);
          // Reads the label from the table again for every text instead of holding on to an
          // earlier pointer, so nothing here relies on the table using one label throughout.
          return table->getChatLabel();
        },
        TableScene::kChatFrame, [&](int frames) { step(frames); });
    // Compares the whole list, so a missing, extra or reordered string fails as well as a changed
    // one. Positions are text with one decimal and the bar's scale has three, so a smaller shift
    // shows only if it changes the rounding. As this is EXPECT and not ASSERT, a failing row
    // doesn't stop the rows after it.
    EXPECT_EQ(seen, c.seen);
  }
}

}  // namespace
