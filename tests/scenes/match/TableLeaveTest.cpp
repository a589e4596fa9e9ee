/*
 * Leaves a table in different ways and states and checks what goes to the host, what is stored and
 * which screen follows. The first fixture plays one move on the normal table and tests how a leave
 * meets a result that comes before or after it. The second runs a list of paths on either table
 * through one template, which brings the table to the state a path needs, switches on the choices
 * that a leave may clear, performs the leave and compares the host's calls in order. The user
 * model and the history are shared, so rows reset them first.
 */
#include <string>
#include <type_traits>
#include <vector>

#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "popups/GameFinishPopUp.h"
#include "scenes/lobby/AdLoadScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/BlindTableEvents.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/support/PopUpButtons.h"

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
    // Goes straight to the board, so no touches are involved. The calls made up to here are then
    // discarded.
    table_->getBoard()->onPieceMoveToPos(0, 3, 0, 4);
    host().take();
  }
  static std::vector<std::string> games() {
    return UserDataController::getInstance()->getGameHistory();
  }
};

TEST_F(TableLeave, YesToLeavingOrExitingStoresOneRecordAndResignsOnlyWhileTheGameRuns) {
  // The three moments differ in how far the result has got: none yet, reported but still in its
  // pause, or shown after 31 more frames.
  enum class When { Running, InThePause, AfterTheResult };
  const struct {
    const char* label;
    POPUP_BUTTON_TYPE button;
    When when;
    // The first character of the stored record: '2' after the user's resignation and '1' after a
    // win.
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
      // Leaving a running game gives it up, so the host must hear of a resignation. Once the
      // opponent has resigned, the same button may not turn the user's win into a loss.
      EXPECT_THAT(calls, Contains("onSurrender()"));
    } else {
      EXPECT_THAT(calls, Not(Contains("onSurrender()")));
    }
    // Lets a result that was still in its pause reach the history, so that a record stored both by
    // the leave and by the pause would show as two.
    step(31);
    ASSERT_EQ(games().size(), 1u);
    EXPECT_EQ(games()[0][0], c.stored);
  }
}

TEST_F(TableLeave, AResultThatArrivesAfterExitingChangesNothing) {
  playOneMove();
  // Read after the splash, when the game has already been paid for, so any later difference would
  // come from the exit or the late events.
  const int coins = UserModel::getInstance()->getCoin();
  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_EXIT_YES);
  host().take();
  // Three different endings arrive after the exit. None may report a result, write a score, show
  // an advert or replace the stored resignation.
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

// Every way from a table to the lobby, on both tables: the host calls in their order, whether the
// private room and the auto-next choice end with it, and the screen that follows.
enum class Way { SmallHome, Home, LeaveYes, AbortOk, FatalError, AbortOnOpponentLeave };

// One way out and what it must leave behind. The calls are compared as a whole list, so an extra
// call or a changed order fails. endsChoices says whether auto-next is switched off, and
// throughAdvert whether the advert screen comes before the menu.
struct LeavePath {
  const char* label;
  Way way;
  std::vector<std::string> calls;
  bool endsChoices;
  bool marksFinished;
  bool throughAdvert;
};

class TableLeavePaths : public EngineTest {
 protected:
  static constexpr char kMine[] = "001122445566666";
  static constexpr char kTheirs[] = "665544221100666";

  TableLeavePaths() {
    UserModel::getInstance()->setIsFirstOpen(false);
    UserModel::getInstance()->setLanguage(LANGUAGE_ENGLISH);
  }

