/*
 * Puts a table into one of three states, feeds it a pop-up button, the back key or an event from
 * the host, and checks what follows. Host calls are recorded as strings, and each take() hands
 * over the recorded ones and empties the list, so a check sees what happened since the last take.
 * The fixture ends its setup with such a take, which leaves the action under test alone in the
 * record. Questions are read back as the title of the open dialog, and finished games through the
 * coins, the series score and the stored history.
 */
#include <functional>

#include "bridge/PluginHelper.h"
#include "core/DateUtils.h"
#include "core/UserDataController.h"
#include "popups/ConfirmPopUp.h"
#include "popups/OnlinePopUp.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

// Waiting has an opponent seated but no game, Playing is past the splash, and Finished is a game
// the user has surrendered, with its result shown.
enum class State { Waiting, Playing, Finished };

class TableMenu : public TableTest {
 protected:
  // The questions are compared by their English titles, so the language is fixed before a table
  // opens.
  TableMenu() { UserModel::getInstance()->setLanguage(LANGUAGE_ENGLISH); }

  // Opens a new table on every call, so one test can go through several states in a row. The
  // states build on each other: Finished passes through Playing first, since only a running game
  // can be surrendered.
  void reach(State state) {
    // Resets the purse, so coins paid in an earlier case don't carry over into the next.
    UserModel::getInstance()->setCoin(5);
    openTable();
    // With the flag the opponent's profile card stays closed, which keeps it from covering the
    // table.
    seatOpponent(true, "u2", /*flag=*/true);
    step();
    if (state != State::Waiting) {
      // Starting only brings up the splash. A game counts as running once that is passed, and an
      // opponent who leaves earlier aborts it instead of losing.
      startGame();
      passSplash();
    }
    if (state == State::Finished) {
      table_->getBoard()->surrender();
      // The result comes up some frames after the surrender; 31 frames are enough for the finish
      // pop-up to be there.
      step(31);
    }
    // Throws away the calls made by opening, seating and starting, so the exact comparisons below
    // need not list them.
    host().take();
  }
  // The title of the open question, or "" when none is open.
  std::string question() const {
    const auto* dialog = findFirst<ConfirmPopUp>(*table_);
    if (!dialog) return "";
    const std::vector<std::string> texts = textsIn(*dialog);
    // A dialog without any text gives "?", so it can't be mistaken for no dialog at all.
    return texts.empty() ? "?" : texts.front();
  }
};

