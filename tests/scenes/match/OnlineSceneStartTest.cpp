/*
 * Follows an online table from its START button through the splash into a running game. The tests
 * act through button presses, TableEvents calls and stepped frames, then read the table's getters,
 * its nodes and the host calls that host().take() hands over. UserModel is a singleton shared by
 * the tables of a test, so its coins, language and time mode are set before the table that should
 * use them opens.
 */
#include "popups/ConfirmPopUp.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

class TableStart : public TableTest {
 protected:
  // Counts the table's direct children that draw the current board's texture, so an old board's
  // picture left in the scene would make it 2. A sprite without a texture never counts.
  int boardPictures() const {
    int count = 0;
    for (const auto& child : table_->children()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
      if (sprite && table_->getBoard() && sprite->frame().texture &&
          sprite->frame().texture == table_->getBoard()->getSprite()->frame().texture)
        ++count;
    }
    return count;
  }
};

TEST_F(TableStart, StartWithCoinsAsksTheHostAndWithoutOffersAVideo) {
  UserModel* model = UserModel::getInstance();
  model->setLanguage(LANGUAGE_ENGLISH);
  openTable();
  seatOpponent(true, "u2", /*flag=*/true);
  step();
  host().take();
  ASSERT_TRUE(pressButton(*table_, "START"));
  EXPECT_THAT(host().take(), ElementsAre("userStart()"));
  EXPECT_FALSE(table_->childNamed(TableScene::kStartButton));
  EXPECT_EQ(table_->getMyStartMark()->opacity(), 255);
  // The press only asks the host: the button goes and the mark shows at once, but getIStarted()
  // turns true when onUserStart() arrives.
  EXPECT_FALSE(table_->getIStarted());
  TableEvents::onUserStart(true, false, true);
  EXPECT_TRUE(table_->getIStarted());
  EXPECT_FALSE(table_->getIsGameStarted());

  model->setCoin(0);
  openTable();
  seatOpponent(true, "u2", /*flag=*/true);
  step();
  host().take();
  ASSERT_TRUE(pressButton(*table_, "START"));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("chess_notenough_coin"))"));
  const auto* dialog = findFirst<ConfirmPopUp>(*table_);
  ASSERT_TRUE(dialog);
  EXPECT_THAT(textsIn(*dialog), Contains("More Coin"));
  EXPECT_TRUE(table_->childNamed(TableScene::kStartButton));
}

TEST_F(TableStart, TheSplashChargesTheCoinUnlessTheGameEndedDuringIt) {
  UserModel* model = UserModel::getInstance();
  model->setCoin(1);
  openTable();
  seatOpponent();
  startGame();
  EXPECT_TRUE(table_->getIsGameStarted());
  EXPECT_TRUE(table_->getStartPending());
  // After 85 steps the coin is still there and 10 more take it, so the charge falls within steps
  // 86 to 95 after startGame().
  step(85);
  EXPECT_EQ(model->getCoin(), 1);
  host().take();
  step(10);
  EXPECT_FALSE(table_->getStartPending());
  EXPECT_EQ(model->getCoin(), 0);
  EXPECT_THAT(host().take(), Contains("prepareVideoAd()"));
  const auto* charge =
      table_->getUiLayer()->childNamed<engine::Label>(TableScene::kRewardCoinLabel);
  ASSERT_TRUE(charge);
  EXPECT_EQ(charge->text(), "-1");

  model->setCoin(3);
  openTable();
  seatOpponent();
  startGame();
  step(30);
  // Ends the game 30 steps in, before the charge is due; the rest of the splash must then leave
  // all 3 coins.
  table_->getBoard()->surrender();
  passSplash();
  EXPECT_EQ(model->getCoin(), 3);
}

TEST_F(TableStart, AGameStartsOnItsOwnBoardOnlyWhileNothingWasPlayed) {
  openTable();
  seatOpponent();
  const OnlineBoard* first = table_->getBoard();
  startGame();
  EXPECT_EQ(table_->getBoard(), first);
  passSplash();

  table_->getBoard()->surrender();
  step(40);
  // A reset, even a repeated one, keeps the decided board; the swap waits for the next
  // startGame().
  table_->resetGame(false);
  table_->resetGame(false);
  EXPECT_EQ(table_->getBoard(), first);
  EXPECT_TRUE(first->isResultGiven());
  startGame();
  // A decided game was played on the first board: the next one gets a board of its own.
  EXPECT_FALSE(table_->getBoard()->isResultGiven());
  // The old picture left the scene with its board.
  EXPECT_EQ(boardPictures(), 1);
}

TEST_F(TableStart, TheFirstMoverMayMoveAtOnceAndGetsTheMoveOrderNotice) {
  UserModel::getInstance()->setLanguage(LANGUAGE_ENGLISH);
  openTable();
  seatOpponent(/*movesFirst=*/true);
  startGame(/*movesFirst=*/true);
  // The thinking side is set as the game starts, while the splash still runs; the notice is looked
  // for after it.
  EXPECT_TRUE(table_->getIsLeftThinking());
  EXPECT_EQ(table_->getMyTotalLabel()->text(), "8:0");
  passSplash();
  EXPECT_THAT(textsIn(*table_->getBoard()->getSprite()), Contains("You move first"));

  openTable();
  seatOpponent(/*movesFirst=*/false);
  startGame(/*movesFirst=*/false);
  EXPECT_FALSE(table_->getIsLeftThinking());
  passSplash();
  EXPECT_THAT(textsIn(*table_->getBoard()->getSprite()), Contains("You move second"));
}

TEST_F(TableStart, ResetGivesTheClocksOfTheModeAndKeepsTheTotalLabels) {
  UserModel::getInstance()->setTimeMode(TIME_20_MIN);
  openTable();
  seatOpponent();
  startGame();
  passSplash();
  step(60);
  table_->getBoard()->surrender();
  step(40);
  // Read before the reset, which puts the total times back to 1200 but must leave this text alone.
  const std::string totalShown = table_->getMyTotalLabel()->text();
  table_->resetGame(false);
  EXPECT_EQ(table_->getLeftTime(), 120);
  EXPECT_EQ(table_->getRightTime(), 120);
  EXPECT_EQ(table_->getMyTotalTime(), 1200);
  EXPECT_EQ(table_->getOtherTotalTime(), 1200);
  EXPECT_EQ(table_->getMyMoveLabel()->text(), "2:0");
  EXPECT_EQ(table_->getOtherMoveLabel()->text(), "2:0");
  EXPECT_EQ(table_->getMyTotalLabel()->text(), totalShown);
}

TEST_F(TableStart, RejoiningStartsTheClockOfTheSideToMove) {
  // With an even ply count the first mover is to move, so the user is to move when (plies % 2 ==
  // 0) == movesFirst: 3 plies and the user second give false == false, the user's turn.
  const struct {
    int plies;
    bool movesFirst, usersTurn;
  } cases[] = {{0, true, true}, {3, false, true}, {2, false, false}, {1, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.plies << " plies, moves first " << c.movesFirst);
    openTable();
    // Set before the sync, because a ply count alone does not tell which side is the user's.
    table_->setIsMoveFirst(c.movesFirst);
    TableEvents::syncLastMoveIdx(c.plies);
    EXPECT_EQ(table_->getIsLeftThinking(), c.usersTurn);
    EXPECT_TRUE(table_->getIsGameStarted());
    EXPECT_FALSE(table_->getStartPending());
    EXPECT_FALSE(table_->getNextTableButton()->isVisible());
  }
}

}  // namespace
