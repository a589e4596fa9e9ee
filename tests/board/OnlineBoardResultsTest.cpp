/*
 * Ends online games in several ways and compares what the host is told, what the delegate shows
 * and which sound comes last. The host hears only of results that this device decided, with 1 for
 * a win, 0 for a draw and -1 for a loss, and a game gives one result at most. The later tests
 * store games as digit text and replay a stored one through HistoryWatchScene.
 */
#include "board/OnlineBoard.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "core/UserSaveData.h"
#include "scenes/watch/HistoryWatchScene.h"
#include "tests/support/BoardTest.h"
#include "tests/support/StoredGameReplay.h"
#include "tools/perft/Fen.h"

namespace {

using GameResults = BoardTest;

TEST_F(GameResults, EachOperationShowsItsResultAndReportsOnlyWhatThisDeviceDecided) {
  // onIWin(false) still sends gameFinish(1, 0), while onIWin(true) only shows a win that the host
  // has already settled.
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
    // With three moves counted, the missing one is number 4. No result is shown at this point,
    // only the question is sent.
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
  // Nothing lands between this call and the result. The last argument of onPlayerWin then drops to
  // 0, as for a mate, while a draw keeps its 1.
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
  // The resignation stands against the two later calls, which on their own would have reported 1
  // and 0.
  board_->surrender();
  board_->onOtherLeaveRoom();
  board_->onDraw();
  EXPECT_THAT(host().take(), ElementsAre("gameFinish(-1, 0)"));
  EXPECT_THAT(delegate_.take(), ElementsAre("onPlayerWin(You Lose!, , 1)"));
  EXPECT_TRUE(board_->isResultGiven());
}

TEST_F(GameResults, FinishedGameIsStoredInTheLocalFrameUnlessNoMoveWasPlayed) {
  setUp(kStart);
  // This game has a result but no move, so the history stays empty.
  board_->surrender();
  board_->saveGameToHistory(RESULT_LOSS, "Opponent");
  EXPECT_THAT(UserDataController::getInstance()->getGameHistory(), IsEmpty());

  setUp(kStart);
  board_->iPlayGreen();
  receive("h9g7");
  board_->saveGameToHistory(RESULT_WIN, "Opponent");
  const auto games = UserDataController::getInstance()->getGameHistory();
  ASSERT_EQ(games.size(), 1u);
  // h9g7 becomes 7967: column 7, row 9, column 6, row 7, with rows counted from the local side's
  // edge even though iPlayGreen has changed the colours.
  EXPECT_THAT(games[0], HasSubstr(",Opponent,7967"));
  EXPECT_EQ(games[0][0], '1');
}

TEST_F(GameResults, TheSavedGameTextHasFourDigitsAMoveAndTheSettingsAreSaved) {
  setUp(kStart);
  EXPECT_EQ(board_->saveGame(), "");
  board_->unlockBoard();
  tapMove("b2e2");
  land();
  receive("h9g7");
  // Changes a setting first, so that a save is bound to alter the stored text.
  UserModel::getInstance()->setShowCount(UserModel::getInstance()->getShowCount() + 1);
  const std::string before = engine::store().get(UserSaveData::kStoreKey);
  // Rows count from the bottom here, unlike the offline board's text: b2e2 is 1242.
  EXPECT_EQ(board_->saveGame(), "12427967");
  EXPECT_NE(engine::store().get(UserSaveData::kStoreKey), before);
}

TEST_F(GameResults, WholeGameToAMatePlaysThroughTheBoardAndIsStored) {
  // A master game that red wins by mate; the local player is red and touches each move, the
  // opponent's arrive as the host sends them.
  const std::string game =
      "b2e2 b9c7 b0c2 a9b9 g3g4 b7a7 h0g2 h9g7 a0a1 b9b5 e3e4 f9e8 a1f1 g6g5 g2e3 g7h5 h2h7 a7h7 "
      "e4e5 h5g3 f1f3 g5g4 i0h0 h7h1 f3f2 g3e2 g0e2 h1d1 e5d5 g9e7 h0h5 g4g3 e3g4 i9g9 g4h6 d1b1 "
      "f2f8 b5a5 f8f4 b1b5 h5h4 b5b9 d5d6 a5b5 d6d7 c7a8 d7d8 b5g5 c2e3 b9b5 f4d4 g9g6 d8d9 e8d9 "
      "d4d8 c6c5 d8a8 g3f3 e3c2 d9e8 a8b8 c5c4 c3c4 b5e5 d0e1 f3f2 b8d8 f2f1 e0d0 e5f5 h6g4 f5f8 "
      "h4h9 g6g9 h9g9 g5g9 d8d6 g9g6 c2d4 f8h8 d6e6 h8h0 d0d1 g6g5 e6e5 g5g6 e5e6 g6g5 e6h6 h0g0 "
      "h6d6 g5b5 g4h6 e8d7 d4f5 b5b1 d1d2 g0g2 e2g4 g2g1 d6d7 f1e1 d7d9 e9e8 d9d8 e8e9 h6f7 e9f9 "
      "f5e7 ";
  setUp(kStart);
  board_->unlockBoard();
  std::istringstream moves(game);
  int ply = 0;
  for (std::string move; moves >> move;) {
    SCOPED_TRACE(move);
    // Odd plies are red's and are touched; even ones arrive from the opponent. Of 109 plies that
    // makes 55 sent moves.
    if (++ply % 2 == 1) {
      tapMove(move);
      land();
    } else {
      receive(move);
    }
  }
  EXPECT_EQ(ply, 109);
  const auto calls = host().take();
  EXPECT_EQ(calls.back(), "gameFinish(1, 0)");
  EXPECT_EQ(
      std::count_if(calls.begin(), calls.end(),
                    [](const std::string& call) { return call.rfind("writeNewMove", 0) == 0; }),
      55);
  // The last argument is 0 because the game ended for want of a legal move.
  EXPECT_EQ(delegate_.take().back(), "onPlayerWin(You Win!, , 0)");
  board_->saveGameToHistory(RESULT_WIN, "Opponent");
  const auto stored = UserDataController::getInstance()->getGameHistory();
  ASSERT_EQ(stored.size(), 1u);
  // The moves begin with b2e2 as 1242 and end with f5e7 as 5547.
  EXPECT_THAT(stored[0], HasSubstr(",Opponent,1242"));
  EXPECT_THAT(stored[0], testing::EndsWith("5547"));

  // The stored game replays from the history list to the mate on the board.
  const std::string mate = toFen(*board_, true);
  HistoryWatchScene* replay = StoredGameReplay::replayGame(0);
  ASSERT_NE(replay, nullptr);
  EXPECT_EQ(toFen(*replay->getBoard(), true), mate);
  EXPECT_EQ(replay->getMoveIdx(), 109);
}

}  // namespace
