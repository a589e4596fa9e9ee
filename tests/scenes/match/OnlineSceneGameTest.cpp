/*
 * Plays online games from both ends: the user's moves are tapped on the board, while the
 * opponent's moves and the host's answers come in through TableEvents, and host() records what the
 * table sends out. Most tests follow one line: a7a8 is ply 1, the general's e9d9 is ply 2 and i0i9
 * mates as ply 3. They vary when an acknowledgement, a refusal, a reply or a result arrives
 * relative to a piece's flight, so the order of tapMove(), land() and the events is the substance
 * of each test. The ply numbers passed with the events have to fit the moves already played.
 */
#include <functional>

#include "board/Piece.h"
#include "bridge/ShortMoveCode.h"
#include "core/UserDataController.h"
#include "core/cuti.h"
#include "popups/ConfirmPopUp.h"
#include "popups/GameFinishPopUp.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/support/BoardMoves.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"
#include "tools/perft/Fen.h"

namespace {

// Red to move mates in two: the rook to a8 shuts the general's rank, the other rook ends on rank 9.
constexpr char kTwoMoveMate[] = "4k4/9/R8/9/9/9/9/9/9/5K2R w";

class TableGame : public TableTest {
 protected:
  OnlineBoard& board() const { return *table_->getBoard(); }