TEST_F(TableMenu, EveryButtonOfTheTablesPopupsDoesWhatItsStateAllows) {
  // Builds the recorded form of an analytics call: log("DRAW_AGREE") gives
  // logEventWithFirebase("DRAW_AGREE").
  const auto log = [](const char* event) {
    return std::string("logEventWithFirebase(\"") + event + "\")";
  };
  // One row is a button in a state with everything it may cause. The calls are the complete list
  // in order, so an empty one demands that the host hears nothing, and an empty question demands
  // that no dialog opens. In gameFinish the first number is the user's result: -1 when resigning,
  // 0 for an agreed draw.
  const struct {
    const char* label;
    State state;
    POPUP_BUTTON_TYPE button;
    std::vector<std::string> calls;
    const char* question;
    std::function<void(OnlineScene&)> check;
  } cases[] = {
      {"new game", State::Finished, BUTTON_NEW_GAME, {"userStart()"}, "", nullptr},
      {"home while waiting", State::Waiting, BUTTON_HOME, {"leaveRoom()"}, "", nullptr},
      {"home in a game", State::Playing, BUTTON_HOME, {}, "Leave Room", nullptr},
      {"draw in a game", State::Playing, BUTTON_DRAW, {log("DRAW_REQUEST")}, "Draw", nullptr},
      {"draw while waiting", State::Waiting, BUTTON_DRAW, {}, "", nullptr},
      {"resign in a game", State::Playing, BUTTON_RESIGN, {}, "Resign", nullptr},
      {"resign while waiting", State::Waiting, BUTTON_RESIGN, {}, "", nullptr},
      {"exit in a game", State::Playing, BUTTON_EXIT, {}, "Exit", nullptr},
      {"exit while waiting",
       State::Waiting,
       BUTTON_EXIT,
       {"leaveRoom()"},
       "",
       [](OnlineScene& t) { EXPECT_EQ(t.getLeaveJob(), LEAVE_JOB_QUIT_APP); }},
      {"resign yes",
       State::Playing,
       BUTTON_RESIGN_YES,
       {log("YES_SURRENDER"), "gameFinish(-1, 0)"},
       "",
       nullptr},
      {"leave yes",
       State::Playing,
       BUTTON_LEAVE_YES,
       {log("SURRENDER_AND_MENU"), "onSurrender()", "leaveRoom()"},
       "",
       nullptr},
      {"exit yes",
       State::Playing,
       BUTTON_EXIT_YES,
       {"onSurrender()", "leaveRoom()"},
       "",
       [](OnlineScene& t) { EXPECT_EQ(t.getLeaveJob(), LEAVE_JOB_QUIT_APP); }},
      {"draw yes", State::Playing, BUTTON_DRAW_YES, {"sendDrawRequest()"}, "", nullptr},
      {"draw accepted",
       State::Playing,
       BUTTON_DRAW_ACCEPT,
       {log("DRAW_AGREE"), "gameFinish(0, 0)"},
       "",
       nullptr},
      {"draw refused",
       State::Playing,
       BUTTON_DRAW_REFUSE,
       {log("DRAW_REFUSE"), "drawReply(0)"},
       "",
       nullptr},
      {"next table while waiting",
       State::Waiting,
       BUTTON_NEXT_TABLE,
       {log("next_room"), "leaveRoom()"},
       "",
       [](OnlineScene& t) { EXPECT_EQ(t.getLeaveJob(), LEAVE_JOB_NEXT_TABLE); }},
      {"next table in a game", State::Playing, BUTTON_NEXT_TABLE, {}, "Leave Room", nullptr},
      {"start from a card after a game",
       State::Finished,
       BUTTON_START_MATCH,
       {"userStart()"},
       "",
       [](OnlineScene& t) { EXPECT_FALSE(t.childNamed(TableScene::kFinishPopUp)); }},
      {"start from a card while waiting",
       State::Waiting,
       BUTTON_START_MATCH,
       {log("start_match_fromprofile"), "userStart()"},
       "",
       nullptr},
      {"game aborted ok", State::Playing, BUTTON_ABORT_OK, {"leaveRoom()"}, "", nullptr},
      {"result closed",
       State::Finished,
       BUTTON_CLOSE_RESULT,
       {log("eye_btn")},
       "",
       [](OnlineScene& t) { EXPECT_TRUE(t.childNamed(TableScene::kCoverBoard)); }},
      {"a no", State::Playing, BUTTON_NO, {}, "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    reach(c.state);
    // The button is reported straight to the table without its pop-up being open, so the table's
    // own handling is checked for states in which the pop-up might not offer it.
    table_->onPopUpClose(POPUP_TYPE_LAYER, c.button);
    std::vector<std::string> calls = host().take();
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(question(), c.question);
    // Rows without an extra check hold nullptr, and calling an empty std::function would throw.
    if (c.check) c.check(*table_);
    // A leave replaces the table at the next frame; the next case's table comes after it.
    step();
  }
}

TEST_F(TableMenu, LeavingForTheMenuStoresAGameRunningAsLost) {
  reach(State::Playing);
  // Plays a move first, so that the game left behind has something in it.
  table_->getBoard()->onPieceMoveToPos(0, 3, 0, 4);
  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_LEAVE_YES);
  // The menu replaces the table only at the next frame; table_ must not be used after this.
  step();
  EXPECT_FALSE(findMainLayer<OnlineScene>());
  EXPECT_FALSE(UserModel::getInstance()->getIsPrivate());
  const std::vector<std::string> games = UserDataController::getInstance()->getGameHistory();
  // Stops here on an empty history, since the next line indexes into it.
  ASSERT_EQ(games.size(), 1u);
  // The first character of a record is the result, and '2' is a loss, the same as for "You Lose!".
  EXPECT_EQ(games[0][0], '2');
}

TEST_F(TableMenu, AVideoRequestOnlyCountsAsShowingWhenTheHostWasAsked) {
  reach(State::Waiting);
  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_WATCH_VIDEO);
  EXPECT_THAT(host().take(), Contains("showRewardedVideoAd()"));
  EXPECT_TRUE(table_->getIsShowingVideo());
  EXPECT_TRUE(table_->childNamed(TableScene::kStartButton));
  // Going to the background while a video shows must not make the table call the host.
  table_->onAppEnterBackground();
  EXPECT_THAT(host().take(), IsEmpty());

  reach(State::Waiting);
  // With the index at 10 and the first video dated now, the same button must leave the table not
  // showing a video.
  PluginHelper::getInstance()->setVideoAdIndex(10);
  PluginHelper::getInstance()->setFirstVideoTime(
      std::chrono::milliseconds(DateUtils::getTimeInMs()));
  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_WATCH_VIDEO);
  EXPECT_FALSE(table_->getIsShowingVideo());
}

