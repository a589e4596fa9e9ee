/*
 * Tests the face-down table by playing both the host and the user: events report seats, starts,
 * moves, time and ratings, while taps on the board make the user's moves and the recorded host
 * calls show what is sent out. The table keeps a logic board and, when the user moves second,
 * gains a mirrored display board with the first move it receives. Moves therefore appear in up to
 * three sets of coordinates: the opponent's, the logic board's and the display board's. Some tests
 * run the same steps on the normal table to pin down where the two tables differ.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "bridge/DigitMoveCode.h"
#include "core/UserDataController.h"
#include "core/cuti.h"
#include "popups/GameFinishPopUp.h"
#include "popups/OnlinePopUp.h"
#include "scenes/RewardedVideoEvents.h"
#include "scenes/lobby/MenuEvents.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/watch/BlindHistoryWatchScene.h"
#include "tests/scenes/match/BlindTableTest.h"
#include "tests/support/BoardMoves.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"
#include "tests/support/StoredGameReplay.h"

namespace {

class BlindTable : public BlindTableTest {
 protected:
  // Waits for both boards, since the display board, when there is one, flies its own pieces and
  // may still be busy after the logic board is done. A failed ASSERT here returns from land()
  // only, and the calling test goes on.
  void land() {
    ASSERT_TRUE(runUntil("the landings", [&] {
      return !board().getPieceFlying() &&
             (!board().getMBoard() || !board().getMBoard()->getPieceFlying());
    }));
  }
  static int markCount(const engine::Node& mark) {
    const engine::Label* label = findFirst<engine::Label>(mark);
    return label ? std::stoi(label->text()) : -1;
  }
  // Collects the lost-piece marks among the table's direct children. Marks can be replaced during
  // a game, so ask again after an event instead of keeping the pointers.
  std::vector<const engine::Node*> marks() const {
    std::vector<const engine::Node*> found;
    for (const auto& child : table_->children()) {
      if (child->name() == BlindChessScene::kLostPiece) found.push_back(child.get());
    }
    return found;
  }
  // The ratings (-1, -1, 9) and (1450, 2, -1) reported during a game: the unknown values are left
  // out, and the clocks stop.
  void expectFaceDownRatings(const std::function<void()>& report) {
    openTable();
    startGame(/*movesFirst=*/true);
    ChessUser* me = table_->getMyUser();
    // Known values are put in first, so that a -1 written through by mistake would replace the 5
    // or the "900" and be seen.
    me->setWin(5);
    table_->getMyTotalLabel()->setText("900");
    report();
    EXPECT_EQ(me->getWin(), 5);
    EXPECT_EQ(me->getLoose(), 9);
    EXPECT_EQ(table_->getMyTotalLabel()->text(), "900");
    EXPECT_EQ(table_->getOtherTotalLabel()->text(), "1450");
    const float left = table_->getLeftTime();
    // A running clock would lose about a second in these 60 frames, so an equal time means it has
    // stopped.
    step(60);
    EXPECT_EQ(table_->getLeftTime(), left);
  }
};

TEST_F(BlindTable, TheUsersFaceDownRecordCarriesTheNormalNameAndPhoto) {
  UserModel* model = UserModel::getInstance();
  model->getUser()->setName("Ann");
  model->getUser()->setPhotoUrl("http://a/p.png");
  model->getUser()->setElo(1500);
  model->getBlindUser()->setElo(1300);
  openTable();
  // Compares addresses: the table works on the model's own record, so changes to one are changes
  // to the other.
  EXPECT_EQ(table_->getMyUser(), model->getBlindUser());
  EXPECT_EQ(model->getBlindUser()->getName(), "Ann");
  EXPECT_EQ(model->getBlindUser()->getPhotoUrl(), "http://a/p.png");
  // The name and the photo are copied over from the normal user, but the rating is kept apart: it
  // must stay 1300 and not become 1500.
  EXPECT_EQ(model->getBlindUser()->getElo(), 1300);
}

TEST_F(BlindTable, TheRoomsCreatorMovesFirstAndALateRoomReadyChangesNothing) {
  openTable("", /*isPrivate=*/true);
  EXPECT_TRUE(table_->getIsMoveFirst());
  EXPECT_TRUE(table_->childNamed(TableScene::kStartButton));

  openTable();
  table_->setIsGameFinished(true);
  host().take();
  // Arrives after the game is marked as finished, so it may not seat an opponent, offer a start,
  // change the colour or call the host.
  table_->onRoomReady(false, MOVE_MODE_FULL);
  EXPECT_FALSE(table_->childNamed(TableScene::kStartButton));
  EXPECT_FALSE(table_->childNamed(TableScene::kOpponentProfile));
  EXPECT_EQ(board().getMyColor(), RED);
  EXPECT_THAT(host().take(), testing::IsEmpty());
}

