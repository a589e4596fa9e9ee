// How both tables show a chat line: its label and bar, their places and z-orders, and how long
// the line stays by its width.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/UserModel.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/match/TableEvents.h"
#include "tests/support/ChatLines.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr char kShort[] = "hi";
constexpr char kMiddle[] = "a line of chat that is longish";
constexpr char kLong[] = "a much longer line of chat that reaches over most of the screen";

class TableChatLines : public EngineTest {
 protected:
  TableScene* open(bool isFaceDown, bool isTablet) {
    UserModel* model = UserModel::getInstance();
    model->setCoin(5);
    model->setIsFirstOpen(false);
    model->setIsTablet(isTablet);
    model->setIsChatEnabled(true);
    TableScene* table = nullptr;
    if (isFaceDown) {
      model->setGameMode(MODE_BLIND_CHESS);
      table = show<BlindChessScene>(BlindChessScene::createScene("", false, false, false));
    } else {
      model->setGameMode(MODE_CHESS);
      table = show<OnlineScene>(OnlineScene::createScene("", false, false, false));
    }
    TableEvents::onRoomReady({true, "Ann", "Bob", "u2", "", 3, 4, 1400, true, 0});
    step();
    host().take();
    return table;
  }
  // Each line in turn, the last one gone before the next: its look, then its states at 1.97, 2.03,
  // 2.97, 3.03, 3.97, 4.03 and 4.53 s.
  std::vector<std::string> showEach(TableScene& table, bool fromAudience) {
    std::vector<std::string> seen;
    for (const char* text : {kShort, kMiddle, kLong}) {
      if (fromAudience) {
        TableEvents::onAudienceChat("Cy", text);
      } else {
        TableEvents::onOtherChat(text);
      }
      const engine::Label& line = *table.getChatLabel();
      seen.push_back(describeChatLine(line, TableScene::kChatFrame));
      seen.push_back(chatLineTimeline(line, TableScene::kChatFrame,
                                      [&](int frames) { step(frames); },
                                      {118, 4, 56, 4, 56, 4, 30}));
    }
    return seen;
  }
};

TEST_F(TableChatLines, EachTableKeepsItsLinesLookAndTimes) {
  const struct {
    const char* label;
    bool isFaceDown;
    bool isTablet;
    bool fromAudience;
    std::vector<std::string> seen;
  } cases[] = {
      {"normal, phone, opponent",
       false,
       false,
       false,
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
       true,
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
       false,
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
       true,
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
       false,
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
       true,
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
       false,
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
       true,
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TableScene* table = open(c.isFaceDown, c.isTablet);
    EXPECT_EQ(showEach(*table, c.fromAudience), c.seen);
  }
}

}  // namespace
