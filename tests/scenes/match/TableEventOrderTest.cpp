/*
 * Sends host events and the user's answers to the normal and the face-down table in overlapping
 * orders, and checks the clocks, coins, stored games and host calls that result. The fixture's
 * helpers build on one another: a table is opened, an opponent seated, both starts reported and
 * the splash passed, after which a test feeds in its events and steps the frames between them.
 * Coins and game histories live in singletons that outlast a table, so loops reset what they
 * compare. Taking the host's calls also empties the list, so a take with an unused result discards
 * the calls made so far.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/GameApplication.h"
#include "board/Piece.h"
#include "bridge/ShortMoveCode.h"
#include "core/GameHistoryRecord.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "scenes/match/BlindTableEvents.h"
#include "scenes/match/TableEvents.h"
#include "tests/scenes/match/BlindTableTest.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/scenes/match/TwinTables.h"
#include "tests/support/BoardMoves.h"
#include "tests/support/PopUpButtons.h"

namespace {

// Host events and answers that arrive in an order the plain game does not meet: a game's start,
// its result, its settlement and the table's leave overlap. Each case is one order that broke a
// table, on both tables.
template <class Fixture>
class EventOrder : public Fixture {
 protected:
  // Chooses between the tables at compile time. With if constexpr the branch not taken is never
  // instantiated, so calls that exist on one board alone, such as getMBoard, still compile for
  // both fixtures.
  static constexpr bool kIsNormal = std::is_same_v<Fixture, TableTest>;

  // Five coins are the base of the balances below. Auto-next is off so that the next game begins
  // when a test asks for it. This runs once a test, not once a row.
  EventOrder() {
    UserModel::getInstance()->setCoin(5);
    UserModel::getInstance()->setIsAutoNextMatch(false);
  }

  // "Bob" seated with his card closed.
  void seat(bool movesFirst) {
    TableEvents::onRoomReady(
        {movesFirst, "Ann", "Bob", "u2", "", 3, 4, 1400, true, MOVE_MODE_FULL});
    if constexpr (!kIsNormal) {
      // Only the face-down table needs layouts. The opponent's comes first, and the last argument
      // repeats who moves first as 1 or 0, so it must agree with the room's flag.
      BlindTableEvents::updatePlayerMaps(Fixture::kTheirs, Fixture::kMine, movesFirst ? 1 : 0);
    }
    this->step();
  }
  // Both starts, as the host reports them; the splash begins.
  static void bothStart(bool movesFirst) {
    TableEvents::onUserStart(true, false, movesFirst);
    TableEvents::onUserStart(false, true, movesFirst);
  }
  // Seated, started and past the splash; nothing sent yet.
  void reachGame(bool movesFirst) {
    this->openTable();
    seat(movesFirst);
    bothStart(movesFirst);
    // 95 frames outlast the splash. Tests that need an event inside it step 10 or 30 frames
    // instead.
    this->step(95);
    this->host().take();
  }
  // Asks the table afresh at each call, because a new game brings a new board and a reference kept
  // from the last game would not follow it.
  auto& board() const { return *this->table_->getBoard(); }
  // Every piece of the board, and of its display board, has landed.
  testing::AssertionResult land() {
    return this->runUntil("the landings", [&] {
      if constexpr (kIsNormal) {
        return !board().getPieceFlying();
      } else {
        // The display board may be absent, and then the main board alone decides. When there is
        // one, both must be still, or a test would go on with a piece in the air.
        const BlindBoard* display = board().getMBoard();
        return !board().getPieceFlying() && !(display && display->getPieceFlying());
      }
    });
  }
  // The opponent's live move, named in the local frame, as the host sends it.
  static void receive(const std::string& move, int index) {
    // The name is in the user's frame and is turned into the sender's before it goes out. The
    // index is the ply's number in the game, 1 for the first move and 2 for a reply to it. The
    // closing false marks a live move; replayed ones pass true.
    const WireMove sent = wireMove(move, /*isTurned=*/true);
    if constexpr (kIsNormal) {
      TableEvents::onMoveReceived(sent.fromCol, sent.fromRow, sent.toCol, sent.toRow, index, false);
    } else {
      BlindTableEvents::onBlindPosReceived(sent.fromCol, sent.fromRow, sent.toCol, sent.toRow,
                                           index, false);
    }
  }
  // The user touches the piece, then the suggestion on the target when there is one.
  void tryMove(const std::string& move) {
    // The first two characters name the start and the rest the target: "a3a4" touches the piece at
    // column 0, row 3, then looks for a suggestion on "a4". A board that offers no suggestion gets
    // the first touch alone, so this also serves where the move must be refused.
    const Target from = squareNamed(move);
    const auto* piece = board().getPieceAdGrid(from.col, from.row);
    ASSERT_TRUE(piece);
    tapMiddleOf(*piece->getButton());
    if (const engine::Node* suggestion = findSuggestion(board(), move.substr(2))) {
      tapMiddleOf(*suggestion);
    }
  }
  static const char* flyingEvent() {
    return kIsNormal ? R"(logEventWithFirebase("move_received_while_flying"))"
                     : R"(logEventWithFirebase("blind_move_received_while_flying"))";
  }
  // Matches the start of the call, so a move written by any of the three routes counts, while a
  // score such as "writeScore(1f, 0f)" does not.
  static bool anyWrite(const std::vector<std::string>& calls) {
    return std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
      return call.rfind("writeNew", 0) == 0 || call.rfind("writeShort", 0) == 0 ||
             call.rfind("writeLite", 0) == 0;
    });
  }

  // Seated, started and past the splash, with one move of the user's on the board.
  void playOneMove() {
    reachGame(/*movesFirst=*/true);
    // Puts a3a4 on the board directly, without touches.
    board().onPieceMoveToPos(0, 3, 0, 4);
  }
  static int coins() { return UserModel::getInstance()->getCoin(); }
  // The tables keep separate histories, so a test must read and empty the one of its own table.
  static std::vector<std::string> games() {
    return kIsNormal ? UserDataController::getInstance()->getGameHistory()
                     : UserDataController::getInstance()->getBlindGameHistory();
  }
  static bool anyReport(const std::vector<std::string>& calls) {
    return std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
      // The first letter is left out so that both "gameFinish(" and a name ending in "GameFinish("
      // are found.
      return call.find("ameFinish(") != std::string::npos;
    });
  }

  // For the trips to the background.
  GameApplication application_;
};

