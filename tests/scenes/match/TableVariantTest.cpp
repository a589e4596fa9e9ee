/*
 * Runs the same scenarios on the normal and the face-down table and checks the points where the
 * two part: event names, timer keys, z-orders, positions and account handling. A test drives the
 * table through host events, taps or direct calls, then compares the host's record or the node
 * tree with a pair of expected values, from which pick() takes the one for the current fixture.
 * The user model is shared and outlives a table, so tests with several cases set the values they
 * depend on anew for each round.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/UserModel.h"
#include "kit/ScreenLook.h"
#include "scenes/match/BlindTableEvents.h"
#include "scenes/match/TableEvents.h"
#include "tests/scenes/match/BlindTableTest.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/scenes/match/TwinTables.h"
#include "tests/support/NodeDescription.h"
#include "tests/support/NodeSearch.h"

namespace {

using testing::Contains;

// Builds the text under which the host's record keeps such an event, quotes included:
// fired("writeslow_chess") gives logEventWithFirebase("writeslow_chess").
std::string fired(const char* event) {
  return std::string("logEventWithFirebase(\"") + event + "\")";
}

// Where the two tables differ in names, numbers and switches, pinned by what the host and the
// player see. Each case gives the normal table's value, then the face-down one's.
template <class Fixture>
class TableVariant : public Fixture {
 protected:
  static constexpr bool kIsNormal = std::is_same_v<Fixture, TableTest>;
  // Both values share the type T. A braced list as the second argument takes its type from the
  // first, while two plain arguments must already agree, which is why one call wraps a literal in
  // std::string.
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
    // Empties the record, so that what a test takes later does not include the calls made by
    // seating and starting.
    this->host().take();
  }
};

TYPED_TEST_SUITE(TableVariant, TwinTables, TwinTableNames);

TYPED_TEST(TableVariant, NamesTheEventsOfItsGameSteps) {
  UserModel* model = UserModel::getInstance();
  // The actions are stored as functions and run in the loop below, after the model has been reset.
  // Each opens its own table, so no case continues the game of the one before.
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
         // The time mode shows up in the logged argument: 60 minutes is logged as "2" here, and 30
         // minutes as "1" in the case where a private game ends.
         model->setPrivateTimeMode(PRIVATE_60_MIN);
         this->table_->startOnlineGame();
       },
       R"(logWatchEvent("start_private_game", "2"))",
       R"(logWatchEvent("start_private_blindgame", "2"))"},
      {"move written after a slow connection",
       [this] {
         this->reachGame();
         this->table_->getBoard()->onPieceMoveToPos(0, 3, 0, 4);
         // The slow connection is reported between the move and the notice that it was written;
         // that order is what the expected event stands for.
         this->table_->slowConnection(0);
         this->table_->onMyMoveWritten();
       },
       fired("writeslow_chess"), fired("writeslow_blind")},
      {"opponent's move skips an index",
       [this] {
         this->reachGame();
         // No move has been made in this game yet, so an index of 5 is ahead of anything the table
         // has counted.
         this->table_->onOtherMoves(0, 6, 0, 5, 5, false);
       },
       fired("chess_move_index_toobig"), fired("blind_move_index_toobig")},
      {"auto-next after a result",
       [this, model] {
         this->reachGame();
         model->setIsAutoNextMatch(true);
         this->table_->getBoard()->surrender();
         // The event belongs to what follows the result, not to the surrender itself, so the delay
         // after the result has to run out first.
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
         // The icon is hidden on a freshly opened table, so one spectator is reported before the
         // tap.
         this->table_->updateAudienceCount(1);
         this->tap(*this->table_->getAudienceIcon());
       },
       fired("get_chess_viewers"), fired("get_blindchess_viewers")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Earlier cases leave zero coins, a private game or auto-next behind in the shared model.
    // Without this reset the outcome of a case would depend on its place in the list.
    model->setCoin(5);
    model->setIsPrivate(false);
    model->setIsAutoNextMatch(false);
    this->host().take();
    c.act();
    // The record may hold further calls from opening, starting or settling, so the expected one
    // only has to be among them.
    EXPECT_THAT(this->host().take(), Contains(this->pick(c.normal, c.faceDown)));
  }
}

TYPED_TEST(TableVariant, TheRightNameFrameLogsTheVariantsHideAndShow) {
  this->openTable();
  TableEvents::onRoomReady({true, "Ann", "Bob", "u2", "", 3, 4, 1400, true, MOVE_MODE_FULL});
  this->step();
  this->host().take();
  // The point is computed once, before the first tap, so both taps land on the same spot even if
  // hiding the name changes the label. The first tap hides the name, the second shows it again.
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
  // front() on an empty vector is undefined, so the test must stop here if the answer made no
  // call. Looking at the first call shows that the face-down table surrenders without logging
  // anything ahead of it.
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

  // The second half is the control for the first: with the timers left alone, the same 60 steps do
  // replace the label. So the unchanged label above comes from the stopped keys and not from too
  // short a wait.
  this->table_->scheduleDeferredNameLabelRebuild();
  this->step(60);
  EXPECT_NE(this->table_->getMyNameLabel(), before.get());
}

TYPED_TEST(TableVariant, APrivateRoomsNumberLeavesTheNextTableButtonTouchableOnlyFaceDown) {
  UserModel* model = UserModel::getInstance();
  model->setPrivateIdx(100);
  this->openTable("", true);
  // The room number changes from 100 to 101 while the table is open, and the number label is
  // expected once scaleBoard() has run.
  model->setPrivateIdx(101);
  this->table_->scaleBoard();
  ASSERT_TRUE(this->table_->childNamed(TableScene::kPrivateRoomLabel));
  EXPECT_FALSE(this->table_->getNextTableButton()->isVisible());
  // Visibility and touch are separate switches: the button is hidden on both tables, yet it still
  // accepts touches on the face-down one.
  EXPECT_EQ(this->table_->getNextTableButton()->isTouchable(), this->pick(false, true));
}

TYPED_TEST(TableVariant, APrivateRoomsNumberBarStandsOverTheBoardOnAPhoneAndAWideTablet) {
  // Both tables must give the same bar, so there is one list per screen. A text holds the anchor
  // in brackets, the position after @, the scale after x and the opacity after o. The tablet's
  // values follow a factor of about 0.889: the bar's width scale goes from 1.250 to 1.111, and the
  // label's height above the bar's lower edge from 51.0 to 45.3.
  const struct {
    const char* label;
    engine::Size screen;
    bool isTablet;
    std::vector<std::string> bar;
  } cases[] = {
      {"phone",
       {1440, 2560},
       false,
       {"Sprite input_bar.png (0.5,0) @(648.0,2165.9) x1.250,0.600 o255 name PRIVATE_ROOMID_LB",
        "Label 'Room ID: 123456' (0.5,0.5) @(648.0,2216.9) x1.000,1.000 o255 name "
        "PRIVATE_ROOMID_LB",
        "Button short_button.png (0,0.5) @(1220.5,2216.9) x0.900,1.250 o255 name "
        "PRIVATE_ROOMID_LB",
        "Label 'Copy' (0.5,0.5) @(1339.3,2216.9) x1.000,1.000 o255 name PRIVATE_ROOMID_LB"}},
      // Scaled with the board, the bar from the screen's left edge and the copy button after it.
      {"tablet",
       {1536, 2048},
       true,
       {"Sprite input_bar.png (0,0) @(0.0,1782.7) x1.111,0.533 o255 name PRIVATE_ROOMID_LB",
        "Label 'Room ID: 123456' (0.5,0.5) @(500.0,1828.0) x0.889,0.889 o255 name "
        "PRIVATE_ROOMID_LB",
        "Button short_button.png (0,0.5) @(1010.0,1828.0) x0.800,0.800 o255 name "
        "PRIVATE_ROOMID_LB",
        "Label 'Copy' (0.5,0.5) @(1115.6,1828.0) x0.889,0.889 o255 name PRIVATE_ROOMID_LB"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    this->restart(c.screen);
    // Fetched after restart() in each round, so that no pointer to the model is carried across a
    // restart.
    UserModel* model = UserModel::getInstance();
    model->setIsTablet(c.isTablet);
    model->setPrivateIdx(100);
    this->openTable("", true);
    model->setPrivateIdx(123456);
    this->table_->scaleBoard();
    std::vector<std::string> bar;
    for (const auto& child : this->table_->children()) {
      // All four nodes carry the same name, so a lookup by name could not tell them apart. Walking
      // the children also pins the order in which they were added.
      if (child->name() == TableScene::kPrivateRoomLabel) bar.push_back(describeNode(*child));
    }
    EXPECT_EQ(bar, c.bar);
  }
}

TYPED_TEST(TableVariant, TheCardsTheStartSplashAndTheQuittingSpinnerStandAboveTheBoards) {
  this->openTable();
  // The false before the move mode lets the opponent's card open by itself; the other tests pass
  // true to keep it closed.
  TableEvents::onRoomReady({true, "Ann", "Bob", "u2", "", 3, 4, 1400, false, MOVE_MODE_FULL});
  this->step();
  // Looks the card up afresh on each call, because the taps below remove it and create a new one.
  const auto card = [this] { return this->table_->childNamed(TableScene::kOpponentProfile); };
  ASSERT_TRUE(card());
  EXPECT_EQ(card()->zOrder(), 999) << "the card that opens by itself";
  this->tap(*this->table_->getOtherAvatarButton());
  ASSERT_FALSE(card());
  this->tap(*this->table_->getOtherAvatarButton());
  ASSERT_TRUE(card());
  // A card opened by hand is raised in different ways: by its global z-order on the normal table
  // (0 and 999), by its local one on the face-down table (kTopZOrder and 0).
  EXPECT_EQ(card()->zOrder(), this->pick(0, kTopZOrder));
  EXPECT_EQ(card()->globalZOrder(), this->pick(999.0f, 0.0f));
  this->tap(*this->table_->getOtherAvatarButton());

  if constexpr (!TestFixture::kIsNormal) {
    BlindTableEvents::updatePlayerMaps(TypeParam::kTheirs, TypeParam::kMine, 1);
  }
  TableEvents::onUserStart(true, false, true);
  TableEvents::onUserStart(false, true, true);
  const std::vector<engine::Node*> splash = nodesShowing(*this->table_, "start_fight.png");
  // The players' start marks use the same picture, so the splash is picked out as the one whose
  // parent is the table itself.
  const auto onTable = std::find_if(splash.begin(), splash.end(), [this](engine::Node* node) {
    return node->parent() == this->table_;
  });
  // Guards the dereference below, which would be undefined if no splash were found.
  ASSERT_NE(onTable, splash.end());
  EXPECT_EQ((*onTable)->zOrder(), 999);

  this->table_->leaveRoomAndQuit();
  EXPECT_EQ(this->table_->getThinkingSpinner()->globalZOrder(), 999);
}

TYPED_TEST(TableVariant, TheTableTakesTheClocksOfThePrivateOrThePublicTimeModeAsItOpened) {
  UserModel* model = UserModel::getInstance();
  // Both modes are set at once and to different lengths, so the clocks show which one the table
  // chose. The public case comes second and must also turn the model's private flag off again.
  model->setTimeMode(TIME_20_MIN);
  model->setPrivateTimeMode(PRIVATE_60_MIN);
  const struct {
    bool isPrivate;
    // A public 20-minute game allows 1200 seconds in total and 120 per move, shown as "2:0":
    // minutes and seconds without padding. The private 60-minute game has 3600 for both, shown as
    // "60:0".
    float perMove, total;
    const char* text;
  } cases[] = {{true, 3600, 3600, "60:0"}, {false, 120, 1200, "2:0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.isPrivate);
    this->openTable("", c.isPrivate);
    EXPECT_EQ(this->table_->getIsPrivate(), c.isPrivate);
    EXPECT_EQ(model->getIsPrivate(), c.isPrivate);
    EXPECT_EQ(this->table_->getLeftTime(), c.perMove);
    EXPECT_EQ(this->table_->getOtherTotalTime(), c.total);
    EXPECT_EQ(this->table_->getMyMoveLabel()->text(), c.text);
    this->table_->resetGame(false);
    EXPECT_EQ(this->table_->getOtherMoveLabel()->text(), c.text);
  }
}

TYPED_TEST(TableVariant, OnATallBoardOfATabletTheOpponentsStartMarkRisesOnlyOnTheNormalTable) {
  UserModel::getInstance()->setIsTablet(true);
  UserModel::getInstance()->setBoardType(4);
  this->openTable();
  // The difference is the user's mark minus the opponent's: 0 means equal heights, 25 means the
  // opponent's mark stands 25 units lower.
  const float lowered = this->table_->getMyStartMark()->position().y -
                        this->table_->getOtherStartMark()->position().y;
  EXPECT_FLOAT_EQ(lowered, this->pick(0.0f, 25.0f));
}

// The face-down table lays its top widgets over the shared screen: the floating buttons' z-orders,
// the spectator icon right of the user's panel on a tablet, and no rating below one.
TYPED_TEST(TableVariant, TheTopWidgetsStandAsTheVariantLaysThemOverTheSharedScreen) {
  UserModel* model = UserModel::getInstance();
  // The icon, its hit area and the count label keep their spacing when they move: on the tablet's
  // face-down table all three stand 168 further left, from 720 to 552 and from 766 to 598.
  const std::vector<std::string> phoneIcon = {
      "Button eye_wood_1.png (0.5,1) @(720.0,2307.0) x0.900,0.900 o255 hidden",
      "Button empty_btn.png (0.5,1) @(720.0,2307.0) x14.400,14.400 o255",
      "Label '' (0,0.5) @(766.0,2271.0) x1.000,1.000 o255"};
  const std::vector<std::string> normalButtons = {
      "Button replay_btn.png (0.5,1) @(720.0,2292.9) x1.000,1.000 o255 g0",
      "Button eye_btn.png (0.5,1) @(720.0,2292.9) x1.000,1.000 o255 hidden g0",
      "Sprite start_fight.png (0.5,1) @(37.1,-7.9) x0.500,0.500 o0 g0"};
  const std::vector<std::string> faceDownButtons = {
      "Button replay_btn.png (0.5,1) @(720.0,2292.9) x1.000,1.000 o255 g99",
      "Button eye_btn.png (0.5,1) @(720.0,2292.9) x1.000,1.000 o255 hidden g9",
      "Sprite start_fight.png (0.5,1) @(37.1,-7.9) x0.500,0.500 o0 g999"};
  // Takes its first list by value, so phoneIcon can serve several cases unchanged. The phone case
  // gets three icon lines, three button lines and the rating line, seven in all.
  const auto join = [](std::vector<std::string> first, const std::vector<std::string>& second,
                       const std::string& total) {
    first.insert(first.end(), second.begin(), second.end());
    first.push_back("own rating '" + total + "'");
    return first;
  };
  const struct {
    const char* label;
    bool isTablet;
    int elo;
    std::vector<std::string> normal, faceDown;
  } cases[] = {
      {"phone", false, 1510, join(phoneIcon, normalButtons, "1510"),
       join(phoneIcon, faceDownButtons, "1510")},
      {"tablet", true, 1510, join(phoneIcon, normalButtons, "1510"),
       join({"Button eye_wood_1.png (0.5,1) @(552.0,2307.0) x0.900,0.900 o255 hidden",
             "Button empty_btn.png (0.5,1) @(552.0,2307.0) x14.400,14.400 o255",
             "Label '' (0,0.5) @(598.0,2271.0) x1.000,1.000 o255"},
            faceDownButtons, "1510")},
      {"a rating below one", false, -3, join(phoneIcon, normalButtons, "-3"),
       join(phoneIcon, faceDownButtons, "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    model->setIsTablet(c.isTablet);
    // Both of the model's users get the rating, so a case holds whichever of them the table shows.
    for (ChessUser* user : {model->getUser(), model->getBlindUser()}) user->setElo(c.elo);
    this->openTable();
    TableScene& table = *this->table_;
    std::vector<std::string> shown;
    const auto& children = table.getUiLayer()->children();
    // Writing i + 1 < size keeps children[i + 1] in range and avoids the unsigned wrap that size()
    // - 1 would have on an empty list. An icon without a following node adds nothing, and the
    // comparison then fails.
    for (std::size_t i = 0; i + 1 < children.size(); ++i) {
      if (children[i].get() != table.getAudienceIcon()) continue;
      shown.push_back(describeNode(*children[i]));
      // The icon's hit area follows it.
      shown.push_back(describeNode(*children[i + 1]));
    }
    shown.push_back(describeNode(*table.getAudienceCountLabel()));
    // A braced list in a range-for needs one element type, so the buttons and the sprite are cast
    // to their common base.
    for (const engine::Node* node : {static_cast<const engine::Node*>(table.getNextTableButton()),
                                     static_cast<const engine::Node*>(table.getEyeButton()),
                                     static_cast<const engine::Node*>(table.getOtherStartMark())}) {
      // The global z-order is added by hand as the "g" part of the expected texts, cut to a whole
      // number.
      shown.push_back(describeNode(*node) + " g" +
                      std::to_string(static_cast<int>(node->globalZOrder())));
    }
    shown.push_back("own rating '" + table.getMyTotalLabel()->text() + "'");
    EXPECT_EQ(shown, this->pick(c.normal, c.faceDown));
  }
}

// The account is the normal game's record: only the table that shows that record takes its name.
TYPED_TEST(TableVariant, TheAccountUpdateRenamesTheUserOnlyAtTheNormalTable) {
  UserModel* model = UserModel::getInstance();
  model->getUser()->setName("Ann");
  this->openTable();
  this->seatOpponent();
  this->step();
  TableEvents::updateUserAccount("uid9", "Annie", "", 7, 8, 1234);
  this->step();
  // The label, the table's stored name and the table's user have to agree, so a rename that
  // reached only some of them would fail.
  EXPECT_EQ(this->table_->getMyNameLabel()->text(), this->pick("Annie", "Ann"));
  EXPECT_EQ(this->table_->getMyUserName(), this->pick("Annie", "Ann"));
  EXPECT_EQ(this->table_->getMyUser()->getName(), this->pick("Annie", "Ann"));
  EXPECT_EQ(this->table_->getOtherNameLabel()->text(), "Bob");
  // The model's user is renamed at both tables. That the face-down table's own user is still "Ann"
  // shows it to be a different object.
  EXPECT_EQ(model->getUser()->getName(), "Annie");
}

}  // namespace
