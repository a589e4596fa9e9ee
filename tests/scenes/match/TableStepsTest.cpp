/*
 * Plays one game from seating to settlement and leave on the normal and the face-down table, with
 * the same test bodies for both. The fixture sends the table the host's events and steps the
 * engine between them. The tests then read the calls made to the host, the user's coins, and the
 * flags and nodes the table keeps. take() hands over the recorded host calls and empties the
 * record, so a check sees just the calls since the previous take().
 */
#include <string>
#include <type_traits>
#include <vector>

#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "popups/GameFinishPopUp.h"
#include "scenes/match/BlindTableEvents.h"
#include "scenes/match/TableEvents.h"
#include "tests/scenes/match/BlindTableTest.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/scenes/match/TwinTables.h"

namespace {

std::string fired(const char* event) {
  return std::string("logEventWithFirebase(\"") + event + "\")";
}

int timesPlayed(const std::string& file) {
  int played = 0;
  // The count runs over the whole audio record, so a test that asks what one step added has to
  // compare the counts before and after it.
  for (const auto& call : engine::audio().calls()) {
    if (call.command == engine::AudioPlayer::Command::Play && call.file == file) ++played;
  }
  return played;
}

// The steps of a table's game from its seating to its settlement and its leave, on both tables:
// the host calls in their order, the coins, and what the table keeps.
template <class Fixture>
class TableSteps : public Fixture {
 protected:
  static constexpr bool kIsNormal = std::is_same_v<Fixture, TableTest>;
  static std::string leave() { return kIsNormal ? "leaveRoom()" : "blindLeaveRoom()"; }

  // "Bob" seated with his card closed; the user moves first.
  void seat() {
    this->openTable();
    TableEvents::onRoomReady({true, "Ann", "Bob", "u2", "", 3, 4, 1400, true, MOVE_MODE_FULL});
    // if constexpr drops this branch for TableTest, which declares neither kTheirs nor kMine; a
    // plain if would still have to compile there. The maps come after the room-ready event and
    // before either start.
    if constexpr (!kIsNormal) {
      BlindTableEvents::updatePlayerMaps(Fixture::kTheirs, Fixture::kMine, 1);
    }
    this->step();
  }
  // Seated, then a game won by the host's result after one move of the user's, settled.
  void playAWonGame() {
    seat();
    TableEvents::onUserStart(true, false, true);
    TableEvents::onUserStart(false, true, true);
    this->step(95);
    this->table_->getBoard()->onPieceMoveToPos(0, 3, 0, 4);
    TableEvents::onUserWin(1);
    // The settlement follows the result by about 30 steps, so 35 steps put the table past it.
    this->step(35);
  }
};

TYPED_TEST_SUITE(TableSteps, TwinTables, TwinTableNames);

TYPED_TEST(TableSteps, AGameFromItsStartToItsSettlement) {
  UserModel* model = UserModel::getInstance();
  model->setCoin(5);
  this->seat();
  this->host().take();
  TableEvents::onUserStart(true, false, true);
  TableEvents::onUserStart(false, true, true);
  EXPECT_THAT(this->host().take(), IsEmpty()) << "the start itself asks nothing of the host";
  EXPECT_EQ(model->getCoin(), 5);
  this->step(95);
  EXPECT_THAT(this->host().take(), IsEmpty());
  EXPECT_EQ(model->getCoin(), 4) << "the splash charged the game";

  this->table_->getBoard()->onPieceMoveToPos(0, 3, 0, 4);
  TableEvents::onUserWin(1);
  EXPECT_THAT(this->host().take(), IsEmpty()) << "the host's result is not reported back";
  EXPECT_TRUE(this->table_->getIsGameFinished());
  EXPECT_TRUE(this->table_->getIsGameStarted()) << "the result comes before its settlement";
  // Together with the two steps below, this pins the settlement between 29 and 31 steps after the
  // result. The coins wait at 4 until then and rise to 6, one more than the 5 before the game.
  this->step(29);
  EXPECT_THAT(this->host().take(), IsEmpty());
  EXPECT_EQ(model->getCoin(), 4);
  this->step(2);
  EXPECT_EQ(this->host().take(),
            (std::vector<std::string>{"writeScore(1f, 0f)", R"(logWatchEvent("game_finish", "1"))",
                                      "showAdmobInterstitial()"}));
  EXPECT_EQ(model->getCoin(), 6);
  EXPECT_FALSE(this->table_->getIsGameStarted());
  EXPECT_TRUE(this->table_->getIsGameFinished());
  // The type of table_ depends on the fixture, so the template keyword is needed for the angle
  // bracket to be read as an argument list.
  EXPECT_TRUE(this->table_->template childNamed<GameFinishPopUp>(TableScene::kFinishPopUp));
  const std::vector<std::string> games =
      TestFixture::kIsNormal ? UserDataController::getInstance()->getGameHistory()
                             : UserDataController::getInstance()->getBlindGameHistory();
  // This has to stop the test on a wrong size, since the next line indexes the first record and
  // its first character.
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0][0], '1');
}

