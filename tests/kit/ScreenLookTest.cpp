/*
 * Opens seven screens under two safe areas and finds the height at which their top row hangs. Each
 * screen is recognised by the picture of one button in that row. The expected height is the lower
 * of the safe area's top and 0.97 of the screen's height.
 */
#include "kit/ScreenLook.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "scenes/lobby/LeaderboardScene.h"
#include "scenes/lobby/PrivateRoomScene.h"
#include "scenes/lobby/SelectTableScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/watch/HistoryWatchScene.h"
#include "scenes/watch/SelectRoomScene.h"
#include "scenes/watch/WatchScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"

namespace {

class ScreenTop : public EngineTest {};

// The top row of each screen hangs from the safe area's top, or from 0.97 of the height when the
// safe area reaches higher (the phone is 2560 high).
TEST_F(ScreenTop, EachScreensTopRowHangsFromTheSafeTopButNeverAbove97Percent) {
  const struct {
    const char* label;
    // Plain creators and lambdas both fit this type, which lets screens that need arguments stand
    // in the same table.
    std::function<engine::Scene*()> create;
    const char* picture;
  } screens[] = {
      {"room list", SelectRoomScene::createScene, "home_btn.png"},
      {"private room", PrivateRoomScene::createScene, "home_btn.png"},
      {"leaderboard", LeaderboardScene::createScene, "home_btn.png"},
      {"table list", SelectTableScene::createScene, "home_btn.png"},
      {"table", [] { return OnlineScene::createScene("", false, false, false); },
       "puzzle_select_btn.png"},
      {"spectator", [] { return WatchScene::createScene("room-1"); }, "puzzle_select_btn.png"},
      {"replay", [] { return HistoryWatchScene::createScene(0, "", RED, "Bob", RESULT_WIN, ""); },
       "home_btn.png"},
  };
  // With the whole screen safe the limit is 0.97 x 2560 = 2483.2; a safe top of 2300 is already
  // lower and is used as it is.
  const struct {
    const char* label;
    float safeTop, rowTop;
  } safeAreas[] = {{"whole screen safe", 2560, 2483.2f}, {"a notch", 2300, 2300}};
  for (const auto& screen : screens) {
    for (const auto& area : safeAreas) {
      SCOPED_TRACE(std::string(screen.label) + ", " + area.label);
      // The safe area is set before the screen is created, so that it is known when the row is
      // placed.
      engine::director().setSafeArea({{0, 0}, {1440, area.safeTop}});
      show(screen.create());
      const auto shown = nodesShowing(*engine::scenes().running(), screen.picture);
      // Stops here if the picture is absent, since front() of an empty vector is undefined.
      ASSERT_FALSE(shown.empty());
      const engine::Node& button = *shown.front();
      // With the anchor at the button's top, the position compared next is the height of its upper
      // edge.
      EXPECT_FLOAT_EQ(button.anchor().y, 1);
      EXPECT_NEAR(button.position().y, area.rowTop, 0.01f);
    }
  }
}

}  // namespace