TEST_F(BlindTable, TheOwnCountryNameWrapsOnATabletOnlyOnTheFaceDownTable) {
  // The country's name as a tap on a flag's area shows it; its alignment tells whether it wraps.
  const auto tappedName = [this](const engine::Node& frame) -> const engine::Label* {
    // The flag is the first button that holds another button, its tap area. The tap puts the
    // name's label under the flag, where the tag finds it; a frame without such a flag gives null.
    for (const auto& child : frame.children()) {
      auto* flag = dynamic_cast<engine::Button*>(child.get());
      const auto* area = flag ? findFirst<engine::Button>(*flag) : nullptr;
      if (!area) continue;
      tap(*area);
      return flag->childTagged<engine::Label>(TableScene::kCountryNameTag);
    }
    return nullptr;
  };
  // The flags come from this sheet, so it has to be loaded before a table is built.
  ASSERT_TRUE(engine::spriteFrames().addSheet("country.plist"));
  const struct {
    const char* label;
    // Both tables' createScene() have the same signature, so a plain function pointer can pick the
    // table for each case.
    engine::Scene* (*createScene)(const std::string&, bool, bool, bool);
    bool isTablet;
    bool ownWraps;
  } cases[] = {{"normal table on a phone", OnlineScene::createScene, false, true},
               {"normal table on a tablet", OnlineScene::createScene, true, false},
               {"face-down table on a phone", BlindChessScene::createScene, false, true},
               {"face-down table on a tablet", BlindChessScene::createScene, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The device kind and the country are set before the table is created, in each round, because
    // the model outlives the table.
    UserModel::getInstance()->setIsTablet(c.isTablet);
    UserModel::getInstance()->setCountryCode("VN");
    auto* table = show<TableScene>(c.createScene("", false, false, false));
    const engine::Label* mine = tappedName(*table->getMyInfoFrame());
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->horizontalAlignment() == engine::Label::Horizontal::Center, c.ownWraps);

    // The opponent's name wraps on phones only, on both tables.
    TableEvents::onRoomReady({true, "Ann", "Bob", "u2", "", 3, 4, 1400, true, 0});
    // The id has to match the "u2" announced for the opponent in the line above.
    TableEvents::syncUserCountry("u2", "VN");
    const engine::Label* theirs = tappedName(*table->getOtherInfoFrame());
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->horizontalAlignment() == engine::Label::Horizontal::Center, !c.isTablet);
  }
}

TEST_F(BlindTable, TheScoreAndVideoEventsReachBothTables) {
  UserModel* model = UserModel::getInstance();
  for (const auto createScene : {OnlineScene::createScene, BlindChessScene::createScene}) {
    auto* table = show<TableScene>(createScene("", false, false, false));
    SCOPED_TRACE(dynamic_cast<OnlineScene*>(table) ? "normal table" : "face-down table");
    TableEvents::updateScore(1.5f, 10.5f);
    EXPECT_EQ(table->getMyScoreLabel()->text(), "1.5");
    EXPECT_EQ(table->getOtherScoreLabel()->text(), "10.5");
    EXPECT_FLOAT_EQ(table->getOtherScoreLabel()->scale().x, 0.7f);

    // The own card follows the video's state and the coins.
    tap(*table->getMyAvatarButton());
    ASSERT_TRUE(table->childNamed(TableScene::kMyProfile));
    const engine::Button* video =
        findButton(*table->childNamed(TableScene::kMyProfile), "input_bar.png");
    ASSERT_TRUE(video);
    // Stores the offered amount of 4 and lets the video button on the open card take touches.
    MenuEvents::onVideoReady(4);
    EXPECT_EQ(model->getVideoRewardAmount(), 4);
    EXPECT_TRUE(video->isTouchable());
    RewardedVideoEvents::onAdmobRewarded(4);
    EXPECT_EQ(table->getRewardedCoin(), 4);
    // Read after the video reward, so the difference of 2 checked below comes from the daily coins
    // alone.
    const int before = model->getCoin();
    MenuEvents::syncDailyCoinValue(2, 0);
    EXPECT_EQ(model->getCoin(), before + 2);
    // The 0 in the second place leaves no video to offer, so the button stops taking touches while
    // the card stays open.
    EXPECT_FALSE(video->isTouchable());
    EXPECT_TRUE(
        labelReading(*table->childNamed(TableScene::kMyProfile), cuti::doubleToString(before + 2)));
  }
}

