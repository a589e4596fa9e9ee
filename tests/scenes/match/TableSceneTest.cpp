/*
 * Runs the same steps on the normal and the face-down table and compares the host calls, the nodes
 * and the game state that follow. Variant holds what differs between the two, mainly the names and
 * order of host calls, while BothTables holds the steps that bring either table to a given point.
 * The recorded host calls are shared state: take() returns and empties them, so a test takes them
 * just before the step it wants to judge. Time passes only in counted frames, 60 to the second,
 * which is why many checks sit a frame or two beyond a limit.
 */
#include "scenes/match/TableScene.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "board/Piece.h"
#include "core/UserDataController.h"
#include "popups/GameFinishPopUp.h"
#include "scenes/lobby/AdLoadScene.h"
#include "scenes/lobby/MenuScene.h"
#include "tests/scenes/match/BlindTableTest.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/scenes/match/TwinTables.h"
#include "tests/support/BoardMoves.h"
#include "tests/support/PopUpButtons.h"

namespace {

// How one seating request is opened, and what it sends and leaves.
struct Seating {
  const char* label;
  std::string target;
  // The first three go to openTable after the target, in this order. firstOpen is set on the model
  // before the opening.
  bool isPrivate, accept, join, firstOpen;
  std::vector<std::string> calls;
  // The room the table still aims for once it is open. It can differ from the target given: the
  // face-down table drops a followed room's name.
  std::string targetAfter;
};

// The search that a leave for the next table sends, by time mode.
struct Search {
  // A plain number, so that a row can also hold 9, for which neither table searches.
  int mode;
  std::vector<std::string> calls;
};

// What the two tables send and keep differently for the same steps.
template <class Fixture>
struct Variant;

template <>
struct Variant<TableTest> {
  // Shows up in the expected calls as well, as the last argument of acceptChallenge and the first
  // of checkLastGame.
  static constexpr int kChallengeGameType = 0;
  static constexpr GAME_MODE kGameMode = MODE_CHESS;
  static constexpr bool kPresenceDotClearedAtStart = true;
  // An "abc" target still leads to a search, whereas "abcd" is followed to its seat and "123" with
  // the private flag is joined by key. Creating a private room sends nothing.
  static std::vector<Seating> seatings() {
    return {
        {"public search, first table", "", false, false, false, true, {"checkLastGame(0, 1)"}, ""},
        {"public search", "abc", false, false, false, false, {"scanTimeRooms(1)"}, "abc"},
        {"followed room",
         "abcd",
         false,
         false,
         false,
         false,
         {R"(joinRoomFromFollowing("abcd", "seat3", 0, 1))"},
         "abcd"},
        {"private room joined by key",
         "123",
         true,
         false,
         false,
         false,
         {R"(joinRoomFromFollowing("123", "joinPlayer", 0, 1))"},
         "123"},
        {"private room created", "", true, false, false, false, {}, ""},
        {"accepting a challenge",
         "",
         false,
         true,
         false,
         false,
         {R"(acceptChallenge("c1", 0))"},
         ""},
        {"joining a challenge room",
         "r9",
         false,
         false,
         true,
         false,
         {R"(logEventWithFirebase("join_challenge_chess_room"))", R"(joinChallengeRoom("r9"))"},
         "r9"},
    };
  }
  static std::vector<std::string> eyeAndHomeCalls() {
    return {R"(logEventWithFirebase("eye_btn"))", "leaveRoom()"};
  }
  // The user moved first and has played ply 1, so the question is about ply 2, the one the
  // opponent owes.
  static std::vector<std::string> timeOutQuestion() { return {"checkMoveExist(2)"}; }
  static std::vector<std::string> noMoveWinCalls() {
    return {R"(logEventWithFirebase("no_move_chess_timeout"))", "gameFinish(1, 0)"};
  }
  static std::vector<std::string> surrenderAndLeave() { return {"onSurrender()", "leaveRoom()"}; }
  static std::vector<Search> searches() {
    return {{0, {"scanTimeRooms(0)"}}, {1, {"scanTimeRooms(1)"}}, {2, {"scanAllRooms()"}}, {9, {}}};
  }
};

template <>
struct Variant<BlindTableTest> {
  static constexpr int kChallengeGameType = 1;
  static constexpr GAME_MODE kGameMode = MODE_BLIND_CHESS;
  static constexpr bool kPresenceDotClearedAtStart = false;
  // Differs from the normal table in more than the names of the calls: both challenge rows sign in
  // first, and the plain search ignores the time mode that the test sets.
  static std::vector<Seating> seatings() {
    return {
        {"public search, first table", "", false, false, false, true, {"checkLastGame(1, 1)"}, ""},
        {"public search in any time mode",
         "ab",
         false,
         false,
         false,
         false,
         {"scanBlindRooms()"},
         "ab"},
        {"followed room",
         "abcd",
         false,
         false,
         false,
         false,
         {R"(joinRoomFromFollowing("abcd", "seat3", 1, 1))"},
         ""},
        {"private room joined by key",
         "123",
         true,
         false,
         false,
         false,
         {R"(joinRoomFromFollowing("123", "joinPlayer", 1, 1))"},
         "123"},
        {"private room created", "", true, false, false, false, {}, ""},
        {"accepting a challenge",
         "",
         false,
         true,
         false,
         false,
         {"blindChessSignIn(2, 0, 0)", R"(acceptChallenge("c1", 1))"},
         ""},
        {"joining a challenge room",
         "r9",
         false,
         false,
         true,
         false,
         {R"(logEventWithFirebase("join_challenge_blindchess_room"))", "blindChessSignIn(2, 0, 0)",
          R"(joinChallengeRoom("r9"))"},
         "r9"},
    };
  }
  // The order counts, as the test compares whole lists: here the leave goes out before the home
  // button's event.
  static std::vector<std::string> eyeAndHomeCalls() {
    return {R"(logEventWithFirebase("eye_btn"))", "blindLeaveRoom()",
            R"(logEventWithFirebase("small_home"))"};
  }
  static std::vector<std::string> timeOutQuestion() { return {"checkBlindMoveExist(2)"}; }
  static std::vector<std::string> noMoveWinCalls() {
    return {R"(logEventWithFirebase("no_move_blind_timeout"))", "blindGameFinish(1, 0)"};
  }
  static std::vector<std::string> surrenderAndLeave() {
    return {"blindSurrender()", "blindLeaveRoom()"};
  }
  static std::vector<Search> searches() {
    return {{0, {"scanTimeBlindRooms(0)"}},
            {1, {"scanTimeBlindRooms(1)"}},
            {2, {"scanBlindRooms()"}},
            {9, {}}};
  }
};

// The same steps on the normal and the face-down table.
template <class Fixture>
class BothTables : public Fixture {
 protected:
  using Table = Variant<Fixture>;