  // A seated game in the room's form, past its splash, on the given position; the user is red.
  void startOn(const char* fen, int moveMode) {
    // The position is laid over a game that has already started. The closing take() discards the
    // calls of the opening, so the tests see only those made from the first move on.
    openTable();
    seatOpponent(/*movesFirst=*/true, "u2", /*flag=*/true, moveMode);
    startGame(/*movesFirst=*/true);
    ASSERT_EQ(setUpFromFen(board(), fen), "");
    board().unlockBoard();
    passSplash();
    host().take();
  }
  // The user touches the piece and then the suggestion on the target, as in "a2a8".
  void tapMove(const std::string& move) { ASSERT_TRUE(tapMoveOn(board(), move)); }
  // Returns once no piece is in the air. Leaving it out after a move is how a test puts an event
  // in the middle of the flight.
  void land() {
    ASSERT_TRUE(runUntil("the landing", [&] { return !board().getPieceFlying(); }));
  }
  // The two moments at which the table meets the opponent's reply: landed, or still in flight.
  struct ReplyMoment {
    const char* label;
    bool landed;
  };
  static constexpr ReplyMoment kReplyMoments[] = {{"after the landing", true},
                                                  {"during the flight", false}};
  // On the two-move mate the user's rook moves up and lands, its move acknowledged or not yet;
  // then the opponent's general steps aside, and lands when `landed`.
  void playTheRookThenReply(bool acknowledged, bool landed) {
    startOn(kTwoMoveMate, MOVE_MODE_FULL);
    tapMove("a7a8");
    land();
    if (acknowledged) TableEvents::onWriteMoveComplete();
    // This is e9d9 as the opponent sends it: the columns stay and the rows are mirrored, so row 9
    // travels as 0.
    TableEvents::onMoveReceived(4, 0, 3, 0, 2, false);
    if (landed) land();
  }
  // The opponent's move, named in the local frame, sent as the host does in the room's form.
  void receive(const std::string& move, int index, int moveMode, float myMinutes) {
    // Callers write the move as the user sees it, and wireMove turns it into the sender's frame.
    const WireMove sent = wireMove(move, /*isTurned=*/true);
    // Only the packed form carries a time, so myMinutes has no effect in the other two.
    if (moveMode == MOVE_MODE_SHORT) {
      TableEvents::onShortMoveReceived(ShortMoveCode::encode(sent, myMinutes), index, false);
    } else {
      TableEvents::onMoveReceived(sent.fromCol, sent.fromRow, sent.toCol, sent.toRow, index, false);
    }
    land();
  }
};

// The parameter is the move mode, so the same game is played once for each way of sending moves.
class TableGameInEachForm : public TableGame, public testing::WithParamInterface<int> {};

TEST_P(TableGameInEachForm, AWholeGameFromStartToCheckmate) {
  const int moveMode = GetParam();
  const char* sent = moveMode == MOVE_MODE_SHORT  ? "writeShortMove"
                     : moveMode == MOVE_MODE_LITE ? "writeLiteMove"
                                                  : "writeNewMove";
  startOn(kTwoMoveMate, moveMode);
  EXPECT_TRUE(table_->getIsLeftThinking());
  // Sixty frames are one second: the user's minute drops below 59 while the opponent's still reads
  // "1:0", a full minute with unpadded seconds.
  step(60);
  EXPECT_LT(table_->getLeftTime(), 59);
  EXPECT_EQ(table_->getMyMoveLabel()->text(), cuti::timeToString(table_->getLeftTime()));
  EXPECT_EQ(table_->getOtherMoveLabel()->text(), "1:0");

  // The first move is not acknowledged in time: both clocks freeze under the banner.
  tapMove("a7a8");
  const std::vector<std::string> calls = host().take();
  ASSERT_FALSE(calls.empty());
  // Only the start of the call is compared, since the arguments differ between the three forms.
  EXPECT_EQ(calls.front().rfind(sent, 0), 0u) << calls.front();
  // The banner is absent after 179 frames and present after 181, so the wait for an
  // acknowledgement is about three seconds.
  step(179);
  EXPECT_FALSE(table_->getSlowConnectionShown());
  step(2);
  EXPECT_TRUE(table_->getSlowConnectionShown());
  EXPECT_TRUE(table_->childNamed(TableScene::kCoverBoard));
  const float frozen = table_->getLeftTime();
  step(30);
  // Exact equality is meant: a frozen clock may not lose even one frame.
  EXPECT_EQ(table_->getLeftTime(), frozen);
  TableEvents::onReconnect();
  EXPECT_FALSE(table_->getSlowConnectionShown());
  EXPECT_FALSE(table_->childNamed(TableScene::kCoverBoard));

  // The host could not store it: the move is taken back and played again.
  TableEvents::onWriteMoveFail();
  EXPECT_TRUE(board().getPieceAdGrid(0, 7));
  // The index falls back to 0 with the piece, so the repeated a7a8 goes out as ply 1 again.
  EXPECT_EQ(board().getMyMoveIndex(), 0);
  host().take();
  tapMove("a7a8");
  land();
  TableEvents::onWriteMoveComplete();
  // Now that the move has landed and is acknowledged, the turn passes: the user's label is back at
  // a full minute and the opponent's starts to fall.
  EXPECT_FALSE(table_->getIsLeftThinking());
  EXPECT_EQ(table_->getMyMoveLabel()->text(), "1:0");
  step(60);
  EXPECT_EQ(table_->getOtherMoveLabel()->text(), "0:59");

  receive("e9d9", 2, moveMode, 7.5f);
  EXPECT_TRUE(table_->getIsLeftThinking());
  // The user's clocks run again from the full allowance (and, packed, from the time sent).
  EXPECT_NEAR(table_->getLeftTime(), 60, 0.5f);
  if (moveMode == MOVE_MODE_SHORT) {
    // The 7.5 minutes packed with the reply are 450 seconds. Half a second of tolerance covers the
    // frames that the piece spent flying.
    EXPECT_NEAR(table_->getMyTotalTime(), 450, 0.5f);
  }
  host().take();

  tapMove("i0i9");
  land();
  // The rook on a8 holds the rank below the general, and this rook gives check along rank 9. The
  // result is reported on landing, before the pop-up and the score.
  EXPECT_THAT(host().take(), Contains("gameFinish(1, 0)"));
  EXPECT_TRUE(table_->getIsGameFinished());
  // The settlement follows about half a second after the result, so the pop-up, scores and coins
  // are read only after 31 frames.
  step(31);
  EXPECT_TRUE(table_->childNamed<GameFinishPopUp>(TableScene::kFinishPopUp));
  EXPECT_EQ(table_->getMyScoreLabel()->text(), "1");
  EXPECT_EQ(table_->getOtherScoreLabel()->text(), "0");
  // Five coins at first, one charged at the start and two paid for the win leave 6.
  EXPECT_EQ(UserModel::getInstance()->getCoin(), 5 - 1 + 2);
  EXPECT_THAT(host().take(), Contains("writeScore(1f, 0f)"));
  EXPECT_FALSE(table_->getIsGameStarted());
  // The clocks stopped with the settlement.
  const float left = table_->getLeftTime();
  step(10);
  EXPECT_EQ(table_->getLeftTime(), left);
}

INSTANTIATE_TEST_SUITE_P(MoveModes, TableGameInEachForm,
                         testing::Values(MOVE_MODE_SHORT, MOVE_MODE_LITE, MOVE_MODE_FULL),
                         [](const testing::TestParamInfo<int>& mode) {
                           // The names become part of the test names, which GoogleTest requires to
                           // be unique and free of spaces.
                           return std::string(mode.param == MOVE_MODE_SHORT  ? "Short"
                                              : mode.param == MOVE_MODE_LITE ? "Lite"
                                                                             : "Full");
                         });

TEST_F(TableGame, TheUserLosesOnTime) {
  UserModel::getInstance()->setTimeMode(TIME_8_MIN);
  startOn(kTwoMoveMate, MOVE_MODE_FULL);
  // Half a second is 30 frames: nothing is sent after 29, and the loss is reported by frame 31.
  table_->setLeftTime(0.5f);
  step(29);
  EXPECT_THAT(host().take(), IsEmpty());
  step(2);
  EXPECT_THAT(host().take(), Contains("gameFinish(-1, 0)"));
}

TEST_F(TableGame, AMoveTheHostFindsAfterTheOpponentsTimeOutIsPlayedAndTheClocksRunAgain) {
  // The opponent's e9d9, as it travels: its rows are reflected.
  const struct {
    const char* label;
    int moveMode;
    const char* question;
    void (*answer)();
  } cases[] = {
      {"five ints", MOVE_MODE_FULL, "checkMoveExist(2)",
       [] { TableEvents::onMoveExist(4, 0, 3, 0, 2); }},
      {"packed", MOVE_MODE_SHORT, "checkShortMoveExist(2)",
       [] {
         TableEvents::onShortMoveExist(ShortMoveCode::encode({4, 0, 3, 0}, 7.5f), 2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    startOn(kTwoMoveMate, c.moveMode);
    tapMove("a7a8");
    land();
    // The acknowledgement hands the turn over, and without it the opponent's clock would not be
    // running for the time-out below.
    TableEvents::onWriteMoveComplete();
    table_->setOtherTotalTime(0.5f);
    // At zero the table does not claim the win. It first asks the host whether ply 2 exists, in
    // the question that fits the move mode.
    step(31);
    ASSERT_THAT(host().take(), Contains(c.question));
    const float waiting = table_->getOtherTotalTime();
    step(10);
    EXPECT_EQ(table_->getOtherTotalTime(), waiting) << "the clocks wait for the answer";

    c.answer();
    // The spinner goes as soon as the answer arrives, while the piece is still flying.
    EXPECT_FALSE(table_->getThinkingSpinner()->isVisible());
    land();
    EXPECT_TRUE(board().getPieceAdGrid(3, 9));
    EXPECT_TRUE(table_->getIsLeftThinking());
    const float left = table_->getLeftTime();
    step(30);
    EXPECT_LT(table_->getLeftTime(), left);
    EXPECT_FALSE(table_->getIsGameFinished());
  }
}

TEST_F(TableGame, TheAlarmSoundsOnceATurnAndIsStoppedByTheAcknowledgement) {
  // Counts over the whole audio log, so the result grows through the test and the check expects
  // exactly one stop in all.
  const auto stops = [] {
    int stopped = 0;
    for (const auto& call : engine::audio().calls()) {
      stopped += call.command == engine::AudioPlayer::Command::Stop;
    }
    return stopped;
  };
  startOn(kTwoMoveMate, MOVE_MODE_FULL);
  // One frame leaves about 7.003 seconds and two leave about 6.987, so the alarm is due on the
  // second frame, when the clock passes below 7.
  table_->setLeftTime(7.02f);
  step(1);
  EXPECT_EQ(sounds("clock_sound_7.mp3"), 0);
  step(1);
  EXPECT_EQ(sounds("clock_sound_7.mp3"), 1);
  step(5);
  EXPECT_EQ(sounds("clock_sound_7.mp3"), 1);
  tapMove("a7a8");
  land();
  TableEvents::onWriteMoveComplete();
  EXPECT_FALSE(table_->getTimeAleart());
  EXPECT_EQ(stops(), 1);

  // Lost on time after the alarm: the next game starts with the alarm armed again.
  startOn(kTwoMoveMate, MOVE_MODE_FULL);
  table_->setLeftTime(7.02f);
  ASSERT_TRUE(runUntil("the loss on time", [&] { return table_->getIsGameFinished(); }));
  step(31);
  // No acknowledgement came in this game, so the flag is still set after the loss. The new-game
  // button is what clears it, and otherwise the next game would stay silent.
  EXPECT_TRUE(table_->getTimeAleart());
  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_NEW_GAME);
  EXPECT_FALSE(table_->getTimeAleart());
}

TEST_F(TableGame, OnlyTheNextFiveIntMoveIsAppliedAndPackedMovesCannotRaiseTheUsersClock) {
  startOn(kTwoMoveMate, MOVE_MODE_FULL);
  tapMove("a7a8");
  land();
  TableEvents::onWriteMoveComplete();
  host().take();
  // Ply 2 is due. Ply 4 is too far ahead and gets logged, while ply 1 below has been played
  // already and causes no call to the host. The general still on e9 shows that neither was
  // applied.
  TableEvents::onMoveReceived(4, 0, 3, 0, 4, false);
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("chess_move_index_toobig"))"));
  TableEvents::onMoveReceived(4, 0, 3, 0, 1, false);
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_TRUE(board().getPieceAdGrid(4, 9));

  startOn(kTwoMoveMate, MOVE_MODE_SHORT);
  tapMove("a7a8");
  land();
  TableEvents::onWriteMoveComplete();
  const float before = table_->getMyTotalTime();
  // 2 minutes and 500 thousandths is 150 s, but a time above the user's own count is not taken.
  const int code = (4 << 28) | (0 << 24) | (3 << 20) | (0 << 16) | (2 << 10) | 500;
  // Checks the hand-packed code against the decoder first. Columns start at bits 28 and 20, rows
  // at 24 and 16, whole minutes at bit 10, and thousandths of a minute fill the bits below.
  EXPECT_FLOAT_EQ(ShortMoveCode::decode(code).seconds, 150);
  // One ply too early: it is logged and not applied, so the same code can still be taken as ply 2
  // afterwards.
  TableEvents::onShortMoveReceived(code, 3, false);
  EXPECT_THAT(host().take(), Contains(R"(logEventWithFirebase("chess_move_index_toobig"))"));
  TableEvents::onShortMoveReceived(code, 2, false);
  land();
  // Taken at once, then counted down while the piece flew.
  EXPECT_NEAR(table_->getMyTotalTime(), 150, 0.5f);
  EXPECT_LT(table_->getMyTotalTime(), before);
}

TEST_F(TableGame, TheOpponentsClockIsSyncedMoreOftenAsItRunsShort) {
  startOn(kTwoMoveMate, MOVE_MODE_FULL);
  const struct {
    float otherTotal;
    int index;
    bool syncs;
  } cases[] = {{250, 16, true}, {250, 30, true}, {250, 14, false}, {250, 18, false},
               {50, 5, true},   {50, 11, true},  {400, 21, true},  {400, 19, false}};
  // Clock and ply are set directly, so no moves are needed. A sync shows as any call to the host,
  // and take() also empties the record for the next case.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.otherTotal << " s, ply " << c.index);
    table_->setOtherTotalTime(c.otherTotal);
    table_->checkAndSyncTime(c.index);
    EXPECT_EQ(!host().take().empty(), c.syncs);
  }
  TableEvents::onTimeSynced(table_->getMyTotalTime() + 30);
  // Read after the first sync, so the next check rests on whatever count is now in force.
  const float mine = table_->getMyTotalTime();
  TableEvents::onTimeSynced(mine - 30);
  EXPECT_FLOAT_EQ(table_->getMyTotalTime(), mine - 30);
}

}  // namespace