// What the back key does depends on the time since the last press. Presses 61 frames apart count
// singly and open or close the pause menu, while two presses 10 frames apart count as a double.
TEST_F(TableMenu, BackKeyOpensTheMenuAndADoublePressAsksOrLeaves) {
  reach(State::Playing);
  pressBack();
  EXPECT_TRUE(table_->childNamed<OnlinePopUp>(TableScene::kPauseMenu));
  step(61);
  pressBack();
  EXPECT_FALSE(table_->childNamed(TableScene::kPauseMenu));
  step(61);
  pressBack();
  step(10);
  pressBack();
  // In a running game the double press only asks, because leaving would cost the game.
  EXPECT_EQ(question(), "Exit");

  // With no game to lose, the double press leaves without asking, and the app ends once the host
  // reports the leave as complete.
  reach(State::Waiting);
  pressBack();
  step(10);
  pressBack();
  EXPECT_THAT(host().take(), Contains("leaveRoom()"));
  TableEvents::onLeaveRoomComplete();
  EXPECT_TRUE(engine::director().hasEnded());
}

TEST_F(TableMenu, TheOpponentsDrawOfferAndRefusal) {
  // An offer that arrives before the game has started opens no question.
  reach(State::Waiting);
  TableEvents::onDrawRequest();
  EXPECT_EQ(question(), "");

  reach(State::Playing);
  TableEvents::onDrawRequest();
  EXPECT_EQ(question(), "Draw");
  // Finds the button by its translated text. Accepting ends the game as a draw, hence 0 as the
  // first number.
  ASSERT_TRUE(pressButton(*table_, UserModel::getInstance()->getText("Yes")));
  EXPECT_THAT(host().take(), Contains("gameFinish(0, 0)"));

  reach(State::Playing);
  TableEvents::onDrawRefuse();
  EXPECT_THAT(textsIn(*table_->getBoard()->getSprite()), Contains("Opponent refuses to draw"));
  // After a refusal the user's draw button no longer opens the question in this game.
  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_DRAW);
  EXPECT_EQ(question(), "");
  // The refusal is a passing message on the board, gone after 151 frames.
  step(151);
  EXPECT_THAT(textsIn(*table_->getBoard()->getSprite()),
              testing::Not(Contains("Opponent refuses to draw")));
}

TEST_F(TableMenu, TheQuestionsSpeakVietnamese) {
  // Replaces the English set by the fixture, and does so before the table is opened.
  UserModel::getInstance()->setLanguage(LANGUAGE_VIETNAMESE);
  reach(State::Playing);
  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_HOME);
  EXPECT_EQ(question(), "Rời Bàn");
  reach(State::Playing);
  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_RESIGN);
  EXPECT_EQ(question(), "Đầu Hàng");
}

TEST_F(TableMenu, ResultsCountInTheSeriesAndPayCoins) {
  // The scores are running totals of the series, while coins are what the single game pays: 1-0
  // after the win, 1.5-0.5 after the draw and 1.5-1.5 after the loss, for 2, 1 and 0 coins. The
  // longer text "1.5" is drawn at 0.9 of full size.
  const struct {
    const char* label;
    const char* result;
    float mine, other;
    int coins;
    const char* myText;
    float myScale;
  } cases[] = {{"win", "You Win!", 1, 0, 2, "1", 1},
               {"draw after a win", "Draw!", 1.5f, 0.5f, 1, "1.5", 0.9f},
               {"loss", "You Lose!", 1.5f, 1.5f, 0, "1.5", 0.9f}};
  // Stands outside the loop because a new table would restart the series.
  reach(State::Playing);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // False on the first pass, where the game from reach() is still running.
    if (table_->getIsGameFinished()) {
      // The next game against the same opponent, past its splash.
      table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_NEW_GAME);
      startGame();
      passSplash();
    }
    const int before = UserModel::getInstance()->getCoin();
    table_->onPlayerWin(c.result, "", WIN_OTHER);
    step(31);
    // Whole and half points are exact in a float, so plain equality holds.
    EXPECT_EQ(table_->getMyCurrentWin(), c.mine);
    EXPECT_EQ(table_->getOpponentCurrentWin(), c.other);
    EXPECT_EQ(UserModel::getInstance()->getCoin() - before, c.coins);
    EXPECT_EQ(table_->getMyScoreLabel()->text(), c.myText);
    EXPECT_EQ(table_->getMyScoreLabel()->scale().x, c.myScale);
  }
  // A still longer score shrinks further, to 0.7, while the opponent's whole number keeps its full
  // size.
  table_->addScore(10.5f, 10);
  EXPECT_EQ(table_->getMyScoreLabel()->scale().x, 0.7f);
  EXPECT_EQ(table_->getOtherScoreLabel()->scale().x, 1.0f);
  EXPECT_THAT(host().take(), testing::Not(Contains(HasSubstr("writeScore(10.5f"))));
}