TEST_F(BlindTable, AWholeGameAsTheFirstMover) {
  openTable();
  seatOpponent(/*movesFirst=*/true);
  // The layout arrives before either side has started and has to be kept for the game.
  BlindTableEvents::updateOpponentValues(kTheirs, 1);
  EXPECT_EQ(table_->getOpponentMap(), kTheirs);
  host().take();
  const engine::Node* startButton = table_->childNamed(TableScene::kStartButton);
  ASSERT_TRUE(startButton);
  tap(*startButton);
  const std::string layout = board().getOpenValues();
  EXPECT_EQ(layout.size(), 15u);
  // The start goes out with the user's layout and its mirror.
  const std::vector<std::string> start = host().take();
  ASSERT_FALSE(start.empty());
  // The start must be the first call sent, ahead of anything else the tap causes.
  EXPECT_EQ(start.front(),
            "blindStart(\"" + layout + "\", \"" + board().getXReflectOpenValues() + "\")");
  TableEvents::onUserStart(true, false, true);
  TableEvents::onUserStart(false, true, true);
  // Lets the opening of the game pass, and the next take drops its calls, so that what is read
  // later belongs to the first move.
  step(95);
  host().take();

  // The red cannon jumps the green cannon and takes the face-down piece on b9, a soldier inside.
  ASSERT_TRUE(tapMoveOn(board(), "b2b9"));
  land();
  const std::vector<std::string> sent = host().take();
  // b2 is column 1, row 2 and b9 is column 1, row 9. The last argument is the move's number, 1 for
  // the first of the game.
  EXPECT_NE(std::find(sent.begin(), sent.end(), "writeNewBlindMove(1, 2, 1, 9, 1)"), sent.end());
  EXPECT_EQ(table_->getOpponentLostPieces().countOf(LostPieces::keyOf(SOLDIER, false)), 1);
  ASSERT_EQ(marks().size(), 1u);
  // Still face down for its owner, so it can be revealed to it with a double tap.
  EXPECT_TRUE(dynamic_cast<const engine::Button*>(marks().front()));
  // 153 of 255 is 60 percent opacity.
  EXPECT_EQ(marks().front()->opacity(), 153);
  TableEvents::onWriteMoveComplete();

  // The opponent answers with a DigitMoveCode in its own frame: (0,3) -> (0,4) is 304.
  BlindTableEvents::onBlindMoveReceived(304, 2, false);
  land();
  EXPECT_TRUE(board().getPieceAdGrid(0, 5));
  EXPECT_FALSE(board().getPieceAdGrid(0, 6));

  // The opponent resigns: every hidden piece turns over, the trays are final, the result on top.
  TableEvents::onUserWin(1);
  // The result does not appear at once; it has to be there after 35 frames.
  step(35);
  auto* result = table_->childNamed<GameFinishPopUp>(TableScene::kFinishPopUp);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->zOrder(), 9999);
  for (const BlindHand* hand : {&board().bottomHand(), &board().topHand()}) {
    for (const BlindPiece* piece : hand->pieces()) EXPECT_TRUE(piece->getIsOpened());
  }
  ASSERT_EQ(marks().size(), 1u);
  EXPECT_EQ(marks().front()->opacity(), 153);
  // With the game over there is nothing left to reveal, so the mark turns from a button into a
  // plain picture of the same opacity.
  EXPECT_FALSE(dynamic_cast<const engine::Button*>(marks().front()));

  // The stored game replays from the history list to the board's last position.
  ASSERT_EQ(UserDataController::getInstance()->getBlindGameHistory().size(), 1u);
  // Read before the replay takes the table's place, as the board belongs to the table.
  const std::string atTheEnd = StoredGameReplay::identities(board());
  BlindHistoryWatchScene* replay = StoredGameReplay::replayFaceDownGame(0);
  ASSERT_NE(replay, nullptr);
  EXPECT_EQ(StoredGameReplay::identities(*replay->getBoard()), atTheEnd);
  // One move from each side was stored.
  EXPECT_EQ(replay->getMoveIdx(), 2);
}

