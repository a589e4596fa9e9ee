#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "popups/GameFinishPopUp.h"
#include "scenes/lobby/AdLoadScene.h"
#include "tests/scenes/match/TableTest.h"

namespace {

using testing::Not;

class TableLeave : public TableTest {
 protected:
  // A game past its splash in which the user has played one move.
  void playOneMove() {
    openTable();
    seatOpponent(/*movesFirst=*/true, "u2", /*flag=*/true);
    startGame();
    passSplash();
    table_->getBoard()->onPieceMoveToPos(0, 3, 0, 4);
    host().take();
  }
  static std::vector<std::string> games() {
    return UserDataController::getInstance()->getGameHistory();
  }
};

TEST_F(TableLeave, YesToLeavingDuringAGameResignsLeavesAndGoesThroughTheSplash) {
  UserModel* model = UserModel::getInstance();
  openTable("", true);
  seatOpponent();
  startGame();
  passSplash();
  model->setIsAutoNextMatch(true);
  host().take();

  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_LEAVE_YES);
  EXPECT_THAT(host().take(), testing::IsSupersetOf({R"(logEventWithFirebase("SURRENDER_AND_MENU"))",
                                                    "onSurrender()", "leaveRoom()"}));
  EXPECT_TRUE(table_->getIsGameFinished());
  EXPECT_FALSE(model->getIsPrivate());
  EXPECT_FALSE(model->getIsAutoNextMatch());
  step();
  EXPECT_TRUE(findMainLayer<AdLoadScene>());
}

TEST_F(TableLeave, YesToLeavingOrExitingStoresOneRecordAndResignsOnlyWhileTheGameRuns) {
  enum class When { Running, InThePause, AfterTheResult };
  const struct {
    const char* label;
    POPUP_BUTTON_TYPE button;
    When when;
    char stored;
  } cases[] = {
      {"leave in a game", BUTTON_LEAVE_YES, When::Running, '2'},
      {"exit in a game", BUTTON_EXIT_YES, When::Running, '2'},
      {"leave in the pause after a win", BUTTON_LEAVE_YES, When::InThePause, '1'},
      {"exit in the pause after a win", BUTTON_EXIT_YES, When::InThePause, '1'},
      {"leave under the result", BUTTON_LEAVE_YES, When::AfterTheResult, '1'},
      {"exit under the result", BUTTON_EXIT_YES, When::AfterTheResult, '1'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    while (!games().empty()) UserDataController::getInstance()->popHistoryRecord();
    playOneMove();
    if (c.when != When::Running) {
      // The question was asked in the game; the opponent resigned before the answer.
      TableEvents::onUserWin(1);
      if (c.when == When::AfterTheResult) step(31);
      host().take();
    }
    table_->onPopUpClose(POPUP_TYPE_LAYER, c.button);
    const std::vector<std::string> calls = host().take();
    EXPECT_THAT(calls, Contains("leaveRoom()"));
    if (c.when == When::Running) {
      EXPECT_THAT(calls, Contains("onSurrender()"));
    } else {
      EXPECT_THAT(calls, Not(Contains("onSurrender()")));
    }
    step(31);
    ASSERT_EQ(games().size(), 1u);
    EXPECT_EQ(games()[0][0], c.stored);
  }
}

TEST_F(TableLeave, YesToExitingStopsTheGameBeforeTheLeaveCompletes) {
  playOneMove();
  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_EXIT_YES);
  EXPECT_THAT(host().take(), testing::IsSupersetOf({"onSurrender()", "leaveRoom()"}));
  EXPECT_TRUE(table_->getIsGameFinished());
  // The user's clock would run out here.
  table_->setLeftTime(0.5f);
  step(60);
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_EQ(table_->getLeftTime(), 0.5f);
  EXPECT_FALSE(table_->childNamed<GameFinishPopUp>(TableScene::kFinishPopUp));
  TableEvents::onLeaveRoomComplete();
  EXPECT_TRUE(engine::director().hasEnded());
}

TEST_F(TableLeave, AResultThatArrivesAfterExitingChangesNothing) {
  playOneMove();
  const int coins = UserModel::getInstance()->getCoin();
  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_EXIT_YES);
  host().take();
  TableEvents::onNoMove();
  TableEvents::onUserWin(1);
  TableEvents::onOpponentLeaveRoom();
  step(60);
  const std::vector<std::string> calls = host().take();
  EXPECT_THAT(calls, Not(Contains(HasSubstr("gameFinish"))));
  EXPECT_THAT(calls, Not(Contains(HasSubstr("writeScore"))));
  EXPECT_THAT(calls, Not(Contains("showAdmobInterstitial()")));
  EXPECT_EQ(UserModel::getInstance()->getCoin(), coins);
  ASSERT_EQ(games().size(), 1u);
  EXPECT_EQ(games()[0][0], '2');
}

}  // namespace
