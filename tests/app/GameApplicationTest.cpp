/*
 * Checks what the application does at launch and when it goes to the background and comes back.
 * Most tests put a screen on stage, set the state it would have in play, send the application away
 * and back, and compare the calls the host recorded with an exact list. The coin balance and the
 * screen left on stage show the effects that do not reach the host. Calls made while a scene is
 * built have to be taken before the round trip, or they would appear in its list.
 */
#include "app/GameApplication.h"

#include <filesystem>

#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "scenes/lobby/LoadingScene.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/ShoppingScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/watch/BlindWatchScene.h"
#include "scenes/watch/SelectRoomScene.h"
#include "scenes/watch/WatchScene.h"
#include "tests/support/EngineTest.h"

namespace {

class Lifecycle : public EngineTest {
 protected:
  std::vector<std::string> leaveAndReturn() {
    application_.onBackground();
    application_.onForeground();
    return host().take();
  }
  static int coins() { return UserModel::getInstance()->getCoin(); }

  GameApplication application_;
};

TEST_F(Lifecycle, LaunchSetsTheScreenUpAndRunsTheLoadingScreen) {
  restart({1080, 2340});
  ASSERT_TRUE(engine::launch(application_));
  step();
  const engine::Director& director = engine::director();
  EXPECT_EQ(director.viewName(), "Korvessa");
  EXPECT_EQ(director.contextAttributes().depthBits, 24);
  // Compared exactly: the literal is one sixtieth of a second as a float.
  EXPECT_EQ(director.frameInterval(), 0.016666668f);
  EXPECT_FALSE(director.areStatisticsShown());
  ASSERT_NE(findMainLayer<LoadingScene>(), nullptr);
  // The layout is 1440 units wide and keeps the screen's shape: 2340 * 1440 / 1080 = 3120.
  EXPECT_EQ(findMainLayer<LoadingScene>()->size(), (engine::Size{1440, 3120}));
}

TEST_F(Lifecycle, ScreenSquarerThanSixteenToNineIsATablet) {
  // The limit is long side over short side below 16/9, about 1.7778. 640 x 1136 gives 1.775 and is
  // a tablet; 2160 x 3839 misses 16:9 by a single pixel row, and 1080 x 1920 meets it exactly and
  // is not a tablet.
  const std::pair<engine::Size, bool> cases[] = {
      {{1080, 1920}, false}, {{720, 1280}, false}, {{1440, 2560}, false}, {{1080, 2340}, false},
      {{1200, 1920}, true},  {{1536, 2048}, true}, {{640, 1136}, true},   {{2160, 3839}, true}};
  for (const auto& [screen, isTablet] : cases) {
    restart(screen);
    engine::launch(application_);
    EXPECT_EQ(UserModel::getInstance()->getIsTablet(), isTablet) << testing::PrintToString(screen);
  }
}

TEST_F(Lifecycle, NamesResolveThroughTheSearchFoldersInOrderAndAtTheRootLast) {
  const std::string root = engine::files().writableFolder();
  engine::EngineSetup setup;
  setup.assetRoot = setup.writableFolder = root;
  engine::stop();
  engine::start(setup);
  GameApplication::addMyCustomeSearchPath();

  // Each file contains its own path, so the text read back tells which folder won. "twin" lies in
  // three places and must come from image/piece_3, ahead of image/piece_2 and the root.
  for (const std::string path : {"image/piece_2/twin", "image/piece_3/twin", "twin", "fonts/font",
                                 "sub/name", "books/sub/name"}) {
    std::filesystem::create_directories(std::filesystem::path(root + path).parent_path());
    engine::files().write(root + path, path);
  }
  EXPECT_EQ(engine::files().read("twin"), "image/piece_3/twin");
  EXPECT_EQ(engine::files().read("fonts/font"), "fonts/font");
  EXPECT_EQ(engine::files().read("sub/name"), "books/sub/name");
  // The folder exists by now, but only files count.
  EXPECT_FALSE(engine::files().exists("image"));
}

TEST_F(Lifecycle, BackgroundPausesFramesAndSoundEvenBeforeAnySceneRuns) {
  using Command = engine::AudioPlayer::Command;
  application_.onBackground();
  EXPECT_TRUE(engine::director().areFramesPaused());
  application_.onForeground();
  EXPECT_FALSE(engine::director().areFramesPaused());

  std::vector<Command> commands;
  for (const auto& call : engine::audio().calls()) commands.push_back(call.command);
  EXPECT_THAT(commands, ElementsAre(Command::PauseMusic, Command::PauseEffects,
                                    Command::ResumeMusic, Command::ResumeEffects));
}

TEST_F(Lifecycle, BothTablesAreReleasedByTheirStateAndCheckedOnReturn) {
  constexpr char kLeave[] = "checkInterstitialAndLeaveRoom()";
  constexpr char kCheck[] = "checkGhostRoom()";
  for (const auto createScene : {OnlineScene::createScene, BlindChessScene::createScene}) {
    auto* table = show<TableScene>(createScene("", false, false, false));
    host().take();
    EXPECT_THAT(leaveAndReturn(), ElementsAre(kLeave, kCheck));
    // The states add up within one pass: this node stays attached, yet once the game has started
    // the table is released by removePlayingRoom(), and once it has finished by the leave call
    // again.
    table->attachNamed(engine::Node::create(), "PRIVATE_ROOMID_LB");
    EXPECT_THAT(leaveAndReturn(), ElementsAre(kCheck));
    table->setIsGameStarted(true);
    EXPECT_THAT(leaveAndReturn(), ElementsAre("removePlayingRoom()", kCheck));
    table->setIsGameFinished(true);
    EXPECT_THAT(leaveAndReturn(), ElementsAre(kLeave, kCheck));

    const int before = coins();
    // A running video holds the table even though the game is finished, so only the check on
    // return is left; the three coins waiting are credited on the same trip.
    table->setIsShowingVideo(true);
    table->setRewardedCoin(3);
    EXPECT_THAT(leaveAndReturn(), ElementsAre(kCheck));
    EXPECT_EQ(coins(), before + 3);
  }
}

TEST_F(Lifecycle, BothSpectatorScreensStopWatchingAndFallBackToTheRoomList) {
  for (const auto createScene : {WatchScene::createScene, BlindWatchScene::createScene}) {
    auto* screen = show<SpectatorScene>(createScene("room-1"));
    host().take();
    screen->setIsNextRoom(false);  // the room's first move has been shown
    screen->attachNamed(engine::Node::create(), "USER_LEAVE_POPUP");
    EXPECT_THAT(leaveAndReturn(), ElementsAre("stopAuditingRoom()"));
    // A scene change would show after a frame, so finding the same screen after the step proves
    // that the leave pop-up kept it.
    step();
    ASSERT_EQ(findMainLayer<SpectatorScene>(), screen);

    screen->detachAllNamed("USER_LEAVE_POPUP");
    screen->setIsNextRoom(true);
    EXPECT_THAT(leaveAndReturn(), IsEmpty());
    step();
    EXPECT_NE(findMainLayer<SelectRoomScene>(), nullptr);
  }
}

TEST_F(Lifecycle, PendingRewardIsCreditedOnceByTheScreenOnTop) {
  show<MenuScene>(MenuScene::createScene())->setRewardedCoin(3);
  engine::scenes().push(ShoppingScene::createScene());
  step();
  findMainLayer<ShoppingScene>()->setRewardCoin(10);
  // The second trip would credit the reward again if it were not cleared. 18 is a balance of 8
  // plus the shop's 10; the menu's 3 waits under the shop until the pop, which makes 21.
  leaveAndReturn();
  leaveAndReturn();
  EXPECT_EQ(coins(), 18);

  engine::scenes().pop();
  step();
  leaveAndReturn();
  leaveAndReturn();
  // The balance is read after a restart, so the credited coins must outlive the session.
  restart();
  EXPECT_EQ(coins(), 21);
}

}  // namespace