namespace {

TEST_F(TableGame, TheSecondGameAfterAGameWithoutMovesEndsAndIsStored) {
  openTable();
  seatOpponent(/*movesFirst=*/true, "u2", /*flag=*/true);
  startGame(/*movesFirst=*/true);
  passSplash();
  // The opponent leaves before any move: a win on a board that saw no move.
  TableEvents::onOpponentLeaveRoom();
  ASSERT_THAT(host().take(), Contains("gameFinish(1, 0)"));
  step(31);
  // The next opponent takes the seat before the button is pressed, so the new game starts against
  // u3.
  seatOpponent(/*movesFirst=*/true, "u3", /*flag=*/true);
  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_NEW_GAME);
  startGame(/*movesFirst=*/true);
  passSplash();
  tapMove("h2e2");
  land();
  TableEvents::onWriteMoveComplete();
  host().take();

  TableEvents::onNoMove();
  EXPECT_THAT(host().take(), Contains("gameFinish(1, 0)"));
  EXPECT_TRUE(table_->getIsGameFinished());
  step(31);
  EXPECT_TRUE(table_->childNamed<GameFinishPopUp>(TableScene::kFinishPopUp));
  const std::vector<std::string> games = UserDataController::getInstance()->getGameHistory();
  // Two games were won but one record exists: the game without moves is not stored.
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0][0], '1');
  // The moves follow the last comma as column and row digits: h2e2 is 7,2 to 4,2 and reads 7242.
  EXPECT_THAT(games[0], HasSubstr(",Bob,7242"));
}