// Each test below is built once for each fixture in the list. The base class depends on the
// template parameter, so inherited members need this-> or TestFixture:: to be found.
TYPED_TEST_SUITE(EventOrder, TwinTables, TwinTableNames);

TYPED_TEST(EventOrder, AResultLeftBeforeItsSettlementIsStillSettled) {
  const struct {
    const char* label;
    int hostResult;
    std::function<void(TableScene&)> leave;
    // The game costs one coin, a win pays two and a draw one: 5 - 1 + 2 = 6 and 5 - 1 + 1 = 5. The
    // draw ends on the opening balance, so the score written to the host is what tells it from a
    // game never settled.
    int coinsAfter;
    float mine;
  } cases[] = {
      {"a win, then yes to leaving", 1,
       [](TableScene& t) { t.onPopUpClose(POPUP_TYPE_LAYER, BUTTON_LEAVE_YES); }, 5 - 1 + 2, 1},
      {"a win, then yes to exiting", 1,
       [](TableScene& t) { t.onPopUpClose(POPUP_TYPE_LAYER, BUTTON_EXIT_YES); }, 5 - 1 + 2, 1},
      {"a draw, then yes to leaving", 0,
       [](TableScene& t) { t.onPopUpClose(POPUP_TYPE_LAYER, BUTTON_LEAVE_YES); }, 5 - 1 + 1, 0.5f},
      {"a win, then the room is deleted", 1, [](TableScene&) { TableEvents::onRoomDeleted(); },
       5 - 1 + 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    UserModel::getInstance()->setCoin(5);
    this->playOneMove();
    TableEvents::onUserWin(c.hostResult);
    // Five frames leave the result known but its settlement still waiting.
    this->step(5);
    c.leave(*this->table_);
    // No frame runs between the leave and these checks, so the leave itself must settle the game.
    EXPECT_EQ(this->coins(), c.coinsAfter);
    EXPECT_EQ(this->table_->getMyCurrentWin(), c.mine);
    EXPECT_THAT(this->host().take(),
                Contains(std::string("writeScore(") + (c.mine == 1 ? "1f" : "0.5f") + ", " +
                         (c.mine == 1 ? "0f" : "0.5f") + ")"));
    // Forty frames go past the moment at which the waiting settlement would have run, so a second
    // payment would show here.
    this->step(40);
    EXPECT_EQ(this->coins(), c.coinsAfter) << "and only once";
  }
}

TYPED_TEST(EventOrder, ASplashEndsOnlyTheGameThatStartedIt) {
  this->openTable();
  this->seat(/*movesFirst=*/true);
  this->bothStart(/*movesFirst=*/true);
  // The first game ends during its splash, and the next starts before that splash would end.
  this->step(10);
  this->table_->getBoard()->surrender();
  // The pause after a result has to pass before the new game is asked for.
  this->step(35);
  this->table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_NEW_GAME);
  this->bothStart(/*movesFirst=*/true);
  // Now 10 + 35 + 50 = 95 frames have gone by since the first start, enough for the first splash
  // to end, but only 50 since the second. A leftover end of the first splash would charge a coin
  // here and clear the pending start.
  this->step(50);
  EXPECT_EQ(this->coins(), 5) << "neither game has been charged yet";
  EXPECT_TRUE(this->table_->getStartPending());
  this->host().take();
  // The opponent leaves during the second game's splash: that game is aborted, not won.
  TableEvents::onOpponentLeaveRoom();
  const std::vector<std::string> calls = this->host().take();
  EXPECT_FALSE(this->anyReport(calls));
  EXPECT_THAT(calls, Contains(HasSubstr("_abort_leave")));
  // With these, 110 frames have passed since the second start, so a charge at the end of the
  // aborted game's splash would have shown.
  this->step(60);
  EXPECT_EQ(this->coins(), 5);
}