TEST_F(BlindTable, TheSecondMoverSeesAndPlaysOnTheMirroredDisplayBoard) {
  openTable();
  startGame(/*movesFirst=*/false);
  // Up to the first move the logic board is also the one on screen.
  EXPECT_FALSE(board().getMBoard());
  engine::Sprite* logicPicture = board().getSprite();

  // The opponent's first move, (0,3) -> (0,4) in its frame, builds the display board.
  BlindTableEvents::onBlindMoveReceived(304, 1, false);
  BlindBoard* display = board().getMBoard();
  ASSERT_TRUE(display);
  // The logic board is hidden but still keeps the game; only its picture gives way to the display
  // board's.
  EXPECT_FALSE(logicPicture->isVisible());
  EXPECT_TRUE(display->getSprite()->isVisible());
  EXPECT_EQ(table_->boardPicture(), display->getSprite());
  EXPECT_EQ(logicPicture->scale().x, display->getSprite()->scale().x);
  EXPECT_EQ(display->getMyColor(), GREEN);
  land();
  EXPECT_TRUE(board().getPieceAdGrid(0, 5));
  // The display board mirrors the columns and keeps the rows: the logic board's (0,5) is at 8 - 0
  // = 8, still in row 5.
  EXPECT_TRUE(display->getPieceAdGrid(8, 5));
  host().take();

  // The user's soldier on the logic board's (0,3) stands at (8,3) on the display board.
  ASSERT_TRUE(tapMoveOn(*display, "i3i4"));
  land();
  const std::vector<std::string> sent = host().take();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "writeNewBlindMove(0, 3, 0, 4, 2)"), sent.end());
  EXPECT_TRUE(board().getPieceAdGrid(0, 4));

  // The user resigns: the display board shows every piece turned over.
  table_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_RESIGN_YES);
  step(35);
  ASSERT_TRUE(table_->childNamed(TableScene::kFinishPopUp));
  // The display board's hands are checked, since these are the pieces the user sees.
  for (const BlindHand* hand : {&display->bottomHand(), &display->topHand()}) {
    for (const BlindPiece* piece : hand->pieces()) EXPECT_TRUE(piece->getIsOpened());
  }
}

TEST_F(BlindTable, TheDisplayBoardFliesAsFastAsTheLogicBoardOnceTheClocksQuicken) {
  openTable();
  startGame(/*movesFirst=*/false);
  // Six seconds left for the user: the pieces fly ten times as fast from the next move on.
  TableEvents::onTimeSynced(6);
  // The opponent's cannon, (1,2) -> (1,6) in its frame, builds the display board.
  BlindTableEvents::onBlindMoveReceived(1216, 1, false);
  BlindBoard* display = board().getMBoard();
  ASSERT_TRUE(display);
  land();
  EXPECT_TRUE(display->getPieceAdGrid(7, 3)) << "the cannon has landed on both boards";
  // The user answers at once; the cannon steps back while the user's soldier flies.
  ASSERT_TRUE(tapMoveOn(*display, "g3g4"));
  // Sent without waiting for the user's soldier to land, so the flights overlap. 1615 takes the
  // cannon from row 3 back to row 4 on the user's boards; a display board flying more slowly than
  // the logic board would still be behind.
  BlindTableEvents::onBlindMoveReceived(1615, 3, false);
  land();
  // Further frames after the landing, so that a late abort of the game would show in the last
  // check.
  step(30);
  EXPECT_TRUE(board().getPieceAdGrid(1, 4));
  EXPECT_TRUE(display->getPieceAdGrid(7, 4));
  EXPECT_FALSE(table_->getStartPending()) << "no board error aborted the game";
}

TEST_F(BlindTable, TheSameLayoutsSentAgainAfterTwoPliesChangeNoIdentity) {
  openTable();
  startGame(/*movesFirst=*/true);
  // Each side steps a back-rank chariot square's piece up one rank, within its own half.
  ASSERT_TRUE(tapMoveOn(board(), "a0a1"));
  land();
  TableEvents::onWriteMoveComplete();
  // The same kind of move as a DigitMoveCode, but with the four coordinates given one by one,
  // again in the opponent's frame.
  BlindTableEvents::onBlindPosReceived(0, 0, 0, 1, 2, false);
  land();
  // Laying out the hands anew after pieces have moved could give them other identities; this
  // record would reveal that.
  const std::string before = StoredGameReplay::identities(board());

  // A host that delivers the layouts again, as on a rejoin, in both forms.
  BlindTableEvents::updatePlayerMaps(kTheirs, kMine, 1);
  EXPECT_EQ(StoredGameReplay::identities(board()), before);
  BlindTableEvents::updateOpponentValues(kTheirs, 1);
  EXPECT_EQ(StoredGameReplay::identities(board()), before);
  EXPECT_EQ(board().topHand().getOpenValues(), kTheirs);
}

