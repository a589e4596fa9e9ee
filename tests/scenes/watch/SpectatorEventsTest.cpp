/*
 * Calls the spectator and table entry points as the host would, with different screens running,
 * and checks what each call may change. Effects are read from four places: the UserModel
 * singleton, the watch screen, the calls recorded by the host and the log lines. Some reports are
 * stored whatever screen runs, while others need a matching watch screen and are dropped without
 * one. Tests that expect silence empty the host's record first, so that calls made while opening a
 * room don't count.
 */
#include "scenes/watch/SpectatorEvents.h"

#include "scenes/match/TableEvents.h"
#include "scenes/watch/BlindWatchScene.h"
#include "tests/scenes/watch/SpectatorTest.h"

namespace {

using testing::Contains;

class SpectatorEntryPoints : public Spectating {};

TEST_F(SpectatorEntryPoints, ThePlayersTimeModeIsStoredEvenWithNoRoomShown) {
  SelectRoomScene* list = show<SelectRoomScene>(SelectRoomScene::createScene());
  // The singleton is given another mode first, so that 20 minutes below can only come from the
  // report.
  UserModel::getInstance()->setTimeMode(TIME_8_MIN);
  seatPlayers(TIME_20_MIN);
  EXPECT_EQ(UserModel::getInstance()->getTimeMode(), TIME_20_MIN);
  EXPECT_THAT(textsIn(*list), testing::Not(Contains("Lefty")));
}

TEST_F(SpectatorEntryPoints, PlayersOfARoomInATimeModeOfNoPublicTableAreDroppedWithALine) {
  WatchScene* screen = watch(TIME_20_MIN);
  for (const int mode : {-1, 3}) {
    SCOPED_TRACE(mode);
    // Taken anew for each mode, so that each refused report must add exactly one line.
    const std::size_t logged = logLines().size();
    seatPlayers(mode);
    EXPECT_EQ(UserModel::getInstance()->getTimeMode(), TIME_20_MIN);
    EXPECT_EQ(screen->getLeftUid(), "");
    EXPECT_EQ(screen->getLeftUser()->getName(), "");
    EXPECT_EQ(logLines().size(), logged + 1);
    EXPECT_THAT(logLines().back(), testing::HasSubstr("time mode " + std::to_string(mode)));
  }
  // The same screen still takes a valid report after two refused ones.
  seatPlayers(TIME_15_MIN);
  EXPECT_EQ(screen->getLeftUser()->getName(), "Lefty");
}

TEST_F(SpectatorEntryPoints, BothSpectatorScreensTakeThePlayersInTheHostsOrder) {
  show(SelectRoomScene::createScene());
  // The fixture's watch() opens a normal room, so the face-down one is pushed by hand.
  engine::scenes().push(BlindWatchScene::createScene("room-9"));
  step();
  auto* screen = findMainLayer<BlindWatchScene>();
  ASSERT_NE(screen, nullptr);
  SpectatorEvents::displayAuditUsers({"uid-a", "Ann", "photo-a", 1, 2, 1500},
                                     {"uid-b", "Bob", "photo-b", 3, 4, 1600}, TIME_15_MIN);
  EXPECT_EQ(screen->getLeftUid(), "uid-a");
  EXPECT_EQ(screen->getRightUid(), "uid-b");
  const ChessUser& left = *screen->getLeftUser();
  EXPECT_EQ(left.getName(), "Ann");
  EXPECT_EQ(left.getPhotoUrl(), "photo-a");
  EXPECT_EQ(left.getWin(), 1);
  EXPECT_EQ(left.getLoose(), 2);
  EXPECT_EQ(left.getElo(), 1500);
  EXPECT_EQ(screen->getRightUser()->getElo(), 1600);
}

TEST_F(SpectatorEntryPoints, NormalMovesReachOnlyTheNormalSpectatorScreen) {
  show(SelectRoomScene::createScene());
  engine::scenes().push(BlindWatchScene::createScene("room-9"));
  step();
  host().take();
  SpectatorEvents::onAuditMoveReceived(7, 2, 4, 2, 9, false);
  EXPECT_THAT(host().take(), IsEmpty()) << "not even the out-of-turn count";
}

TEST_F(SpectatorEntryPoints, AMoveAheadOfItsTurnIsCountedOnlyWhenLive) {
  WatchScene* screen = watch();
  join(6);
  host().take();
  // After join(6) the turn is 7, so move 9 is ahead of it. As a catch-up move it is not counted;
  // the same move sent live is logged as turn and index, "7_9". The turn stays 7 after both.
  SpectatorEvents::onAuditMoveReceived(7, 2, 4, 2, 9, true);
  EXPECT_THAT(watchEvents(), IsEmpty());
  SpectatorEvents::onAuditMoveReceived(7, 2, 4, 2, 9, false);
  EXPECT_THAT(watchEvents(), ElementsAre("wrong_idx_watchmove=7_9"));
  EXPECT_EQ(screen->getNewMoveIdx(), 7);
}

TEST_F(SpectatorEntryPoints, ReportsForARoomTheUserLeftAreDropped) {
  watch();
  join(1);
  engine::scenes().pop();
  step();
  // Drops whatever joining and leaving sent, so that the check at the end covers just the four
  // reports below.
  host().take();
  SpectatorEvents::nextAuditRoomReady("room-8");
  SpectatorEvents::leaveWatchRoomComplete();
  TableEvents::updateScore(1, 2);
  SpectatorEvents::onAuditUserChat("hi", 0);
  step();
  EXPECT_NE(findMainLayer<SelectRoomScene>(), nullptr);
  EXPECT_EQ(findMainLayer<WatchScene>(), nullptr);
  EXPECT_THAT(host().take(), IsEmpty());
}

TEST_F(SpectatorEntryPoints, TheCountIsStoredWhateverRunsAndTheLeaveNoticeChangesNothing) {
  show(SelectRoomScene::createScene());
  TableEvents::updateAudienceNumber(5);
  EXPECT_EQ(UserModel::getInstance()->getAudienceCount(), 5);
  WatchScene* screen = watch();
  const auto before = textsIn(*screen);
  SpectatorEvents::leaveWatchScene();
  EXPECT_TRUE(screen->getLeaveScene());
  EXPECT_EQ(textsIn(*screen), before);
}

}  // namespace