TEST_F(TableGame, ATakeBackAfterTheOpponentsReplyLeftChangesNothing) {
  for (const auto& c : kReplyMoments) {
    SCOPED_TRACE(c.label);
    playTheRookThenReply(/*acknowledged=*/true, c.landed);
    host().take();
    // The log is kept between cases, so the line count proves that the message checked next is
    // new.
    const std::size_t logged = logLines().size();
    TableEvents::onWriteMoveFail();
    ASSERT_GT(logLines().size(), logged);
    EXPECT_THAT(logLines().back(), HasSubstr("nothing taken back"));
    land();
    EXPECT_TRUE(board().getPieceAdGrid(0, 8)) << "the user's rook stays";
    EXPECT_TRUE(board().getPieceAdGrid(3, 9)) << "the opponent's general stays";
    EXPECT_EQ(board().getMyMoveIndex(), 2);
    EXPECT_EQ(board().getMoveList().size(), 2u);

    // The game goes on with the right index and is stored whole.
    tapMove("i0i9");
    land();
    EXPECT_THAT(host().take(),
                testing::IsSupersetOf({"writeNewMove(8, 0, 8, 9, 3)", "gameFinish(1, 0)"}));
    const std::vector<std::string> games = UserDataController::getInstance()->getGameHistory();
    ASSERT_FALSE(games.empty());
    // Three plies of four digits in the user's frame: 0708 is a7a8, 4939 is e9d9 and 8089 is i0i9.
    // A ply lost to the refusal would shorten the string.
    EXPECT_THAT(games.back(), testing::EndsWith(",070849398089"));
  }
}