TYPED_TEST(EventOrder, StartsForTheNextGameOutliveTheFadeOfTheLastStart) {
  // The opponent's layout of the next game; the first game's was the fixture's.
  const std::string next = "006666655442211";
  this->openTable();
  this->seat(/*movesFirst=*/true);
  this->bothStart(/*movesFirst=*/true);
  // The game ends during its splash, and both start the next before the marks have faded.
  this->step(10);
  TableEvents::onUserWin(1);
  this->step(10);
  // The layout for the next game arrives while the old board is still in place, and ahead of the
  // opponent's start. The table has to hold it until the new board is made.
  if constexpr (!TestFixture::kIsNormal) BlindTableEvents::updateOpponentMapOnly(next);
  TableEvents::onUserStart(false, false, true);
  this->step(30);
  this->table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_NEW_GAME);
  // Long enough for a fade left over from the first start to finish. If it still ran, it would
  // take a mark below 255, which is fully opaque.
  this->step(60);
  EXPECT_EQ(static_cast<int>(this->table_->getOtherStartMark()->opacity()), 255)
      << "the opponent has started";
  EXPECT_EQ(static_cast<int>(this->table_->getMyStartMark()->opacity()), 255)
      << "the user has started";
  if constexpr (!TestFixture::kIsNormal) {
    EXPECT_EQ(this->board().topHand().getOpenValues(), next) << "the new board has the layout";
  }
}

