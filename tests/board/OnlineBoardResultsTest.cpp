#include "board/OnlineBoard.h"

#include <functional>

#include "core/UserDataController.h"
#include "tests/support/BoardTest.h"

namespace {

using GameResults = BoardTest;

TEST_F(GameResults, EachOperationShowsItsResultAndReportsOnlyWhatThisDeviceDecided) {
  const struct {
    const char* label;
    std::function<void(OnlineBoard&)> end;
    std::vector<std::string> hostCalls;
    const char *shown, *sound;
  } cases[] = {
      {"resignation",
       [](OnlineBoard& b) { b.surrender(); },
       {"gameFinish(-1, 0)"},
       "onPlayerWin(You Lose!, , 1)",
       "event3.mp3"},
      {"the opponent left",
       [](OnlineBoard& b) { b.onOtherLeaveRoom(); },
       {"gameFinish(1, 0)"},
       "onPlayerWin(You Win!, , 1)",
       "event7.mp3"},
      {"a draw agreed",
       [](OnlineBoard& b) { b.onDraw(); },
       {"gameFinish(0, 0)"},
       "onPlayerWin(Draw!, Draw!, 1)",
       "event3.mp3"},
      {"the host: a draw",
       [](OnlineBoard& b) { b.drawUI(); },
       {},
       "onPlayerWin(Draw!, Draw!, 1)",
       "event3.mp3"},
      {"the host: no move came",
       [](OnlineBoard& b) { b.onIWin(false); },
       {"gameFinish(1, 0)"},
       "onPlayerWin(You Win!, , 1)",
       "event7.mp3"},
      {"the host: a win",
       [](OnlineBoard& b) { b.onIWin(true); },
       {},
       "onPlayerWin(You Win!, , 1)",
       "event7.mp3"},
      {"the host: a loss",
       [](OnlineBoard& b) { b.onOtherWin(); },
       {},
       "onPlayerWin(You Lose!, , 1)",
       "event3.mp3"},
      {"the local clock ran out",
       [](OnlineBoard& b) { b.handTimeOut(true); },
       {"gameFinish(-1, 0)"},
       "onPlayerWin(You Lose!, , 1)",
       "event3.mp3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp(kStart);
    host().take();
    c.end(*board_);
    EXPECT_EQ(host().take(), c.hostCalls);
    EXPECT_THAT(delegate_.take(), ElementsAre(c.shown));
    EXPECT_EQ(engine::audio().calls().back().file, c.sound);
  }
}

TEST_F(GameResults, OpponentsClockRunningOutAsksTheHostForTheNextMoveInTheRoomsForm) {
  const struct {
    bool isShort, isLite;
    const char* asked;
  } cases[] = {{false, false, "checkMoveExist(4)"},
               {true, false, "checkShortMoveExist(4)"},
               {false, true, "checkLiteMoveExist(4)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    setUp(kStart);
    board_->setMyMoveIndex(3);
    delegate_.shortMoveMode = c.isShort;
    delegate_.liteMoveMode = c.isLite;
    host().take();
    board_->handTimeOut(false);
    EXPECT_THAT(host().take(), ElementsAre(c.asked));
    EXPECT_THAT(delegate_.take(), IsEmpty());
  }
}

TEST_F(GameResults, HostsResultDuringAFlightCountsAsNoLegalMoveExceptADraw) {
  setUp(kStart);
  board_->onOtherMoves(7, 2, 4, 2);
  board_->onOtherWin();
  EXPECT_THAT(delegate_.take(), ElementsAre("onPlayerWin(You Lose!, , 0)"));
  setUp(kStart);
  board_->onOtherMoves(7, 2, 4, 2);
  board_->drawUI();
  EXPECT_THAT(delegate_.take(), ElementsAre("onPlayerWin(Draw!, Draw!, 1)"));
}

TEST_F(GameResults, OnlyTheFirstResultOfAGameIsShownAndReported) {
  setUp(kStart);
  host().take();
  board_->surrender();
  board_->onOtherLeaveRoom();
  board_->onDraw();
  EXPECT_THAT(host().take(), ElementsAre("gameFinish(-1, 0)"));
  EXPECT_THAT(delegate_.take(), ElementsAre("onPlayerWin(You Lose!, , 1)"));
  EXPECT_TRUE(board_->isResultGiven());
}

TEST_F(GameResults, FinishedGameIsStoredInTheLocalFrameUnlessNoMoveWasPlayed) {
  setUp(kStart);
  board_->surrender();
  board_->saveGameToHistory(RESULT_LOSS, "Opponent");
  EXPECT_THAT(UserDataController::getInstance()->getGameHistory(), IsEmpty());

  setUp(kStart);
  board_->iPlayGreen();
  receive("h9g7");
  board_->saveGameToHistory(RESULT_WIN, "Opponent");
  const auto games = UserDataController::getInstance()->getGameHistory();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_THAT(games[0], HasSubstr(",Opponent,7967"));
  EXPECT_EQ(games[0][0], '1');
}

}  // namespace
