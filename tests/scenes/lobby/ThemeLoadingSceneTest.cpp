/*
 * Tests the loading screen, which fills the caches with the board theme's pictures and then moves
 * on to the scene that belongs to the game mode. The fixture writes the mode to the shared user
 * model, shows the screen and lets frames pass until another main layer is running. The face-down
 * mode also waits for the user's face-down record and, unless the ad flag is set, for a minimum
 * stay. Theme, privacy and first-open settings are therefore made before open(), while the record
 * and the ad flag may arrive during the wait.
 */
#include "scenes/lobby/ThemeLoadingScene.h"

#include <memory>

#include "core/UserModel.h"
#include "scenes/lobby/FollowingScene.h"
#include "scenes/lobby/LeaderboardScene.h"
#include "scenes/lobby/PrivateRoomScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/watch/SelectRoomScene.h"
#include "tests/support/EngineTest.h"

namespace {

class ThemeLoading : public EngineTest {
 protected:
  // Looks only at the first child of the running scene. No scene, no child and a child of another
  // type all give null, so callers can use the result as a yes or no.
  template <class Screen>
  static Screen* running() {
    const engine::Scene* scene = engine::scenes().running();
    return scene && !scene->children().empty()
               ? dynamic_cast<Screen*>(scene->children().front().get())
               : nullptr;
  }
  static bool isLoading() { return running<ThemeLoadingScene>(); }

  // Only the room is passed to createScene(); the mode travels through the model and has to be
  // there first.
  void open(GAME_MODE mode, const std::string& room = "") {
    UserModel::getInstance()->setGameMode(mode);
    show(ThemeLoadingScene::createScene(room));
  }
  // Puts a face-down record in the model, which is what the face-down mode waits for. The model
  // takes ownership of it.
  static void signInToFaceDown() {
    auto user = std::make_unique<ChessUser>();
    user->setElo(1200);
    UserModel::getInstance()->setBlindUser(std::move(user));
  }
};

TEST_F(ThemeLoading, LoadsATableInTheBoardThemeAndTheFlags) {
  UserModel::getInstance()->setBoardType(3);
  open(MODE_WATCH);
  ASSERT_TRUE(runUntil("the room list", [] { return !isLoading(); }));
  // Theme 3 picks the pictures ending in _3. The king_fx pictures do not follow the theme: 5_11 is
  // loaded for theme 0 as well.
  for (const char* picture :
       {"ok_circle_btn.png", "uncheck_box.png", "chess_board_3.png", "bo_do_3.png",
        "empty_xanh_3.png", "xi_xanh_3.png", "king_fx_5_0.png", "king_fx_5_11.png"}) {
    EXPECT_TRUE(engine::textures().holds(picture)) << picture;
  }
  EXPECT_FALSE(engine::textures().holds("chess_board_1.png"));
  EXPECT_TRUE(engine::spriteFrames().find("vn.png"));
  EXPECT_THAT(host().take(), ElementsAre("scanAuditRooms()")) << "only the room list's own request";
}

TEST_F(ThemeLoading, ThemeOutsideTheEightLoadsNoBoardButStillRoutes) {
  // Theme 0 must not fall back to theme 1, so neither board may be in the cache afterwards.
  UserModel::getInstance()->setBoardType(0);
  open(MODE_CHESS);
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("loading_invalid_theme"))"));
  ASSERT_TRUE(runUntil("the table", [] { return running<OnlineScene>(); }));
  EXPECT_TRUE(engine::textures().holds("king_fx_5_11.png"));
  EXPECT_FALSE(engine::textures().holds("chess_board_0.png"));
  EXPECT_FALSE(engine::textures().holds("chess_board_1.png"));
}