TYPED_TEST(EventOrder, AQuestionAboutAGameIsNotAnsweredForTheNext) {
  const struct {
    const char* label;
    std::function<void(TableScene&)> ask;
  } questions[] = {
      {"the opponent's draw offer", [](TableScene&) { TableEvents::onDrawRequest(); }},
      {"the user's resignation",
       [](TableScene& t) { t.onPopUpClose(POPUP_TYPE_LAYER, BUTTON_RESIGN); }},
      {"the user's draw offer",
       [](TableScene& t) { t.onPopUpClose(POPUP_TYPE_LAYER, BUTTON_DRAW); }},
  };
  // The answer is tried both before the next game starts and once it is past its splash, since an
  // old question could do harm in either state.
  for (const bool isNextStarted : {false, true}) {
    for (const auto& question : questions) {
      SCOPED_TRACE(std::string(question.label) +
                   (isNextStarted ? ", answered in the next game" : ", answered before it"));
      this->playOneMove();
      question.ask(*this->table_);
      // The opponent resigns with the question open; the user goes on to the next game.
      TableEvents::onUserWin(1);
      this->step(40);
      this->table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_NEW_GAME);
      if (isNextStarted) {
        this->bothStart(/*movesFirst=*/true);
        this->step(95);
      }
      this->host().take();
      // The question may be gone or still on screen. Either passes, as long as pressing its "Yes"
      // neither reports a result nor offers a draw.
      if (engine::Button* yes = findButton(*this->table_, "Yes")) this->tap(*yes);
      const std::vector<std::string> calls = this->host().take();
      EXPECT_FALSE(this->anyReport(calls));
      EXPECT_THAT(calls, testing::Not(Contains("sendDrawRequest()")));
      // An old answer must neither start a game that is waiting nor stop one that is running.
      EXPECT_EQ(this->table_->getIsGameStarted(), isNextStarted);
      EXPECT_FALSE(this->table_->getIsGameFinished());
    }
  }
}

TYPED_TEST(EventOrder, AStartOfARoomTheTableLeftBeginsNoGame) {
  this->openTable();
  this->seat(/*movesFirst=*/true);
  this->table_->onStartBtn();
  // The user leaves for the next table; both starts are reported after the leave completed.
  this->table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_NEXT_TABLE);
  TableEvents::onLeaveRoomComplete();
  this->host().take();
  // These are the same two reports that begin a game in the other tests. Here they belong to the
  // room already left, so they must change nothing.
  TableEvents::onUserStart(true, false, true);
  TableEvents::onUserStart(false, true, true);
  // More than the 95 frames of a splash, so a game begun by mistake would have started and been
  // charged by now.
  this->step(120);
  EXPECT_FALSE(this->table_->getIsGameStarted());
  EXPECT_EQ(this->coins(), 5) << "no game is charged";
  EXPECT_TRUE(this->board().getAvailableMoves().empty()) << "no move can be made";
  EXPECT_EQ(static_cast<int>(this->table_->getOtherStartMark()->opacity()), 0);
  // The next opponent is offered a start.
  this->seat(/*movesFirst=*/true);
  // Ignoring the late starts must not leave the table closed to new ones.
  EXPECT_TRUE(this->table_->childNamed(TableScene::kStartButton));
}

TYPED_TEST(EventOrder, NoResultReachesATableThatLeft) {
  const struct {
    const char* label;
    std::function<void(TableScene&)> leave;
  } leaves[] = {
      {"the opponent left during the splash",
       [](TableScene&) { TableEvents::onOpponentLeaveRoom(); }},
      {"a replayed move failed", [](TableScene& t) { t.onGameError(true); }},
  };
  const struct {
    const char* label;
    void (*result)();
  } results[] = {{"no move", [] { TableEvents::onNoMove(); }},
                 {"the host's win", [] { TableEvents::onUserWin(1); }}};
  for (const auto& leave : leaves) {
    for (const auto& result : results) {
      SCOPED_TRACE(std::string(leave.label) + ", then " + result.label);
      // The history outlasts the table, so it is emptied before each pair. Otherwise a game stored
      // by an earlier row would fail the check at the end.
      while (!this->games().empty()) {
        TestFixture::kIsNormal ? UserDataController::getInstance()->popHistoryRecord()
                               : UserDataController::getInstance()->popBlindHistoryRecord();
      }
      this->openTable();
      this->seat(/*movesFirst=*/true);
      this->bothStart(/*movesFirst=*/true);
      // Thirty frames stay inside the splash, where the opponent's leaving aborts the game instead
      // of winning it.
      this->step(30);
      this->table_->getBoard()->onPieceMoveToPos(0, 3, 0, 4);
      this->host().take();
      leave.leave(*this->table_);
      EXPECT_THAT(this->host().take(),
                  Contains(TestFixture::kIsNormal ? "leaveRoom()" : "blindLeaveRoom()"));
      result.result();
      EXPECT_FALSE(this->anyReport(this->host().take()));
      EXPECT_TRUE(this->table_->getIsGameFinished());
      // A result may be stored only after a pause, so the history is read once that pause would be
      // over.
      this->step(40);
      EXPECT_THAT(this->games(), IsEmpty());
    }
  }
}