TYPED_TEST(TableSteps, TheNextTableButtonAndTheMenusNextTableLeaveApart) {
  UserModel* model = UserModel::getInstance();
  enum class Way { Button, MenuAnswer };
  const struct {
    const char* label;
    Way way;
    bool afterAGame;
    std::vector<std::string> calls;
    // One expectation for three values: the model's private flag, the table's own private flag and
    // the auto-next flag. The button keeps all three, the menu's answer clears all three.
    bool keepsChoices;
    bool closesCards;
  } cases[] = {
      {"the button while seated",
       Way::Button,
       false,
       {fired("home_back_btn"), this->leave()},
       true,
       this->kIsNormal},
      {"the menu's next table while seated",
       Way::MenuAnswer,
       false,
       {fired("next_room"), this->leave()},
       false,
       false},
      {"the menu's next table after a game",
       Way::MenuAnswer,
       true,
       {fired("next_room"), this->leave()},
       false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    model->setIsPrivate(false);
    if (c.afterAGame) {
      this->playAWonGame();
    } else {
      this->seat();
    }
    this->tap(*this->table_->getMyAvatarButton());
    ASSERT_TRUE(this->table_->childNamed(TableScene::kMyProfile));
    // The flags go on just before the leave, after the seating and the possible game ran without
    // them. Were they off here, a leave that clears them could not be told from one that never
    // touches them.
    model->setIsPrivate(true);
    this->table_->setIsPrivate(true);
    model->setIsAutoNextMatch(true);
    this->host().take();
    if (c.way == Way::Button) {
      this->tap(*this->table_->getNextTableButton());
    } else {
      this->table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_NEXT_TABLE);
    }
    EXPECT_EQ(this->host().take(), c.calls);
    EXPECT_EQ(this->table_->getLeaveJob(), LEAVE_JOB_NEXT_TABLE);
    EXPECT_EQ(model->getIsPrivate(), c.keepsChoices);
    EXPECT_EQ(this->table_->getIsPrivate(), c.keepsChoices);
    EXPECT_EQ(model->getIsAutoNextMatch(), c.keepsChoices);
    EXPECT_TRUE(this->table_->getIsGameFinished());
    EXPECT_TRUE(this->table_->getThinkingSpinner()->isVisible());
    EXPECT_FALSE(this->table_->getNextTableButton()->isTouchable());
    // Checked in both directions: where closesCards is false, the profile card must still be open
    // after the leave.
    EXPECT_EQ(this->table_->childNamed(TableScene::kMyProfile) == nullptr, c.closesCards);
  }
}

TYPED_TEST(TableSteps, ARoomReadyAfterAGameOffersNoStartAndRingsNoBell) {
  this->playAWonGame();
  // The first seating and game may have rung the bell already, so their count is the baseline for
  // the second room-ready event.
  const int bells = timesPlayed("door_bell.mp3");
  TableEvents::onRoomReady({true, "Ann", "Cid", "u3", "", 1, 2, 1500, true, MOVE_MODE_FULL});
  this->step();
  EXPECT_FALSE(this->table_->childNamed(TableScene::kStartButton));
  EXPECT_EQ(timesPlayed("door_bell.mp3"), bells);
  EXPECT_TRUE(this->table_->template childNamed<GameFinishPopUp>(TableScene::kFinishPopUp));
}

}  // namespace