TEST_F(BlindTable, TheFinishedBoardStaysUntilTheNextStartAndTheStoredLayoutIsReapplied) {
  openTable();
  startGame(/*movesFirst=*/true);
  // Kept to recognise the finished board later, when getBoard() already returns a new one.
  BlindBoard* played = table_->getBoard();
  TableEvents::onUserWin(1);
  step(35);

  // The opponent has started again, with its new layout, before the user's reset.
  BlindTableEvents::updateOpponentValues(kTheirs, 0);
  // Full opacity of this mark is how the table knows that the opponent has started.
  table_->getOtherStartMark()->setOpacity(255);
  table_->resetGame(false);
  EXPECT_EQ(table_->getPreviousBoard(), played);
  EXPECT_TRUE(played->getSprite()->isVisible());
  // The new board is ready but hidden, so the finished position stays in view until the next game
  // begins.
  EXPECT_FALSE(board().getSprite()->isVisible());
  // The reset built a new board without the layout that had arrived earlier, so it has to be
  // applied again from the stored one.
  EXPECT_EQ(board().topHand().getOpenValues(), kTheirs);

  // A second reset keeps the finished board and drops the unplayed one.
  table_->resetGame(false);
  EXPECT_EQ(table_->getPreviousBoard(), played);
  // Board pictures are recognised by their size. Two are right, the finished board and the current
  // one; a third would be the unplayed board of the first reset left behind.
  EXPECT_EQ(std::count_if(table_->children().begin(), table_->children().end(),
                          [&](const auto& child) {
                            return child->size() == played->getSprite()->size() &&
                                   dynamic_cast<engine::Sprite*>(child.get());
                          }),
            2);

  host().take();
  table_->onStartBtn();
  // The layout sent has to be that of the board now in use, not of one dropped by a reset.
  EXPECT_EQ(host().take().front(), "blindStart(\"" + board().getOpenValues() + "\", \"" +
                                       board().getXReflectOpenValues() + "\")");
  TableEvents::onUserStart(false, true, true);
  // Once the game starts the finished board goes and the new one is shown.
  EXPECT_FALSE(table_->getPreviousBoard());
  EXPECT_TRUE(board().getSprite()->isVisible());
}

TEST_F(BlindTable, AStoredLayoutIsReappliedOnlyWhenTheOpponentStartedAndItIsLongEnough) {
  // Both conditions must hold. An opacity of 250, as in the middle of a fade, does not count as
  // started, and a layout of three characters is too short to lay out the hand.
  const struct {
    const char* label;
    int opacity;
    const char* stored;
    bool reapplied;
  } cases[] = {{"started, full layout", 255, kTheirs, true},
               {"not started", 250, kTheirs, false},
               {"three characters", 255, "665", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    openTable();
    seatOpponent();
    // The layout is stored before the reset, and the reset decides whether the new board gets it.
    BlindTableEvents::updateOpponentMapOnly(c.stored);
    table_->getOtherStartMark()->setOpacity(c.opacity);
    table_->resetGame(false);
    EXPECT_EQ(board().topHand().getOpenValues() == kTheirs, c.reapplied);
  }
}

TEST_F(BlindTable, MovesOffTheBoardAndUnknownRevealsAreDroppedWithALogLine) {
  openTable();
  startGame(/*movesFirst=*/false);
  // A negative code, and below a target in row 10 where the rows end at 9. Either one, if played,
  // would be a first move and would build the display board.
  BlindTableEvents::onBlindMoveReceived(-304, 1, false);
  BlindTableEvents::onBlindPosReceived(0, 3, 0, 10, 1, false);
  EXPECT_FALSE(board().getMBoard());
  EXPECT_EQ(board().getMyMoveIndex(), 0);

  // No expectation follows inside the loop: each value only has to be handled without bringing the
  // test down.
  for (const int type : {-1, 3, 7}) {
    SCOPED_TRACE(type);
    BlindTableEvents::onPieceOpened(type);
  }
  // A reveal of a kind the user has no face-down loss of moves nothing.
  BlindTableEvents::onPieceOpened(CHARIOT);
  EXPECT_EQ(table_->getMyLostPieces().countOf(CHARIOT), 0);
  // The tray counts a kind under two keys, CHARIOT and CHARIOT + 7, and neither may change.
  EXPECT_EQ(table_->getMyLostPieces().countOf(CHARIOT + 7), 0);
  const auto lines = logLines();
  // At least one log line for each of the two dropped moves.
  EXPECT_GE(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find("off the board") != std::string::npos;
                          }),
            2);
}