TYPED_TEST(EventOrder, AnAbortedGamePaysNothingMoreAndCostsNothing) {
  this->openTable();
  // The opponent moves first here, so ply 1 is his and the bad move is not dropped merely for
  // coming out of turn.
  this->seat(/*movesFirst=*/false);
  this->bothStart(/*movesFirst=*/false);
  this->step(30);
  // The opponent's first move starts on an empty square: a board error during the splash.
  if constexpr (TestFixture::kIsNormal) {
    TableEvents::onMoveReceived(4, 4, 4, 5, 1, false);
  } else {
    BlindTableEvents::onBlindPosReceived(4, 4, 4, 5, 1, false);
  }
  // The two coins arrive at once, before any frame runs.
  EXPECT_EQ(this->coins(), 5 + 2) << "the refund";
  // This brings the count to 100 frames since the starts, past the end of the splash where a
  // running game pays its coin. The balance stays at 7.
  this->step(70);
  EXPECT_EQ(this->coins(), 5 + 2) << "an aborted game is not charged";
  this->host().take();
  // A win reported after the abort finds no game to settle, so it brings no coins, report or
  // stored record.
  TableEvents::onUserWin(1);
  this->step(40);
  EXPECT_EQ(this->coins(), 5 + 2) << "nor paid";
  EXPECT_FALSE(this->anyReport(this->host().take()));
  EXPECT_THAT(this->games(), IsEmpty());
  EXPECT_TRUE(this->table_->getStartPending());
  // An opponent who leaves now aborts the game; the user does not win it.
  TableEvents::onOpponentLeaveRoom();
  const std::vector<std::string> calls = this->host().take();
  EXPECT_FALSE(this->anyReport(calls));
  EXPECT_THAT(calls, Contains(HasSubstr("_abort_leave")));
  EXPECT_EQ(this->coins(), 5 + 2);
}

TYPED_TEST(EventOrder, NoMoveIsSentOnceTheGameHasItsResult) {
  const struct {
    const char* label;
    std::function<void(TableScene&)> end;
  } cases[] = {
      {"the user resigns",
       [](TableScene& t) { t.onPopUpClose(POPUP_TYPE_LAYER, BUTTON_RESIGN_YES); }},
      {"the host's win", [](TableScene&) { TableEvents::onUserWin(1); }},
      {"no move of the opponent's", [](TableScene&) { TableEvents::onNoMove(); }},
  };
  for (const bool movesFirst : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.label) + (movesFirst ? "" : ", moving second"));
      this->reachGame(movesFirst);
      if (!movesFirst) {
        // On the face-down table the second mover now plays on the mirrored display board.
        this->receive("h9g7", 1);
        ASSERT_TRUE(this->land());
      }
      // Moving second, the board already holds the opponent's ply, so the count that must not
      // change is 1 instead of 0.
      const int plies = movesFirst ? 0 : 1;
      c.end(*this->table_);
      // Drops the calls that the result itself makes, so that a write found below can come only
      // from the attempted move.
      this->host().take();
      // The move is tried 5 frames after the result and again 10 frames later, both in the pause
      // in which the board is still on view.
      for (const int frames : {5, 10}) {
        this->step(frames);
        this->tryMove("a3a4");
        EXPECT_FALSE(this->anyWrite(this->host().take())) << frames << " frames on";
        EXPECT_TRUE(this->land());
        // Sending nothing is not enough: a move played on the board alone would still raise this
        // count.
        EXPECT_EQ(this->board().getMyMoveIndex(), plies);
      }
    }
  }
}

