/*
 * Checks the notices laid over a watched board: their placement, and when they appear, fade or
 * vanish. A spectator's notice is set off by the host's leave event, while a replay's has to be
 * waited for. Both are located by their text under the board's node, then sampled at frame counts
 * that fall on either side of each change.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/UserModel.h"
#include "scenes/watch/BlindHistoryWatchScene.h"
#include "scenes/watch/HistoryWatchScene.h"
#include "tests/scenes/watch/HistoryTest.h"
#include "tests/scenes/watch/SpectatorTest.h"
#include "tests/support/BoardNotices.h"

namespace {

using testing::ElementsAre;

using SpectatorNotices = Spectating;

TEST_F(SpectatorNotices, APlayerLeavingIsNoticedOverEverythingFor2Seconds) {
  WatchScene* screen = watch();
  seatPlayers();
  join(1);
  SpectatorEvents::onAuditUserLeave(0, 1);
  engine::Node& board = *screen->getBoard()->getSprite();
  const BoardNoticeParts notice = findBoardNotice(board, "A player has left");
  ASSERT_TRUE(notice.text);
  EXPECT_EQ(notice.text->parent(), &board);
  EXPECT_EQ(describeBoardNotice(notice),
            "text fonts/arial.ttf 80 '' z9999 g999999 (0.5,0.5) @(+0.0,+0.0) | "
            "bar '' z9999 g999999 (0.5,0.5) @(+0.0,+0.0) width 1.100 x text, y 0.700");
  // The samples add up: 118 frames is just short of 2 s at 60 frames a second, 125 falls in the
  // fade, and 155 comes after it.
  EXPECT_THAT(
      boardNoticeTimeline(notice, [&](int frames) { step(frames); }, {118, 7, 30}),
      ElementsAre("bar shown, text shown", "bar fading, text fading", "bar gone, text gone"));
}

// The wait before a replay's result: the notice shows for 1 s and is then hidden, not faded.
class ReplayNotices : public HistoryTest {
 protected:
  void expectLoadingNotice(const engine::Node& board) {
    BoardNoticeParts notice;
    ASSERT_TRUE(runUntil(
        "the wait before the result",
        [&] { return static_cast<bool>((notice = findBoardNotice(board, "Loading Ad...")).text); },
        1200));
    EXPECT_EQ(notice.text->parent(), &board);
    EXPECT_EQ(describeBoardNotice(notice),
              "text fonts/arial.ttf 80 '' z9999 g0 (0.5,0.5) @(+0.0,+0.0) | "
              "bar '' z9999 g0 (0.5,0.5) @(+0.0,+0.0) width 1.100 x text, y 0.700");
    // Frame 58 is just inside the 1 s and frame 63 just past it.
    EXPECT_THAT(boardNoticeTimeline(notice, [&](int frames) { step(frames); }, {58, 5}),
                ElementsAre("bar shown, text shown", "bar hidden, text hidden"));
  }
};

TEST_F(ReplayNotices, TheWaitBeforeTheResultIsNoticedOnBothReplays) {
  UserModel::getInstance()->setLanguage(LANGUAGE_ENGLISH);
  {
    SCOPED_TRACE("normal replay");
    storeGames({"1,1/3/2024,2,1,Ann,724279674246"});
    UserModel::getInstance()->setHistoryMode(HISTORY_CHESS);
    openList();
    openRow(0);
    auto* replay = findMainLayer<HistoryWatchScene>();
    ASSERT_NE(replay, nullptr);
    expectLoadingNotice(*replay->getBoard()->getSprite());
  }
  {
    SCOPED_TRACE("face-down replay");
    storeFaceDownGames({"1,1/3/2024,5,1,Ann,12197770,602065641125646,625445201106666"});
    // The mode has to change along with the kind of record, and before the list is opened.
    UserModel::getInstance()->setHistoryMode(HISTORY_BLIND_CHESS);
    openList();
    openRow(0);
    auto* replay = findMainLayer<BlindHistoryWatchScene>();
    ASSERT_NE(replay, nullptr);
    expectLoadingNotice(*replay->getBoard()->getSprite());
  }
}

}  // namespace