TEST_F(BlindTable, TheEntryPointsReachOnlyTheFaceDownTable) {
  UserModel* model = UserModel::getInstance();
  // With the normal table running, face-down events must do nothing, not even call the host.
  show(OnlineScene::createScene("", false, false, false));
  host().take();
  BlindTableEvents::onBlindMoveReceived(304, 1, false);
  BlindTableEvents::updateOpponentValues(kTheirs, 1);
  BlindTableEvents::onPieceOpened(SOLDIER);
  EXPECT_THAT(host().take(), testing::IsEmpty());

  show(MenuScene::createScene());
  // Cleared first, so that finding it set afterwards is the work of the event.
  model->setAdRequested(false);
  // Takes wins, losses and rating, in that order. The record belongs to the model, so it is
  // updated even though no table is open.
  BlindTableEvents::updateBlindUserInfo(7, 8, 1234);
  EXPECT_EQ(model->getBlindUser()->getWin(), 7);
  EXPECT_EQ(model->getBlindUser()->getLoose(), 8);
  EXPECT_EQ(model->getBlindUser()->getElo(), 1234);
  EXPECT_TRUE(model->getAdRequested());

  openTable();
  BlindTableEvents::updateBlindUserInfo(1, 2, 1500);
  EXPECT_EQ(table_->getMyTotalLabel()->text(), "1500");
  // The 0 makes the user the second mover. The first layout goes to the top hand, the second to
  // the bottom one.
  BlindTableEvents::updatePlayerMaps(kTheirs, kMine, 0);
  EXPECT_FALSE(table_->getIsMoveFirst());
  EXPECT_EQ(board().topHand().getOpenValues(), kTheirs);
  EXPECT_EQ(board().bottomHand().getOpenValues(), kMine);
  // Both layouts went straight to the hands, so none is left stored for the opponent.
  EXPECT_TRUE(table_->getOpponentMap().empty());
}

TEST_F(BlindTable, ShowEloLeavesOutNegativeValuesAndStopsTheClocks) {
  // Three values for the user and three for the opponent, each in the order rating, wins, losses;
  // -1 means unknown. Here the user's losses and the opponent's rating and wins are known.
  expectFaceDownRatings([] { TableEvents::showElo(-1, -1, 9, 1450, 2, -1); });
}

TEST_F(BlindTable, ShowEloThroughTheSharedTableIsTheFaceDownOne) {
  expectFaceDownRatings([this] {
    // The call goes through the base class, so a face-down version that only hid the base's
    // function instead of overriding it would not be reached.
    TableScene& shared = *table_;
    shared.showElo(-1, -1, 9, 1450, 2, -1);
  });
}

TEST_F(BlindTable, TheFloatingButtonsGiveWayToTheMenuAndTheCards) {
  openTable();
  EXPECT_EQ(table_->getNextTableButton()->globalZOrder(), 99);
  EXPECT_EQ(table_->getEyeButton()->globalZOrder(), 9);
  EXPECT_EQ(table_->getOtherStartMark()->globalZOrder(), 999);

  pressBack();
  step();
  auto* menu = table_->childNamed(OnlinePopUp::kName);
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->zOrder(), 9999);
  // At 0 the buttons lose their lead in the drawing order, so the menu at 9999 can cover them.
  EXPECT_EQ(table_->getNextTableButton()->globalZOrder(), 0);
  EXPECT_EQ(table_->getEyeButton()->globalZOrder(), 0);
  host().take();
  ASSERT_TRUE(pressButton(*menu, "play_btn.png"));
  // The button returns at 999, not at the 99 it had when the table opened.
  EXPECT_EQ(table_->getNextTableButton()->globalZOrder(), 999);
  EXPECT_THAT(host().take(),
              testing::Contains(R"(logEventWithFirebase("GAMESCNE_GO_RESUME_BTN"))"));

  UserModel::getInstance()->getBlindUser()->setWin(4);
  tap(*table_->getMyAvatarButton());
  auto* card = table_->childNamed(TableScene::kMyProfile);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->zOrder(), 9999);
  EXPECT_EQ(table_->getEyeButton()->globalZOrder(), 0);
  // The second tap on the avatar closes the card, and with it the reason for the buttons to stand
  // back.
  tap(*table_->getMyAvatarButton());
  step();
  EXPECT_FALSE(table_->childNamed(TableScene::kMyProfile));
  EXPECT_EQ(table_->getEyeButton()->globalZOrder(), 999);
}