TYPED_TEST(EventOrder, AReceivedMoveTheBoardDropsChangesNoClock) {
  const struct {
    const char* label;
    bool movesFirst;
    std::string move;
    bool isPacked;
  } cases[] = {
      {"a move in the user's own turn", true, "h9g7", false},
      {"a move of the user's own piece", false, "a0a1", false},
      {"a packed move in the user's own turn", true, "h9g7", true},
  };
  for (const auto& c : cases) {
    // Packed codes are sent to the normal table alone, so this row does not apply to the face-down
    // one.
    if (c.isPacked && !TestFixture::kIsNormal) continue;
    SCOPED_TRACE(c.label);
    this->reachGame(c.movesFirst);
    this->step(60);
    // No frame runs between these readings and the checks, so the floats must match exactly and
    // any difference comes from the dropped move.
    const float left = this->table_->getLeftTime(), right = this->table_->getRightTime();
    const float total = this->table_->getMyTotalTime();
    const bool isLeftThinking = this->table_->getIsLeftThinking();
    const std::size_t logged = this->logLines().size();
    if (c.isPacked) {
      TableEvents::onShortMoveReceived(ShortMoveCode::encode(wireMove(c.move, true), 2), 1, false);
    } else {
      this->receive(c.move, 1);
    }
    // Makes sure that a line was added. Without this the last line could be an older one, or the
    // list could be empty when back() is called.
    ASSERT_GT(this->logLines().size(), logged);
    EXPECT_THAT(this->logLines().back(), HasSubstr("move dropped"));
    EXPECT_EQ(this->table_->getLeftTime(), left);
    EXPECT_EQ(this->table_->getRightTime(), right);
    EXPECT_EQ(this->table_->getMyTotalTime(), total);
    EXPECT_EQ(this->table_->getIsLeftThinking(), isLeftThinking);
    EXPECT_EQ(this->board().getMyMoveIndex(), 0);
  }
}

TYPED_TEST(EventOrder, AReplyThatArrivesDuringTheUsersFlightIsPlayedAtTheLanding) {
  for (const bool isInBackground : {false, true}) {
    SCOPED_TRACE(isInBackground ? "the app in the background" : "on the screen");
    this->reachGame(/*movesFirst=*/true);
    // The touches start the flight, and nothing steps to the landing before the reply comes in.
    ASSERT_TRUE(tapMoveOn(this->board(), "a3a4"));
    if (isInBackground) this->application_.onBackground();
    this->receive("h9g7", 2);
    // The logged event shows that the reply really met a piece in flight, so the case cannot pass
    // by arriving after the landing.
    EXPECT_THAT(this->host().take(), Contains(this->flyingEvent()));
    if (isInBackground) {
      this->step(30);
      this->application_.onForeground();
    }
    ASSERT_TRUE(this->land());
    // Both plies count: the user's own and the held reply, whose horse now stands on g7, column 6
    // and row 7.
    EXPECT_EQ(this->board().getMyMoveIndex(), 2);
    ASSERT_TRUE(this->board().getPieceAdGrid(6, 7));
    EXPECT_EQ(this->board().getPieceAdGrid(6, 7)->getColor(), GREEN);
    EXPECT_FALSE(this->board().getAvailableMoves().empty()) << "the user's turn";
    // The acknowledgement of the user's move comes after the reply: the user's clock runs on.
    TableEvents::onWriteMoveComplete();
    EXPECT_TRUE(this->table_->getIsLeftThinking());
    const float left = this->table_->getLeftTime();
    this->step(30);
    EXPECT_LT(this->table_->getLeftTime(), left);
    // The reading must lie between 59.2 and 59.8, so the allowance was renewed for this turn. Time
    // carried over from the first move would leave it lower.
    EXPECT_NEAR(this->table_->getLeftTime(), 59.5f, 0.3f) << "from the full allowance";
    ASSERT_TRUE(tapMoveOn(this->board(), "c3c4"));
    EXPECT_TRUE(this->anyWrite(this->host().take()));
  }
}