// The refused move is ply 3 in each case. What differs is whether the game was already decided
// when the refusal came, and by whom.
TEST_F(TableGame, ATakeBackOnceTheGameIsDecidedReopensNothingAndTheStoredGameKeepsTheHostsMoves) {
  const struct {
    const char* label;
    // After the rook's and the general's moves, up to the host's refusal of the user's third.
    std::function<void()> play;
    // True only where the mate landed before the refusal. A mate still in flight has not counted
    // yet, and a result that came from the host is not sent back to it.
    bool isReported;
    // The stored game's moves, or none; while the game goes on, the user's turn is back.
    const char* storedMoves;
  } cases[] = {
      {"the mating move, refused during its flight", [this] { tapMove("i0i9"); }, false, nullptr},
      {"the mating move, refused once it landed",
       [this] {
         tapMove("i0i9");
         land();
         step(31);
       },
       true, ",07084939"},
      {"a move in flight when the host's result came",
       [this] {
         tapMove("i0i8");
         TableEvents::onUserWin(1);
       },
       false, ",07084939"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The history outlives a table, so it is emptied here to make the record count below belong to
    // this case.
    while (!UserDataController::getInstance()->getGameHistory().empty()) {
      UserDataController::getInstance()->popHistoryRecord();
    }
    playTheRookThenReply(/*acknowledged=*/true, /*landed=*/true);
    c.play();
    TableEvents::onWriteMoveFail();
    land();
    // The rook may first finish its flight to the target, so the test waits for it to stand on i0
    // again, which is column 8, row 0.
    ASSERT_TRUE(runUntil("the flight back", [&] { return board().getPieceAdGrid(8, 0); }));
    const std::vector<std::string> calls = host().take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "gameFinish(1, 0)"), c.isReported ? 1 : 0);
    EXPECT_THAT(calls, Contains(R"(logEventWithFirebase("move_back"))"));
    EXPECT_EQ(board().getMyMoveIndex(), 2);
    EXPECT_EQ(board().getMoveList().size(), 2u);
    const std::vector<std::string> games = UserDataController::getInstance()->getGameHistory();
    // With nothing decided the turn simply returns. Playing the mate again proves that the refusal
    // did not block the game's end.
    if (!c.storedMoves) {
      EXPECT_THAT(games, IsEmpty());
      EXPECT_FALSE(table_->getIsGameFinished());
      // The game goes on, and its mate counts.
      tapMove("i0i9");
      land();
      EXPECT_THAT(host().take(), Contains("gameFinish(1, 0)"));
      continue;
    }
    ASSERT_EQ(games.size(), 1u);
    // Only plies 1 and 2 are stored, so the refused third has left the record as well as the
    // board.
    EXPECT_THAT(games[0], testing::EndsWith(c.storedMoves));
    EXPECT_TRUE(board().getAvailableMoves().empty()) << "no turn reopens";
    // Even a direct tap on the rook offers no square. An empty move list alone would not show that
    // the touch is ignored.
    tap(*board().getPieceAdGrid(8, 0)->getButton());
    EXPECT_FALSE(findSuggestion(board(), "i9"));
    EXPECT_THAT(host().take(), IsEmpty());
  }
}