  // The calls of the opening itself, without the screen's own events and the banner.
  std::vector<std::string> seatingCalls() {
    // Taking the calls also empties the record, so each opening is judged by its own calls. The
    // filter keeps the order of the rest.
    std::vector<std::string> calls = this->host().take();
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const std::string& call) {
                                 return call.find("Start_Game") != std::string::npos ||
                                        call.find("empty_country_code") != std::string::npos ||
                                        call == "showAdmobBanner()";
                               }),
                calls.end());
    return calls;
  }
  // Seats "Bob" (uid "u2") as the host does on either table.
  void seat(bool movesFirst, bool flag = false) {
    TableEvents::onRoomReady({movesFirst, "Ann", "Bob", "u2", "", 3, 4, 1400, flag, 0});
  }
  // A game where the user moves first, running past its splash.
  void startAGame() {
    // The choice has to be made at compile time: with a plain if, both branches would have to
    // compile for both fixtures, whose helpers take different arguments.
    if constexpr (std::is_same_v<Fixture, TableTest>) {
      this->seatOpponent(true, "u2", /*flag=*/true);
      this->startGame();
      this->passSplash();
    } else {
      this->startGame(/*movesFirst=*/true);
    }
  }
  // A game where the user moves first, finished and its result shown.
  void finishAGame() {
    startAGame();
    if constexpr (std::is_same_v<Fixture, TableTest>) {
      // The normal game ends by the user's own surrender, the face-down one by a win that the host
      // reports. The frames after it, a little over half a second, let the result appear.
      this->table_->getBoard()->surrender();
      this->step(31);
    } else {
      TableEvents::onUserWin(1);
      this->step(35);
    }
  }
  // A game where the user moves first, past its splash, its first move played and written.
  void startAndPlayOneMove() {
    startAGame();
    if constexpr (std::is_same_v<Fixture, TableTest>) {
      // ASSERT_TRUE returns from the function it stands in, so this helper has to return void. The
      // tapped piece flies to its square, and the move is awaited until nothing is in the air.
      ASSERT_TRUE(tapMoveOn(*this->table_->getBoard(), "a3a4"));
      ASSERT_TRUE(this->runUntil("the landing",
                                 [&] { return !this->table_->getBoard()->getPieceFlying(); }));
    } else {
      this->board().onPieceMoveToPos(0, 3, 0, 4);
    }
    // Answers the write, so that the tests start with no move waiting for the host.
    TableEvents::onWriteMoveComplete();
    this->host().take();
  }
  // A game where the user moves first, past its splash, its first move made on the board.
  void startAndMoveOnTheBoard() {
    startAGame();
    // Unlike the helper above, this one leaves the write unanswered, so a test can leave the table
    // with a move still on its way.
    this->table_->getBoard()->onPieceMoveToPos(0, 3, 0, 4);
    this->host().take();
  }
  // The host calls without the analytics events.
  static std::vector<std::string> withoutLogs(std::vector<std::string> calls) {
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const std::string& call) {
                                 // rfind from position 0 can match only at the start, so a call
                                 // that merely has the name inside an argument stays.
                                 return call.rfind("logEventWithFirebase(", 0) == 0;
                               }),
                calls.end());
    return calls;
  }
  // The presence dot's green, 0 while there is none.
  int dotGreen() const {
    const engine::Canvas* dot = this->table_->getPresenceDot();
    // A missing canvas and a canvas whose dots were cleared both give 0. The tests expect 163 for
    // an opponent who is present and 166 for the grey of one who has not answered.
    return dot && !dot->dots().empty() ? dot->dots().front().color.green : 0;
  }
};

