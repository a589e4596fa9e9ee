// How both spectator screens show a chat line: its label and bar, their places and z-orders, and
// how long the line stays by its width.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/UserModel.h"
#include "scenes/match/TableEvents.h"
#include "scenes/watch/BlindWatchScene.h"
#include "scenes/watch/SelectRoomScene.h"
#include "scenes/watch/SpectatorEvents.h"
#include "scenes/watch/WatchScene.h"
#include "tests/support/ChatLines.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"

namespace {

constexpr char kShort[] = "hi";
constexpr char kMiddle[] = "a line of chat that is longish";
constexpr char kLong[] = "a much longer line of chat that reaches over most of the screen";

// Whose line: the right player's (side 0), the left player's (side 1) or a spectator's.
enum class From { Right, Left, Audience };

class SpectatorChatLines : public EngineTest {
 protected:
  SpectatorScene* open(bool isFaceDown, bool isTablet) {
    UserModel* model = UserModel::getInstance();
    model->setTimeMode(TIME_8_MIN);
    model->setIsTablet(isTablet);
    model->setIsChatEnabled(true);
    show(SelectRoomScene::createScene());
    engine::scenes().push(isFaceDown ? BlindWatchScene::createScene("room-9")
                                     : WatchScene::createScene("room-7"));
    step();
    SpectatorEvents::displayAuditUsers({"uid-left", "Lefty", "", 3, 4, 1510},
                                       {"uid-right", "Righty", "", 5, 6, 1620}, TIME_8_MIN);
    step();
    host().take();
    return findMainLayer<SpectatorScene>();
  }
  // Each line in turn, the last one gone before the next: its look, then its states at 1.97, 2.03,
  // 2.97, 3.03, 3.97, 4.03 and 4.53 s.
  std::vector<std::string> showEach(SpectatorScene& screen, From from) {
    std::vector<std::string> seen;
    for (const char* text : {kShort, kMiddle, kLong}) {
      std::string shown = text;
      if (from == From::Audience) {
        TableEvents::onAudienceChat("Cy", text);
        shown = "Cy: " + shown;
      } else {
        SpectatorEvents::onAuditUserChat(text, from == From::Left ? 1 : 0);
      }
      const engine::Label* line = labelReading(screen, shown);
      if (!line) return {"no line for " + shown};
      seen.push_back(describeChatLine(*line, SpectatorScene::kChatFrame));
      seen.push_back(chatLineTimeline(*line, SpectatorScene::kChatFrame,
                                      [&](int frames) { step(frames); },
                                      {118, 4, 56, 4, 56, 4, 30}));
    }
    return seen;
  }
};

TEST_F(SpectatorChatLines, EachScreenKeepsItsLinesLookAndTimes) {
  const struct {
    const char* label;
    bool isFaceDown;
    bool isTablet;
    From from;
    std::vector<std::string> seen;
  } cases[] = {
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SpectatorScene* screen = open(c.isFaceDown, c.isTablet);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(showEach(*screen, c.from), c.seen);
  }
}

}  // namespace