TEST_F(TableGame, AMoveRefusedInItsFlightIsNotStoredThoughTheTableLeavesBeforeItLands) {
  const struct {
    const char* label;
    // While the rook flies to i8: the refusal, the game's end and the leave.
    std::function<void()> endAndLeave;
    // First character of the stored record: '1' when the opponent left, '2' when the user did.
    char result;
  } cases[] = {
      {"the opponent leaves, then the refusal, then the next table",
       [this] {
         TableEvents::onOpponentLeaveRoom();
         TableEvents::onWriteMoveFail();
         tap(*table_->getNextTableButton());
         TableEvents::onLeaveRoomComplete();
       },
       '1'},
      {"the refusal, then the opponent leaves, then the next table",
       [this] {
         TableEvents::onWriteMoveFail();
         TableEvents::onOpponentLeaveRoom();
         tap(*table_->getNextTableButton());
         TableEvents::onLeaveRoomComplete();
       },
       '1'},
      {"the refusal, then yes to leaving",
       [this] {
         TableEvents::onWriteMoveFail();
         table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_LEAVE_YES);
       },
       '2'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    while (!UserDataController::getInstance()->getGameHistory().empty()) {
      UserDataController::getInstance()->popHistoryRecord();
    }
    playTheRookThenReply(/*acknowledged=*/true, /*landed=*/true);
    tapMove("i0i8");
    c.endAndLeave();
    // The scene may change during these frames, so after them only the stored games are read and
    // not the table or its board.
    step(40);
    const std::vector<std::string> games = UserDataController::getInstance()->getGameHistory();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0][0], c.result);
    EXPECT_THAT(games[0], testing::EndsWith(",07084939"));
  }
}

TEST_F(TableGame, AMoveOfTheUsersOwnTurnIsDroppedAndTheChosenMoveStillGoesOut) {
  startOn(kTwoMoveMate, MOVE_MODE_FULL);
  Piece* rook = board().getPieceAdGrid(0, 7);
  ASSERT_TRUE(rook);
  // Selecting the rook opens its suggestions. The stray move has to leave them in place, because
  // the tap below relies on them.
  tap(*rook->getButton());
  // Ply 1 is the user's: the opponent cannot have played it.
  const std::size_t logged = logLines().size();
  TableEvents::onMoveReceived(4, 0, 3, 0, 1, false);
  EXPECT_FALSE(board().getPieceFlying());
  EXPECT_TRUE(board().getPieceAdGrid(4, 9));
  ASSERT_GT(logLines().size(), logged);
  EXPECT_THAT(logLines().back(), HasSubstr("move dropped"));

  const engine::Node* suggestion = findSuggestion(board(), "a8");
  ASSERT_TRUE(suggestion);
  tap(centerOf(*suggestion));
  // The dropped move used up no ply: the user's own still goes out as ply 1.
  EXPECT_THAT(host().take(), Contains("writeNewMove(0, 7, 0, 8, 1)"));
  land();
  EXPECT_TRUE(board().getPieceAdGrid(0, 8));
  EXPECT_EQ(board().getMyMoveIndex(), 1);
}

// The reply proves that ply 1 was stored, so its late acknowledgement has nothing left to do.
// Passing the turn on it would start the opponent's clock during the user's move.
TEST_F(TableGame, AnAcknowledgementAfterTheOpponentsReplyLeavesTheUsersClockRunning) {
  for (const auto& c : kReplyMoments) {
    SCOPED_TRACE(c.label);
    playTheRookThenReply(/*acknowledged=*/false, c.landed);
    ASSERT_TRUE(table_->getIsLeftThinking());
    const std::size_t logged = logLines().size();
    TableEvents::onWriteMoveComplete();
    EXPECT_TRUE(table_->getIsLeftThinking());
    ASSERT_GT(logLines().size(), logged);
    EXPECT_THAT(logLines().back(), HasSubstr("acknowledg"));
    land();
    const float left = table_->getLeftTime(), other = table_->getRightTime();
    // Longer than the three seconds after which an unacknowledged move raises the banner, so a
    // wait that was still running would show here.
    step(200);
    EXPECT_LT(table_->getLeftTime(), left);
    EXPECT_EQ(table_->getRightTime(), other);
    // The move was stored after all: no slow-connection banner follows.
    EXPECT_FALSE(table_->getSlowConnectionShown());
  }
}