TYPED_TEST_SUITE(BothTables, TwinTables, TwinTableNames);

TYPED_TEST(BothTables, EachWayOfOpeningSendsItsSeatingRequest) {
  UserModel* model = UserModel::getInstance();
  model->setTimeMode(TIME_20_MIN);
  model->setChallengerID("c1");
  model->setChallengGameType(TestFixture::Table::kChallengeGameType);
  model->setTargetPosition("seat3");
  for (const Seating& c : TestFixture::Table::seatings()) {
    SCOPED_TRACE(c.label);
    // Set anew for each row, because opening a table clears it, as the check below shows.
    model->setIsFirstOpen(c.firstOpen);
    this->openTable(c.target, c.isPrivate, c.accept, c.join);
    EXPECT_EQ(this->seatingCalls(), c.calls);
    EXPECT_EQ(model->getIsPrivate(), c.isPrivate);
    EXPECT_EQ(this->table_->getTargetRoom(), c.targetAfter);
    EXPECT_FALSE(model->getIsFirstOpen());
    EXPECT_EQ(this->table_->getGameMode(), TestFixture::Table::kGameMode);
  }
  // The private room's creator is seated at once.
  this->openTable("", true);
  EXPECT_TRUE(this->table_->childNamed(TableScene::kStartButton));
  // No host call is needed for this: the row for a created private room expects none, yet the
  // start button is there at once.
  EXPECT_EQ(this->table_->getLeaveJob(), LEAVE_JOB_SEATED);
}

TYPED_TEST(BothTables, SearchesAfterALeaveByTimeModeAndSendsNothingForAnUnknownOne) {
  UserModel* model = UserModel::getInstance();
  for (const Search& c : TestFixture::Table::searches()) {
    SCOPED_TRACE(c.mode);
    model->setIsFirstOpen(false);
    model->setTimeMode(static_cast<TIME_MODE>(c.mode));
    this->openTable();
    // Drops the search that the opening itself sent, which would otherwise be compared with the
    // one after the leave.
    this->host().take();
    // The job is set before the leave completes, since it tells the table what to do at that
    // moment.
    this->table_->setLeaveJob(LEAVE_JOB_NEXT_TABLE);
    TableEvents::onLeaveRoomComplete();
    EXPECT_EQ(this->host().take(), c.calls);
  }
}

