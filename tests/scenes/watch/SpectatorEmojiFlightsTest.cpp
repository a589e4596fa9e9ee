// How both spectator screens fly an emoji from a player or a spectator: the picture's node, its
// place and z-orders, and how it rises, fades and goes.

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
#include "tests/support/EmojiFlights.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"

namespace {

// Whose emoji: the right player's (side 0), the left player's (side 1) or a spectator's.
enum class From { Right, Left, Audience };

class SpectatorEmojiFlights : public EngineTest {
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
};

// The look, then the states at 0, 1, 1.97, 2.07, 2.47 and 2.57 s.
TEST_F(SpectatorEmojiFlights, EachScreenKeepsItsEmojisLookAndFlight) {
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
       {"on short_button.png@(1220.0,2415.2) z0 g0 (0.5,1) @(120.0,-8.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"normal, phone, left",
       false,
       false,
       From::Left,
       {"on short_button.png@(220.0,2415.2) z0 g0 (0.5,1) @(120.0,-8.0) x(1,1)",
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
       {"on short_button.png@(1220.0,2415.2) z0 g0 (0.5,1) @(120.0,12.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"normal, tablet, audience",
       false,
       true,
       From::Audience,
       {"on ''@(0.0,35.8) z0 g0 (0.5,1) @(720.0,2347.2) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, phone, right",
       true,
       false,
       From::Right,
       {"on short_button.png@(1220.0,2415.2) z0 g9999 (0.5,1) @(120.0,-8.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, phone, left",
       true,
       false,
       From::Left,
       {"on short_button.png@(220.0,2415.2) z0 g9999 (0.5,1) @(120.0,-8.0) x(1,1)",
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
       {"on short_button.png@(220.0,2415.2) z0 g9999 (0.5,1) @(120.0,12.0) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
      {"face-down, tablet, audience",
       true,
       true,
       From::Audience,
       {"on ''@(0.0,35.8) z0 g9999 (0.5,1) @(720.0,2347.2) x(1,1)",
        "shown; shown +396.8; shown +780.4; fading +793.6; fading +793.6; gone"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SpectatorScene* screen = open(c.isFaceDown, c.isTablet);
    ASSERT_NE(screen, nullptr);
    if (c.from == From::Audience) {
      TableEvents::onAudienceChat("Cy", " emoji_4.png");
    } else {
      SpectatorEvents::onAuditUserChat("emoji_3.png", c.from == From::Left ? 1 : 0);
    }
    const std::string picture = c.from == From::Audience ? "emoji_4.png" : "emoji_3.png";
    const std::vector<std::string> seen = {
        describeEmojiFlight(*screen, picture),
        emojiFlightTimeline(*screen, picture, [&](int frames) { step(frames); },
                            {0, 60, 58, 6, 24, 6})};
    EXPECT_EQ(seen, c.seen);
  }
}

}  // namespace