TEST_F(TableGame, ATakenBackMoveGivesTheTurnBackToTheUserWhateverTheAcknowledgementsSaid) {
  playTheRookThenReply(/*acknowledged=*/false, /*landed=*/true);
  tapMove("i0i8");
  land();
  // The first move's acknowledgement comes twice, which reads as the third move's too.
  TableEvents::onWriteMoveComplete();
  // The user has made plies 1 and 3, so this duplicate is counted for ply 3 and gives the turn to
  // the opponent. The refusal then has to undo both the move and that handover.
  TableEvents::onWriteMoveComplete();
  ASSERT_FALSE(table_->getIsLeftThinking());
  TableEvents::onWriteMoveFail();
  ASSERT_TRUE(runUntil("the flight back", [&] { return board().getPieceAdGrid(8, 0); }));
  EXPECT_EQ(board().getMyMoveIndex(), 2);
  EXPECT_TRUE(table_->getIsLeftThinking()) << "the user moves again";
  const float left = table_->getLeftTime(), other = table_->getRightTime();
  step(30);
  EXPECT_LT(table_->getLeftTime(), left);
  EXPECT_EQ(table_->getRightTime(), other);
}

TEST_F(TableGame, ARefusalAfterTheResultTakesBackTheLastMoveThoughAnOlderOneWasNeverAnswered) {
  playTheRookThenReply(/*acknowledged=*/true, /*landed=*/true);
  tapMove("i0i1");
  land();
  // The general steps back as ply 4. The time argument goes unused in the full form.
  receive("d9e9", 4, MOVE_MODE_FULL, 0);
  tapMove("i1i2");
  land();
  // The host ends the game; the third ply's acknowledgement never comes, the fifth is refused.
  TableEvents::onUserWin(1);
  TableEvents::onWriteMoveFail();
  // The rook returns to i1, where ply 3 left it, and not to i0: the refusal undoes ply 5 although
  // ply 3 never got an answer.
  ASSERT_TRUE(runUntil("the flight back", [&] { return board().getPieceAdGrid(8, 1); }));
  EXPECT_EQ(board().getMyMoveIndex(), 4);
  const std::vector<std::string> games = UserDataController::getInstance()->getGameHistory();
  ASSERT_EQ(games.size(), 1u);
  // Four plies remain, 0708 4939 8081 3949, without the refused i1i2.
  EXPECT_THAT(games[0], testing::EndsWith(",0708493980813949"));
}

TEST_F(TableGame, ReplayedMovesLandAtOnceAndSetTheClockOfTheSideThatMadeThem) {
  // The user moves first, so odd plies are the user's.
  startOn(kTwoMoveMate, MOVE_MODE_SHORT);
  // A replayed ply of the user comes in the user's own frame, so its rows are not mirrored. The 6
  // minutes packed with it set the opponent's clock, to 360 seconds.
  TableEvents::onShortMoveReceived(ShortMoveCode::encode({0, 7, 0, 8}, 6), 1, true);
  EXPECT_TRUE(board().getPieceAdGrid(0, 8)) << "the user's ply, in the user's frame";
  EXPECT_FALSE(board().getPieceFlying());
  EXPECT_FLOAT_EQ(table_->getOtherTotalTime(), 360);
  const float mine = table_->getMyTotalTime();
  TableEvents::onShortMoveReceived(ShortMoveCode::encode({4, 0, 3, 0}, 5), 2, true);
  EXPECT_TRUE(board().getPieceAdGrid(3, 9)) << "the opponent's ply, mirrored";
  // The opponent's ply carries 5 minutes for the user's clock, which can lower the count to 300
  // but not raise it.
  EXPECT_FLOAT_EQ(table_->getMyTotalTime(), std::min(300.0f, mine));
  EXPECT_EQ(board().getMyMoveIndex(), 2);
  EXPECT_THAT(host().take(), IsEmpty()) << "nothing is sent back for a replayed move";

  // Five ints: the same parity, without clocks.
  startOn(kTwoMoveMate, MOVE_MODE_FULL);
  TableEvents::onMoveReceived(0, 7, 0, 8, 1, true);
  TableEvents::onMoveReceived(4, 0, 3, 0, 2, true);
  EXPECT_TRUE(board().getPieceAdGrid(0, 8));
  EXPECT_TRUE(board().getPieceAdGrid(3, 9));
  EXPECT_EQ(board().getMyMoveIndex(), 2);
}