TYPED_TEST(EventOrder, AReplyHeldWhenTheGameEndsIsPartOfTheStoredGame) {
  const struct {
    const char* label;
    // Both replies are sent as ply 2. "h9g7" is a legal horse move, while "a9a4" would take a
    // chariot through its own soldier and must not be stored.
    std::string reply;
    std::function<void(TableScene&)> end;
    // The moves of the stored game, four digits a move.
    const char* stored;
  } cases[] = {
      {"the opponent leaves", "h9g7", [](TableScene&) { TableEvents::onOpponentLeaveRoom(); },
       "03047967"},
      {"the host's win", "h9g7", [](TableScene&) { TableEvents::onUserWin(1); }, "03047967"},
      {"the user resigns", "h9g7",
       [](TableScene& t) { t.onPopUpClose(POPUP_TYPE_LAYER, BUTTON_RESIGN_YES); }, "03047967"},
      {"a reply against the move rules", "a9a4", [](TableScene&) { TableEvents::onUserWin(1); },
       "0304"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    while (!this->games().empty()) {
      TestFixture::kIsNormal ? UserDataController::getInstance()->popHistoryRecord()
                             : UserDataController::getInstance()->popBlindHistoryRecord();
    }
    this->reachGame(/*movesFirst=*/true);
    ASSERT_TRUE(tapMoveOn(this->board(), "a3a4"));
    // The reply comes before the user's piece lands, and the game ends before it lands too.
    this->receive(c.reply, 2);
    // The game ends with the user's piece still in the air and the reply still held, so the table
    // must finish both before it stores the game.
    c.end(*this->table_);
    ASSERT_TRUE(this->land());
    this->step(40);
    const std::vector<std::string> stored = this->games();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(GameHistoryRecord::parse(stored.front(),
                                       TestFixture::kIsNormal ? HISTORY_CHESS : HISTORY_BLIND_CHESS)
                  .moves,
              c.stored);
    // Four digits make a ply: "03047967" gives 8 / 4 = 2 and "0304" gives 1.
    EXPECT_EQ(this->board().getMyMoveIndex(), static_cast<int>(std::string(c.stored).size() / 4))
        << "the board shows the stored game";
  }
}

TYPED_TEST(EventOrder, AnAcknowledgementAnswersTheMoveItWasSentFor) {
  const struct {
    const char* label;
    bool isRefused;
  } answers[] = {{"the later move stored", false}, {"the later move refused", true}};
  for (const auto& answer : answers) {
    // The refusal is tried on the normal table alone.
    if (answer.isRefused && !TestFixture::kIsNormal) continue;
    SCOPED_TRACE(answer.label);
    this->reachGame(/*movesFirst=*/true);
    ASSERT_TRUE(tapMoveOn(this->board(), "a3a4"));
    ASSERT_TRUE(this->land());
    this->receive("h9g7", 2);
    ASSERT_TRUE(this->land());
    ASSERT_TRUE(tapMoveOn(this->board(), "c3c4"));
    ASSERT_TRUE(this->land());
    // At this point the user's plies 1 and 3 are both on the board and neither has been answered
    // by the host.
    this->host().take();
    // The host stores the first move late: the clocks stay with the user, whose third ply waits.
    TableEvents::onWriteMoveComplete();
    EXPECT_TRUE(this->table_->getIsLeftThinking());
    // This waits long enough for the slow connection notice. It must appear, because the first
    // answer belonged to ply 1 and may not stop the watch over ply 3.
    this->step(185);
    EXPECT_TRUE(this->table_->getSlowConnectionShown()) << "the third ply's watchdog still runs";
    if (!answer.isRefused) {
      // The second answer is for ply 3, so now the turn passes to the opponent and the notice
      // goes.
      TableEvents::onWriteMoveComplete();
      EXPECT_FALSE(this->table_->getIsLeftThinking());
      EXPECT_FALSE(this->table_->getSlowConnectionShown());
      continue;
    }
    TableEvents::onWriteMoveFail();
    ASSERT_TRUE(this->land());
    // The refused third ply is taken back, which leaves a3a4 and h9g7 on the board and the turn
    // with the user.
    EXPECT_EQ(this->board().getMyMoveIndex(), 2);
    EXPECT_TRUE(this->table_->getIsLeftThinking());
    TableEvents::onReconnect();
    const float left = this->table_->getLeftTime();
    this->step(30);
    EXPECT_LT(this->table_->getLeftTime(), left) << "the user's clock runs in the user's turn";
  }
}

TYPED_TEST(EventOrder, TheWatchdogOfAGamesLastMoveDoesNotStopTheNextGame) {
  this->reachGame(/*movesFirst=*/true);
  ASSERT_TRUE(tapMoveOn(this->board(), "a3a4"));
  // The opponent resigns before the host stores the move; the next game follows at once.
  TableEvents::onUserWin(1);
  this->step(35);
  this->table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_NEW_GAME);
  this->bothStart(/*movesFirst=*/true);
  // With the 35 frames before, this makes 185 since the unanswered move, the wait after which the
  // previous test sees the notice. It also takes the new game past its splash, so its clock should
  // be running.
  this->step(150);
  EXPECT_FALSE(this->table_->getSlowConnectionShown());
  EXPECT_FALSE(this->table_->childNamed(TableScene::kCoverBoard));
  const float left = this->table_->getLeftTime();
  this->step(30);
  EXPECT_LT(this->table_->getLeftTime(), left) << "the new game's clock runs";
}