TYPED_TEST(BothTables, ThePresenceDotTurnsGreyUnlessAnsweredAndOutlivesTheStartOnlyFaceDown) {
  this->openTable();
  this->seat(/*movesFirst=*/false);
  EXPECT_FALSE(this->table_->getPresenceDot());
  // The wait for an answer is 1.5 s, 90 frames: after 89 there is no dot yet, after 91 it is there
  // and grey.
  this->step(89);
  EXPECT_FALSE(this->table_->getPresenceDot());
  this->step(2);
  ASSERT_TRUE(this->table_->getPresenceDot());
  EXPECT_EQ(this->dotGreen(), 166);

  this->openTable();
  this->seat(/*movesFirst=*/false);
  this->step(30);
  TableEvents::onUserWaveBack("here");
  EXPECT_EQ(this->dotGreen(), 163);
  // The answer came at frame 30, and 150 frames in all run well past the 90 at which the dot would
  // have turned grey.
  this->step(120);
  EXPECT_EQ(this->dotGreen(), 163);

  // A first mover takes the opponent as present at once.
  this->openTable();
  this->seat(/*movesFirst=*/true);
  EXPECT_EQ(this->dotGreen(), 163);
  ASSERT_TRUE(this->table_->getPresenceDot());
  ASSERT_FALSE(this->table_->getPresenceDot()->dots().empty());
  // The host reports both starts in one.
  TableEvents::onUserStart(true, true, true);
  // The canvas itself stays and only its dots go, so the check is on the dots and not on the
  // pointer.
  EXPECT_EQ(this->table_->getPresenceDot()->dots().empty(),
            TestFixture::Table::kPresenceDotClearedAtStart);
  this->step(95);
  // The opponent's leave clears it on both tables.
  TableEvents::onOpponentLeaveRoom();
  EXPECT_TRUE(this->table_->getPresenceDot()->dots().empty());
}

TYPED_TEST(BothTables, TheEyeCoversTheFinalBoardAndOffersPlayAgainAndHome) {
  this->openTable();
  this->finishAGame();
  this->host().take();
  // The normal table's eye is pressed directly. The face-down table gets to the same state when
  // its result pop-up closes with the close button.
  if constexpr (std::is_same_v<TypeParam, TableTest>) {
    this->table_->onEyeBtn();
  } else {
    this->table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_CLOSE_RESULT);
  }
  EXPECT_FALSE(this->table_->childNamed(TableScene::kFinishPopUp));
  const engine::Node* cover = this->table_->childNamed(TableScene::kCoverBoard);
  ASSERT_TRUE(cover);
  if constexpr (std::is_same_v<TypeParam, BlindTableTest>) {
    // The face-down table's buttons float above its boards, over a taller cover.
    EXPECT_FLOAT_EQ(cover->size().height * cover->scale().y,
                    1.14f * engine::director().visibleSize().width);
    engine::Node* play = this->table_->getUiLayer()->childTagged(BlindChessScene::kPlayAgainTag);
    engine::Node* home = this->table_->getUiLayer()->childTagged(BlindChessScene::kHomeTag);
    ASSERT_TRUE(play && home);
    EXPECT_EQ(home->globalZOrder(), 9);
  } else {
    // The normal table's cover is as high as its board's picture.
    const engine::Sprite* picture = this->table_->boardPicture();
    EXPECT_FLOAT_EQ(cover->size().height * cover->scale().y,
                    picture->size().height * picture->scale().y);
  }
  ASSERT_TRUE(pressButton(*this->table_, "home_btn.png"));
  // The record was emptied before the eye was pressed, so the list starts with the eye's own
  // event.
  EXPECT_EQ(this->host().take(), TestFixture::Table::eyeAndHomeCalls());
  // The menu is looked for one frame later, after the change of scene has had a step to take
  // place.
  this->step();
  EXPECT_TRUE(findMainLayer<MenuScene>());

  // After the user pressed start for the next game, no small buttons.
  this->openTable();
  this->finishAGame();
  this->table_->setIStarted(true);
  this->table_->onEyeBtn();
  EXPECT_FALSE(this->table_->getUiLayer()->childNamed(TableScene::kControlButton));
}

