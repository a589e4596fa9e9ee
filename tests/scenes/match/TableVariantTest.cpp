#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/UserModel.h"
#include "scenes/match/BlindTableEvents.h"
#include "scenes/match/TableEvents.h"
#include "tests/scenes/match/BlindTableTest.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/scenes/match/TwinTables.h"

namespace {

using testing::Contains;

std::string fired(const char* event) {
  return std::string("logEventWithFirebase(\"") + event + "\")";
}

// Where the two tables differ in names, numbers and switches, pinned by what the host and the
// player see. Each case gives the normal table's value, then the face-down one's.
template <class Fixture>
class TableVariant : public Fixture {
 protected:
  static constexpr bool kIsNormal = std::is_same_v<Fixture, TableTest>;
  template <class T>
  static T pick(T normal, T faceDown) {
    return kIsNormal ? normal : faceDown;
  }

  // Opened, "Bob" seated with his card closed, both started with the user moving first, past the
  // splash.
  void reachGame() {
    this->openTable();
    TableEvents::onRoomReady({true, "Ann", "Bob", "u2", "", 3, 4, 1400, true, MOVE_MODE_FULL});
    if constexpr (!kIsNormal) {
      BlindTableEvents::updatePlayerMaps(Fixture::kTheirs, Fixture::kMine, 1);
    }
    TableEvents::onUserStart(true, false, true);
    TableEvents::onUserStart(false, true, true);
    this->step(95);
    this->host().take();
  }
};

TYPED_TEST_SUITE(TableVariant, TwinTables, TwinTableNames);

TYPED_TEST(TableVariant, NamesTheEventsOfItsGameSteps) {
  UserModel* model = UserModel::getInstance();
  const struct {
    const char* label;
    std::function<void()> act;
    std::string normal, faceDown;
  } cases[] = {
      {"start without coins",
       [this, model] {
         this->openTable();
         model->setCoin(0);
         this->table_->onStartBtn();
       },
       fired("chess_notenough_coin"), fired("blindchess_notenough_coin")},
      {"private game starts",
       [this, model] {
         this->openTable();
         model->setIsPrivate(true);
         model->setPrivateTimeMode(PRIVATE_60_MIN);
         this->table_->startOnlineGame();
       },
       R"(logWatchEvent("start_private_game", "2"))",
       R"(logWatchEvent("start_private_blindgame", "2"))"},
      {"move written after a slow connection",
       [this] {
         this->reachGame();
         this->table_->getBoard()->onPieceMoveToPos(0, 3, 0, 4);
         this->table_->slowConnection(0);
         this->table_->onMyMoveWritten();
       },
       fired("writeslow_chess"), fired("writeslow_blind")},
      {"opponent's move skips an index",
       [this] {
         this->reachGame();
         this->table_->onOtherMoves(0, 6, 0, 5, 5, false);
       },
       fired("chess_move_index_toobig"), fired("blind_move_index_toobig")},
      {"auto-next after a result",
       [this, model] {
         this->reachGame();
         model->setIsAutoNextMatch(true);
         this->table_->getBoard()->surrender();
         this->step(35);
       },
       fired("auto_start_match_chess"), fired("auto_start_match_blindchess")},
      {"private game ends",
       [this, model] {
         this->reachGame();
         model->setIsPrivate(true);
         model->setPrivateTimeMode(PRIVATE_30_MIN);
         this->table_->getBoard()->surrender();
         this->step(35);
       },
       R"(logWatchEvent("private_game_finish", "1"))",
       R"(logWatchEvent("private_blindgame_finish", "1"))"},
      {"video chosen",
       [this] {
         this->openTable();
         this->table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_WATCH_VIDEO);
       },
       fired("chess_show_video"), fired("blindchess_show_video")},
      {"spectator list opened",
       [this] {
         this->reachGame();
         this->table_->updateAudienceCount(1);
         this->tap(*this->table_->getAudienceIcon());
       },
       fired("get_chess_viewers"), fired("get_blindchess_viewers")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    model->setCoin(5);
    model->setIsPrivate(false);
    model->setIsAutoNextMatch(false);
    this->host().take();
    c.act();
    EXPECT_THAT(this->host().take(), Contains(this->pick(c.normal, c.faceDown)));
  }
}

TYPED_TEST(TableVariant, TheRightNameFrameLogsTheVariantsHideAndShow) {
  this->openTable();
  TableEvents::onRoomReady({true, "Ann", "Bob", "u2", "", 3, 4, 1400, true, MOVE_MODE_FULL});
  this->step();
  this->host().take();
  const engine::Point frame = this->centerOf(*this->table_->getOtherNameLabel()->parent());
  this->tap(frame);
  this->tap(frame);
  EXPECT_EQ(this->host().take(),
            this->pick(std::vector<std::string>{fired("hide_name_chess"), fired("show_name_chess")},
                       {fired("hide_name_blindchess"), fired("show_name_blindchess")}));
}

TYPED_TEST(TableVariant, YesToLeavingARunningGameLogsItsEventOnlyOnTheNormalTable) {
  this->reachGame();
  this->table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_LEAVE_YES);
  const std::vector<std::string> calls = this->host().take();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(),
            this->pick(fired("SURRENDER_AND_MENU"), std::string("blindSurrender()")));
}

TYPED_TEST(TableVariant, TheNameRebuildRunsOnTheVariantsThreeTimers) {
  this->openTable();
  // Held, so that a rebuilt label cannot take the old one's address.
  const engine::Retained<engine::Label> before(this->table_->getMyNameLabel());
  this->table_->scheduleDeferredNameLabelRebuild();
  for (const std::string& key :
       this->pick(std::vector<std::string>{"online_rebuild_name_a", "online_rebuild_name_b",
                                           "online_rebuild_name_c"},
                  {"blind_rebuild_name_a", "blind_rebuild_name_b", "blind_rebuild_name_c"})) {
    this->table_->stopTimer(key);
  }
  this->step(60);
  EXPECT_EQ(this->table_->getMyNameLabel(), before.get())
      << "stopping the three keys stops the rebuild";

  this->table_->scheduleDeferredNameLabelRebuild();
  this->step(60);
  EXPECT_NE(this->table_->getMyNameLabel(), before.get());
}

TYPED_TEST(TableVariant, APrivateRoomsNumberLeavesTheNextTableButtonTouchableOnlyFaceDown) {
  UserModel* model = UserModel::getInstance();
  model->setPrivateIdx(100);
  this->openTable("", true);
  model->setPrivateIdx(101);
  this->table_->scaleBoard();
  ASSERT_TRUE(this->table_->childNamed(TableScene::kPrivateRoomLabel));
  EXPECT_FALSE(this->table_->getNextTableButton()->isVisible());
  EXPECT_EQ(this->table_->getNextTableButton()->isTouchable(), this->pick(false, true));
}

TYPED_TEST(TableVariant, OnATallBoardOfATabletTheOpponentsStartMarkRisesOnlyOnTheNormalTable) {
  UserModel::getInstance()->setIsTablet(true);
  UserModel::getInstance()->setBoardType(4);
  this->openTable();
  const float lowered = this->table_->getMyStartMark()->position().y -
                        this->table_->getOtherStartMark()->position().y;
  EXPECT_FLOAT_EQ(lowered, this->pick(0.0f, 25.0f));
}

}  // namespace