TEST_F(BlindTable, TheCardThatOpensByItselfSitsAtTheNormalTablesPlaceAndGivesTheButtonsBack) {
  const struct {
    const char* label;
    // The lambdas capture nothing, so they convert to plain function pointers; they act through
    // the static events only.
    void (*removeCard)();
  } cases[] = {{"both start",
                [] {
                  TableEvents::onUserStart(true, false, true);
                  TableEvents::onUserStart(false, true, true);
                }},
               {"the opponent leaves", [] { TableEvents::onOpponentLeaveRoom(); }}};
  for (const bool isMenuOpen : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.label) + (isMenuOpen ? ", the menu open" : ""));
      openTable();
      seatOpponent(/*movesFirst=*/true, /*flag=*/false);
      const engine::Node* card = table_->childNamed(TableScene::kOpponentProfile);
      ASSERT_TRUE(card);
      // Lower than the 9999 of a card opened with a tap on the user's avatar.
      EXPECT_EQ(card->zOrder(), 999);
      EXPECT_EQ(table_->getEyeButton()->globalZOrder(), 0);
      // The menu opens while the card is still there, so two covers hold the buttons down and the
      // removal of the card alone must not raise them.
      if (isMenuOpen) table_->onMenuBtn();
      c.removeCard();
      step();
      EXPECT_FALSE(table_->childNamed(TableScene::kOpponentProfile));
      // The buttons come back above the boards, unless the menu still covers them.
      const float z = isMenuOpen ? 0 : 999;
      EXPECT_EQ(table_->getEyeButton()->globalZOrder(), z);
      EXPECT_EQ(table_->getNextTableButton()->globalZOrder(), z);
    }
  }
}

TEST_F(BlindTable, OnATallBoardOfATabletOnlyTheOwnStartMarkIsRaised) {
  UserModel::getInstance()->setIsTablet(true);
  for (const int theme : {2, 4}) {
    SCOPED_TRACE(theme);
    // Device and theme are set before the table opens, because the marks are placed while it is
    // built.
    UserModel::getInstance()->setBoardType(theme);
    openTable();
    // Only the difference between the two marks counts: 25 for theme 4 and 0 for theme 2, so a
    // shift that moved both alike would not pass for theme 4.
    EXPECT_FLOAT_EQ(
        table_->getMyStartMark()->position().y - table_->getOtherStartMark()->position().y,
        theme == 4 ? 25 : 0);
  }
}

TEST_F(BlindTable, TheSlowConnectionCoverIsAsHighAsTheBoardsPicture) {
  openTable();
  // The user moves second, so the move received next brings up the display board and the cover has
  // to fit that situation.
  startGame(/*movesFirst=*/false);
  BlindTableEvents::onBlindMoveReceived(304, 1, false);
  land();
  TableEvents::onSlowConnection();
  const engine::Node* cover = table_->childNamed(TableScene::kCoverBoard);
  ASSERT_TRUE(cover);
  const engine::Sprite& picture = *board().getSprite();
  // Sizes are multiplied by their scales, since the cover and the board are different pictures
  // with scales of their own.
  EXPECT_FLOAT_EQ(cover->size().height * cover->scale().y,
                  picture.size().height * picture.scale().y);
  // The text hangs on the display board's picture, because the logic board's is hidden and would
  // hide it too.
  EXPECT_TRUE(board().getMBoard()->getSprite()->childNamed(TableScene::kConnectionText));
}