TEST_F(ThemeLoading, RoutesByGameMode) {
  // Without this record the face-down case would stay on the loading screen until runUntil gave
  // up.
  signInToFaceDown();
  const struct {
    GAME_MODE mode;
    std::function<bool()> isThere;
  } cases[] = {
      {MODE_CHESS, [] { return running<OnlineScene>(); }},
      {MODE_BLIND_CHESS, [] { return running<BlindChessScene>(); }},
      {MODE_WATCH, [] { return running<SelectRoomScene>(); }},
      {MODE_FOLLOWING, [] { return running<FollowingScene>(); }},
      {MODE_PRIVATE_ROOM, [] { return running<PrivateRoomScene>(); }},
      {MODE_LEADERBOARD, [] { return running<LeaderboardScene>(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    open(c.mode, "room-42");
    EXPECT_TRUE(runUntil("the area", c.isThere));
  }
  // The leaderboard is running now, so this shows that running() really tells the scene types
  // apart.
  EXPECT_EQ(running<BlindChessScene>(), nullptr);

  open(MODE_COMPUTER);
  step(600);
  EXPECT_TRUE(isLoading()) << "a mode without an area leaves the screen in place";
}

TEST_F(ThemeLoading, TableGetsTheTargetRoomAndThePrivateFlag) {
  UserModel::getInstance()->setIsPrivate(true);
  open(MODE_CHESS, "room-42");
  ASSERT_TRUE(runUntil("the table", [] { return running<OnlineScene>(); }));
  const auto* table = running<OnlineScene>();
  EXPECT_EQ(table->getTargetRoom(), "room-42");
  EXPECT_TRUE(UserModel::getInstance()->getIsPrivate());
  EXPECT_FALSE(table->getIsAcceptChallenge());
  EXPECT_FALSE(table->getIsJoinChallengeRoom());
}

TEST_F(ThemeLoading, NormalAreaSetsTheAdFlagAndSkipsTheMinimumStay) {
  open(MODE_CHESS);
  // No step() stands between open() and this check, so the flag has to be set by the time open()
  // returns.
  EXPECT_TRUE(UserModel::getInstance()->getAdRequested()) << "set when picture 0 completes";
  EXPECT_THAT(host().take(), IsEmpty()) << "no face-down sign-in";
  // The limit of 40 frames is well below the 75 that the face-down minimum takes.
  EXPECT_TRUE(runUntil(
      "the table", [] { return running<OnlineScene>(); }, 40));
}

TEST_F(ThemeLoading, FaceDownAreaSignsInOnceAndWaitsForIt) {
  UserModel::getInstance()->setIsFirstOpen(true);
  open(MODE_BLIND_CHESS);
  // The second argument follows the first-open flag: 1 here, 0 for the opening at the end of the
  // test.
  EXPECT_THAT(host().take(), ElementsAre("blindChessSignIn(2, 1, 0)"));
  EXPECT_FALSE(UserModel::getInstance()->getAdRequested());
  // 3600 frames are 60 seconds: the wait has no timeout in that span, and the request is not sent
  // again.
  step(3600);
  EXPECT_TRUE(isLoading());
  EXPECT_THAT(host().take(), IsEmpty());

  // The minimum stay ran out long ago, so the record alone releases the screen within two frames.
  signInToFaceDown();
  step(2);
  EXPECT_TRUE(running<BlindChessScene>());
  host().take();

  UserModel::getInstance()->setIsFirstOpen(false);
  open(MODE_BLIND_CHESS);
  EXPECT_THAT(host().take(), ElementsAre("blindChessSignIn(2, 0, 0)"));
}

TEST_F(ThemeLoading, FaceDownAreaStaysAtLeastTheMinimumUnlessTheAnswerCameEarly) {
  signInToFaceDown();
  open(MODE_BLIND_CHESS);
  // 75 frames of 1/60 s sum to just below 1.25 s; frame 76 routes and the next one shows the table.
  step(74);
  EXPECT_TRUE(isLoading());
  step();
  EXPECT_TRUE(isLoading());
  step();
  EXPECT_TRUE(running<BlindChessScene>());

  // The face-down sign-in answer sets the ad flag too.
  open(MODE_BLIND_CHESS);
  // With the flag set the table comes within 40 frames, before the minimum stay could have ended.
  UserModel::getInstance()->setAdRequested(true);
  EXPECT_TRUE(runUntil(
      "the table", [] { return running<BlindChessScene>(); }, 40));
}

TEST_F(ThemeLoading, PicturesInTheCacheAreSkippedAFrameAtATime) {
  open(MODE_WATCH);
  ASSERT_TRUE(runUntil("the room list", [] { return !isLoading(); }));
  // The first pass filled the cache. At one picture a frame the 22 pictures outlast the first 15
  // frames but fit into 30; chains run one after the other would need 44.
  open(MODE_WATCH);
  step(15);
  EXPECT_TRUE(isLoading()) << "each chain steps through 22 cached pictures";
  EXPECT_TRUE(runUntil(
      "the room list", [] { return !isLoading(); }, 15));
}

TEST_F(ThemeLoading, OnlyADoubleBackPressEndsTheApp) {
  open(MODE_WATCH);
  pressBack();
  EXPECT_FALSE(engine::director().hasEnded());
  pressBack();
  EXPECT_TRUE(engine::director().hasEnded());
}

}  // namespace