// Only the exact strings "You Win!" and "You Lose!" decide a game. A trailing space or another
// case makes it a draw, with '0' stored, half a point each and one coin.
TEST_F(TableMenu, AResultIsReadFromItsExactTextAndAnyOtherTextIsADraw) {
  UserDataController* games = UserDataController::getInstance();
  const struct {
    const char* label;
    const char* result;
    char stored;
    float mine, other;
    int coins;
  } cases[] = {{"win", "You Win!", '1', 1, 0, 2},
               {"loss", "You Lose!", '2', 0, 1, 0},
               {"draw", "Draw!", '0', 0.5f, 0.5f, 1},
               {"a win with a space after it", "You Win! ", '0', 0.5f, 0.5f, 1},
               {"a loss in lower case", "you lose!", '0', 0.5f, 0.5f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    reach(State::Playing);
    // Moves first and then empties the history, so the single record expected below belongs to
    // this result.
    table_->getBoard()->onPieceMoveToPos(0, 3, 0, 4);
    while (!games->getGameHistory().empty()) games->popHistoryRecord();
    const int before = UserModel::getInstance()->getCoin();
    // WIN_OTHER is passed in every row, so the differing outcomes can come only from the text.
    table_->onPlayerWin(c.result, "", WIN_OTHER);
    step(31);
    ASSERT_EQ(games->getGameHistory().size(), 1u);
    EXPECT_EQ(games->getGameHistory()[0][0], c.stored);
    EXPECT_EQ(table_->getMyCurrentWin(), c.mine);
    EXPECT_EQ(table_->getOpponentCurrentWin(), c.other);
    EXPECT_EQ(UserModel::getInstance()->getCoin() - before, c.coins);
    const engine::Node* popUp = table_->childNamed(TableScene::kFinishPopUp);
    ASSERT_TRUE(popUp);
    // The pop-up shows the text as it was given, even where it was counted as a draw.
    EXPECT_THAT(textsIn(*popUp), Contains(c.result));
  }
}

TEST_F(TableMenu, AutoNextStartsTheNextGameOnce) {
  reach(State::Playing);
  UserModel::getInstance()->setIsAutoNextMatch(true);
  table_->getBoard()->surrender();
  step(31);
  // Other calls of the finished game are allowed beside these two.
  EXPECT_THAT(
      host().take(),
      testing::IsSupersetOf({"userStart()", R"(logEventWithFirebase("auto_start_match_chess"))"}));
  // The setting is used up by the start, so the game after this one waits for the user again.
  EXPECT_FALSE(UserModel::getInstance()->getIsAutoNextMatch());
}

TEST_F(TableMenu, TheOpponentsNameIsStoredWithinEighteenBytesOfWholeCharacters) {
  reach(State::Playing);
  // 17 bytes, then a character of two bytes that would end on byte 19.
  table_->setOtherUserName("abcdefghijklmnopqé");
  // The table keeps the full 19 bytes; the cut applies only to the stored record.
  EXPECT_EQ(table_->getOtherUserName().size(), 19u);
  table_->getBoard()->onPieceMoveToPos(0, 3, 0, 4);
  table_->getBoard()->surrender();
  step(31);
  const std::vector<std::string> games = UserDataController::getInstance()->getGameHistory();
  ASSERT_FALSE(games.empty());
  // A cut at exactly 18 bytes would split the é, so the whole character is dropped and 17 bytes
  // remain.
  EXPECT_THAT(games.back(), HasSubstr("abcdefghijklmnopq"));
  EXPECT_THAT(games.back(), testing::Not(HasSubstr("é")));
}

}  // namespace