TEST_F(BlindTable, ThePrivateRoomNumberLeavesTheNextTableButtonAsItWas) {
  UserModel* model = UserModel::getInstance();
  model->setIsPrivate(false);
  const struct {
    const char* label;
    engine::Scene* (*createScene)(const std::string&, bool, bool, bool);
    bool isButtonLeft;
  } cases[] = {{"normal table", OnlineScene::createScene, false},
               {"face-down table", BlindChessScene::createScene, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Showing the number sets it back to 0, so it has to be given again for each table.
    model->setPrivateIdx(101);
    auto* table = show<TableScene>(c.createScene("", false, false, false));
    EXPECT_EQ(model->getPrivateIdx(), 0) << "the number was shown";
    EXPECT_EQ(table->getNextTableButton()->isVisible(), c.isButtonLeft);
    EXPECT_EQ(table->getNextTableButton()->isTouchable(), c.isButtonLeft);
  }
}

}  // namespace

namespace {

// Adds nothing to BlindTableTest; the separate name groups the tests about answers, chat and
// leaving.
class BlindTableAnswers : public BlindTableTest {};

TEST_F(BlindTableAnswers, YesAfterTheGameEndedOnlyLeaves) {
  for (const POPUP_BUTTON_TYPE button : {BUTTON_EXIT_YES, BUTTON_LEAVE_YES}) {
    SCOPED_TRACE(button);
    // Emptied in every round, so that the single record expected at the end can only come from
    // this round's game.
    UserDataController* history = UserDataController::getInstance();
    while (!history->getBlindGameHistory().empty()) history->popBlindHistoryRecord();
    openTable();
    startGame(/*movesFirst=*/true);
    // Plays a move on the board directly, without a tap, so that the game has a ply before it
    // ends.
    board().onPieceMoveToPos(0, 3, 0, 4);
    TableEvents::onUserWin(1);
    step(35);
    host().take();
    table_->onPopUpClose(POPUP_TYPE_LAYER, button);
    std::vector<std::string> calls = host().take();
    EXPECT_THAT(calls, Contains("blindLeaveRoom()"));
    // The game is already won, so the same "yes" that would give up a running game may only leave
    // the room.
    EXPECT_THAT(calls, testing::Not(Contains("blindSurrender()")));
    const std::vector<std::string> games = history->getBlindGameHistory();
    // Leaving must neither store the game a second time nor rewrite its outcome: one record, still
    // starting with '1'.
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0][0], '1');
  }
}

TEST_F(BlindTableAnswers, ChatAndEmojiDrawAboveTheBoards) {
  // Set before the table opens, so that the opponent's chat is shown.
  UserModel::getInstance()->setIsChatEnabled(true);
  openTable();
  seatOpponent();
  TableEvents::onOtherChat("hello");
  EXPECT_EQ(table_->getChatLabel()->globalZOrder(), 9999);
  // One below the label, so the text is drawn over its frame while both stay above the boards.
  EXPECT_EQ(findNamed(*table_->getUiLayer(), TableScene::kChatFrame)->globalZOrder(), 9998);
  // A message made of a space and a picture's name is shown as that picture in the opponent's info
  // frame, not as text.
  TableEvents::onOtherChat(" emoji_1.png");
  const engine::Node* emoji = nullptr;
  for (const auto& child : table_->getOtherInfoFrame()->children()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
    if (sprite && sprite->frame().texture && sprite->frame().texture->name == "emoji_1.png") {
      emoji = sprite;
    }
  }
  ASSERT_TRUE(emoji);
  EXPECT_EQ(emoji->globalZOrder(), 9999);
}

}  // namespace

namespace {

// The fixture from the block above can be used here because all unnamed namespaces of one source
// file are the same namespace.
TEST_F(BlindTableAnswers, TheNextTableButtonLeavesOnTheFaceDownHostWithTheCardsOpen) {
  UserModel::getInstance()->setIsPrivate(false);
  openTable();
  seatOpponent();
  // Opens the user's card first: the button must still react with the card open, and using it must
  // not close the card.
  tap(*table_->getMyAvatarButton());
  ASSERT_TRUE(table_->childNamed(TableScene::kMyProfile));
  host().take();
  tap(*table_->getNextTableButton());
  EXPECT_TRUE(table_->childNamed(TableScene::kMyProfile));
  // This is the face-down host's leave call.
  EXPECT_THAT(host().take(), testing::Contains("blindLeaveRoom()"));
  // The job is recorded when the request goes out, so that the leave is known to be on the way to
  // another table.
  EXPECT_EQ(table_->getLeaveJob(), LEAVE_JOB_NEXT_TABLE);
}

}  // namespace