TYPED_TEST(BothTables, TheOpponentsClockRunningOutAsksTheHostAndNoMoveWins) {
  UserModel::getInstance()->setTimeMode(TIME_8_MIN);
  this->openTable();
  this->startAndPlayOneMove();
  // Half a second is 30 frames, so the 31st is past the end of the opponent's clock.
  this->table_->setOtherTotalTime(0.5f);
  this->step(31);
  EXPECT_EQ(this->host().take(), TestFixture::Table::timeOutQuestion());
  // The clock alone decides nothing: the table still waits for the opponent until the host answers
  // that there is no move.
  EXPECT_TRUE(this->table_->getThinkingSpinner()->isVisible());
  TableEvents::onNoMove();
  EXPECT_EQ(this->host().take(), TestFixture::Table::noMoveWinCalls());
  this->step(35);
  EXPECT_TRUE(this->table_->childNamed(TableScene::kFinishPopUp));
}

TYPED_TEST(BothTables, YesToExitingStopsTheGameBeforeTheLeaveCompletes) {
  constexpr bool isFaceDown = std::is_same_v<TypeParam, BlindTableTest>;
  UserModel* model = UserModel::getInstance();
  this->openTable();
  this->startAndMoveOnTheBoard();
  // What the game changed in the settings, not yet saved.
  model->setShowCount(model->getShowCount() + 2);
  const int shown = model->getShowCount();
  this->table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_EXIT_YES);
  // Other calls may come along and the order is left open. The next test compares the same calls
  // exactly.
  EXPECT_THAT(this->host().take(), testing::IsSupersetOf(TestFixture::Table::surrenderAndLeave()));
  EXPECT_TRUE(this->table_->getIsGameFinished());
  // The user's clock would run out here.
  this->table_->setLeftTime(0.5f);
  // 60 frames are twice the half second left. The clock must stand at exactly 0.5 afterwards,
  // which shows that it stopped and did not merely run out in silence.
  this->step(60);
  EXPECT_THAT(this->host().take(), testing::IsEmpty());
  EXPECT_EQ(this->table_->getLeftTime(), 0.5f);
  // The table's type depends on the fixture, so the compiler needs the word template to read the
  // angle brackets as arguments.
  EXPECT_FALSE(this->table_->template childNamed<GameFinishPopUp>(TableScene::kFinishPopUp));
  if constexpr (isFaceDown) {
    // A result that arrives now finishes nothing; the loss is stored.
    TableEvents::onNoMove();
    TableEvents::onUserWin(1);
    this->step(60);
    EXPECT_THAT(this->host().take(),
                testing::Not(testing::Contains(testing::HasSubstr("GameFinish"))));
    const std::vector<std::string> games = UserDataController::getInstance()->getBlindGameHistory();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0][0], '2');
  }
  TableEvents::onLeaveRoomComplete();
  EXPECT_TRUE(engine::director().hasEnded());
  if constexpr (isFaceDown) {
    // The count is read after a restart, so it must have been saved by then and not only held in
    // the model.
    this->restart();
    EXPECT_EQ(UserModel::getInstance()->getShowCount(), shown);
  }
}

TYPED_TEST(BothTables, YesDuringAGameResignsAndLeavesAndALeaveGoesThroughTheSplash) {
  UserModel* model = UserModel::getInstance();
  const struct {
    const char* label;
    POPUP_BUTTON_TYPE button;
    bool isPrivate;
  } cases[] = {
      {"leave a private room", BUTTON_LEAVE_YES, true},
      {"leave", BUTTON_LEAVE_YES, false},
      {"exit", BUTTON_EXIT_YES, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    this->openTable("", c.isPrivate);
    this->startAGame();
    // Turned on once the game runs, so that finding it off below is the leave's doing.
    model->setIsAutoNextMatch(true);
    this->host().take();
    this->table_->onPopUpClose(POPUP_TYPE_LAYER, c.button);
    const std::vector<std::string> calls = this->host().take();
    EXPECT_EQ(this->withoutLogs(calls), TestFixture::Table::surrenderAndLeave());
    EXPECT_TRUE(this->table_->getIsGameFinished());
    // The checks that follow hold for a leave. The exit row ends with the surrender and the leave.
    if (c.button != BUTTON_LEAVE_YES) continue;
    if constexpr (std::is_same_v<TypeParam, TableTest>) {
      EXPECT_THAT(calls, testing::Contains(R"(logEventWithFirebase("SURRENDER_AND_MENU"))"));
    }
    EXPECT_FALSE(model->getIsPrivate());
    EXPECT_FALSE(model->getIsAutoNextMatch());
    this->step();
    EXPECT_TRUE(findMainLayer<AdLoadScene>());
  }
}

}  // namespace