  // The table's type and its factory are passed separately, so they must belong together: show
  // returns a Table pointer, and the assertion after it stops the run if there is none.
  template <class Table>
  void checkEveryWay(engine::Scene* (*createScene)(const std::string&, bool, bool, bool),
                     const std::vector<LeavePath>& paths) {
    UserModel* model = UserModel::getInstance();
    for (const LeavePath& path : paths) {
      SCOPED_TRACE(path.label);
      model->setCoin(5);
      model->setIsAutoNextMatch(false);
      Table* table = show<Table>(createScene("", false, false, false));
      ASSERT_TRUE(table);
      TableEvents::onRoomReady({true, "Ann", "Bob", "u2", "", 3, 4, 1400, true, MOVE_MODE_FULL});
      if constexpr (std::is_same_v<Table, BlindChessScene>) {
        BlindTableEvents::updatePlayerMaps(kTheirs, kMine, 1);
      }
      step();
      // Going home while waiting is the one path in which no game starts.
      if (path.way != Way::Home) {
        TableEvents::onUserStart(true, false, true);
        TableEvents::onUserStart(false, true, true);
        // 30 frames stop inside the splash, where the opponent's leaving aborts the game. 95 go
        // past it for the other paths.
        step(path.way == Way::AbortOnOpponentLeave ? 30 : 95);
      }
      if (path.way == Way::SmallHome) {
        // The small home button is pressed after a finished game, so the user gives up, the pause
        // passes and the eye button is used first.
        table->getBoard()->surrender();
        step(35);
        table->onEyeBtn();
      }
      // The error must come before its OK can be answered. It is raised before the take below, so
      // that the calls it makes are not counted as the leave's.
      if (path.way == Way::AbortOk) table->onGameError(false);
      // Both choices are switched on just before the leave. Set earlier, auto-next could act on
      // the game's end, and left off, the checks could not see them cleared.
      model->setIsAutoNextMatch(true);
      table->setIsPrivate(true);
      host().take();

      switch (path.way) {
        case Way::SmallHome:
          ASSERT_TRUE(pressButton(*table, "home_btn.png"));
          break;
        case Way::Home:
          table->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_HOME);
          break;
        case Way::LeaveYes:
          table->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_LEAVE_YES);
          break;
        case Way::AbortOk:
          table->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_ABORT_OK);
          break;
        case Way::FatalError:
          table->onGameError(true);
          break;
        case Way::AbortOnOpponentLeave:
          TableEvents::onOpponentLeaveRoom();
          break;
      }
      EXPECT_EQ(host().take(), path.calls);
      // The private flag is the user model's: the leave clears it, or else the menu it opens.
      EXPECT_FALSE(table->getIsPrivate());
      EXPECT_EQ(model->getIsAutoNextMatch(), !path.endsChoices);
      EXPECT_EQ(table->getIsGameFinished(), path.marksFinished);
      step();
      // Exactly one of the two scenes must be on screen after the frame, depending on the path.
      EXPECT_EQ(findMainLayer<AdLoadScene>() != nullptr, path.throughAdvert);
      EXPECT_EQ(findMainLayer<MenuScene>() != nullptr, !path.throughAdvert);
    }
  }
};

// Saying yes to leaving a running game is the one path that resigns and goes through the advert.
// Home after the game and a failed replay keep auto-next on, and the others switch it off.
TEST_F(TableLeavePaths, EachWayToTheMenuOnTheNormalTable) {
  const auto log = [](const char* event) {
    return std::string("logEventWithFirebase(\"") + event + "\")";
  };
  checkEveryWay<OnlineScene>(
      OnlineScene::createScene,
      {
          {"home after the game", Way::SmallHome, {"leaveRoom()"}, false, true, false},
          {"home while waiting", Way::Home, {"leaveRoom()"}, true, true, false},
          {"yes to leaving",
           Way::LeaveYes,
           {log("SURRENDER_AND_MENU"), "onSurrender()", "leaveRoom()"},
           true,
           true,
           true},
          {"ok to the aborted game", Way::AbortOk, {"leaveRoom()"}, true, true, false},
          {"a replayed move that fails", Way::FatalError, {"leaveRoom()"}, false, true, false},
          {"the opponent leaves during the splash",
           Way::AbortOnOpponentLeave,
           {log("chess_abort_leave"), "leaveRoom()"},
           true,
           true,
           false},
      });
}

// The paths end as on the normal table, but the calls differ: the small home button logs after the
// room is left, and yes to leaving logs no event before the resignation.
TEST_F(TableLeavePaths, EachWayToTheMenuOnTheFaceDownTable) {
  const auto log = [](const char* event) {
    return std::string("logEventWithFirebase(\"") + event + "\")";
  };
  checkEveryWay<BlindChessScene>(
      BlindChessScene::createScene,
      {
          {"home after the game",
           Way::SmallHome,
           {"blindLeaveRoom()", log("small_home")},
           false,
           true,
           false},
          {"home while waiting", Way::Home, {"blindLeaveRoom()"}, true, true, false},
          {"yes to leaving",
           Way::LeaveYes,
           {"blindSurrender()", "blindLeaveRoom()"},
           true,
           true,
           true},
          {"ok to the aborted game", Way::AbortOk, {"blindLeaveRoom()"}, true, true, false},
          {"a replayed move that fails", Way::FatalError, {"blindLeaveRoom()"}, false, true, false},
          {"the opponent leaves during the splash",
           Way::AbortOnOpponentLeave,
           {log("blind_abort_leave"), "blindLeaveRoom()"},
           true,
           true,
           false},
      });
}

}  // namespace