TEST_F(TableGame, TwoSlowConnectionReportsAreClearedByOneReconnect) {
  startOn(kTwoMoveMate, MOVE_MODE_FULL);
  TableEvents::onSlowConnection();
  TableEvents::onSlowConnection();
  // Counts direct children only, so the cover is sought on the table and the texts on the board's
  // sprite.
  const auto named = [](const engine::Node& parent, const char* name) {
    return std::count_if(parent.children().begin(), parent.children().end(),
                         [&](const auto& child) { return child->name() == name; });
  };
  EXPECT_EQ(named(*table_, TableScene::kCoverBoard), 2);
  EXPECT_EQ(named(*board().getSprite(), TableScene::kConnectionText), 4) << "two bars, two texts";
  const float frozen = table_->getLeftTime();
  step(30);
  EXPECT_EQ(table_->getLeftTime(), frozen);
  // A single reconnect has to remove both covers and all four texts. One left behind would keep
  // hiding the board after the clocks resume.
  TableEvents::onReconnect();
  EXPECT_EQ(named(*table_, TableScene::kCoverBoard), 0);
  EXPECT_EQ(named(*board().getSprite(), TableScene::kConnectionText), 0);
  EXPECT_FALSE(table_->getSlowConnectionShown());
  step(30);
  EXPECT_LT(table_->getLeftTime(), frozen);
}

TEST_F(TableGame, ABoardErrorAbortsOnceOrLeavesForTheMenu) {
  startOn(kTwoMoveMate, MOVE_MODE_FULL);
  tapMove("a7a8");
  land();
  const int coins = UserModel::getInstance()->getCoin();
  // Twice the opponent's reply from an empty square.
  TableEvents::onMoveReceived(4, 4, 4, 5, 2, false);
  // The repeat has to change nothing: the coins rise by 2 once, and a single dialog stands on the
  // table.
  TableEvents::onMoveReceived(4, 4, 4, 5, 2, false);
  EXPECT_EQ(UserModel::getInstance()->getCoin(), coins + 2);
  EXPECT_EQ(std::count_if(table_->children().begin(), table_->children().end(),
                          [](const auto& child) {
                            return dynamic_cast<const ConfirmPopUp*>(child.get()) != nullptr;
                          }),
            1);
  EXPECT_THAT(textsIn(*table_), Contains("Game Aborted!"));
  EXPECT_TRUE(table_->getStartPending());
  host().take();
  ASSERT_TRUE(pressButton(*table_, "Ok"));
  EXPECT_THAT(host().take(), Contains("leaveRoom()"));
  // Leaving takes effect on the next frame, so the menu is looked for only after a step.
  step();
  EXPECT_TRUE(menuRuns());

  // A replayed move from an empty square: straight back to the menu.
  startOn(kTwoMoveMate, MOVE_MODE_FULL);
  // Flagged as replayed, the same faulty move opens no dialog to confirm: the game is finished and
  // the room left at once.
  TableEvents::onMoveReceived(4, 4, 4, 5, 1, true);
  EXPECT_TRUE(table_->getIsGameFinished());
  EXPECT_THAT(host().take(), Contains("leaveRoom()"));
  step();
  EXPECT_TRUE(menuRuns());
}

TEST_F(TableGame, TheHostsResultIsShownWithoutBeingReportedBack) {
  const struct {
    int result;
    float mine, other;
  } cases[] = {{1, 1, 0}, {0, 0.5f, 0.5f}, {2, 0, 1}, {-1, 0, 1}};
  // A win gives the user 1 point, a draw gives half a point to each side, and both 2 and -1 count
  // as the opponent's win.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    startOn(kTwoMoveMate, MOVE_MODE_FULL);
    TableEvents::onUserWin(c.result);
    step(31);
    // Matched by name alone, so a report with any arguments would fail the test.
    EXPECT_THAT(host().take(), testing::Not(Contains(HasSubstr("gameFinish"))));
    EXPECT_EQ(table_->getMyCurrentWin(), c.mine);
    EXPECT_EQ(table_->getOpponentCurrentWin(), c.other);
  }
}

}  // namespace