TYPED_TEST(EventOrder, AReceivedMoveAgainstTheMoveRulesIsRefused) {
  const struct {
    const char* label;
    // In the first row the soldier stands between a9 and a4. In the second the horse goes two
    // columns and one row, from b9 to d8, so its leg is c9, which is occupied.
    std::function<void()> send;
  } cases[] = {
      {"a chariot through its own soldier", [] { TestFixture::receive("a9a4", 1); }},
      {"a horse whose leg is blocked", [] { TestFixture::receive("b9d8", 1); }},
      {"a replayed chariot through its own soldier",
       [] {
         if constexpr (TestFixture::kIsNormal) {
           TableEvents::onMoveReceived(0, 0, 0, 5, 1, true);
         } else {
           BlindTableEvents::onBlindPosReceived(0, 0, 0, 5, 1, true);
         }
       }},
      {"a packed or digit code",
       [] {
         if constexpr (TestFixture::kIsNormal) {
           TableEvents::onShortMoveReceived(ShortMoveCode::encode({0, 0, 0, 5}, 2), 1, false);
         } else {
           BlindTableEvents::onBlindMoveReceived(5, 1, false);
         }
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The user moves second, so ply 1 is the opponent's to play. The move can then be dropped for
    // breaking the rules and not for coming out of turn.
    this->reachGame(/*movesFirst=*/false);
    this->step(30);
    const float right = this->table_->getRightTime(), total = this->table_->getMyTotalTime();
    const int coins = this->coins();
    const std::size_t logged = this->logLines().size();
    c.send();
    ASSERT_TRUE(this->land());
    ASSERT_GT(this->logLines().size(), logged);
    EXPECT_THAT(this->logLines().back(), HasSubstr("move dropped"));
    EXPECT_EQ(this->board().getMyMoveIndex(), 0);
    EXPECT_TRUE(this->board().getPieceAdGrid(0, 9)) << "the chariot stays";
    EXPECT_TRUE(this->board().getPieceAdGrid(1, 9)) << "the horse stays";
    EXPECT_FALSE(this->table_->getIsLeftThinking());
    EXPECT_EQ(this->table_->getRightTime(), right);
    EXPECT_EQ(this->table_->getMyTotalTime(), total);
    // A move from an empty square aborts the game and adds two coins, but one against the rules is
    // just dropped: the balance holds, the host gets no call and the opponent's turn goes on.
    EXPECT_EQ(this->coins(), coins) << "no abort";
    EXPECT_THAT(this->host().take(), IsEmpty());
  }
}

}  // namespace
