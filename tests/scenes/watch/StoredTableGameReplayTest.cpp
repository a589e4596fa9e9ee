/*
 * Plays five moves through the table's taps and host events, lets the table finish and store the
 * game, then opens the stored row from the history list and compares the two final boards. The
 * table's placement is read before the history scene is shown, since the replay runs on a board of
 * its own. Each move is waited for until its piece lands, so moves do not overlap.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/OnlineBoard.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "popups/GameFinishPopUp.h"
#include "scenes/match/TableEvents.h"
#include "scenes/watch/HistoryScene.h"
#include "scenes/watch/HistoryWatchScene.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/support/BoardMoves.h"
#include "tools/perft/Fen.h"

namespace {

// A game played at the table from the start position, stored as the table stores it, then
// replayed from the history list.
class StoredTableGame : public TableTest {
 protected:
  OnlineBoard& board() const { return *table_->getBoard(); }
  void tapMove(const std::string& move) {
    ASSERT_TRUE(tapMoveOn(board(), move));
    land();
  }
  // The opponent's move, named in the local frame.
  void receive(const std::string& move, int index) {
    const WireMove sent = wireMove(move, /*isTurned=*/true);
    TableEvents::onMoveReceived(sent.fromCol, sent.fromRow, sent.toCol, sent.toRow, index, false);
    land();
  }
  void land() {
    ASSERT_TRUE(runUntil("the landing", [&] { return !board().getPieceFlying(); }));
  }
  // Cuts the FEN at its first space, so only the pieces are compared and not the fields after
  // them.
  static std::string placement(const std::string& fen) { return fen.substr(0, fen.find(' ')); }
};

TEST_F(StoredTableGame, ReplaysToTheTablesFinalPosition) {
  openTable();
  seatOpponent(/*movesFirst=*/true);
  startGame(/*movesFirst=*/true);
  board().unlockBoard();
  passSplash();
  tapMove("h2e2");
  // Indexes count both sides' moves: the taps are 1, 3 and 5, so the received ones carry 2 and 4,
  // and the replay ends at 5.
  receive("h9g7", 2);
  tapMove("e2e6");
  receive("g7e6", 4);
  tapMove("b0c2");
  TableEvents::onUserWin(1);
  step(60);
  const std::string atTheTable = placement(toFen(board(), true));
  ASSERT_EQ(UserDataController::getInstance()->getGameHistory().size(), 1u);

  UserModel::getInstance()->setReviewSpeed(0.25f);
  auto* list = show<HistoryScene>(HistoryScene::createScene());
  ASSERT_NE(list, nullptr);
  tap(*list->tableView()->cellAt(0));
  step();
  auto* replay = findMainLayer<HistoryWatchScene>();
  ASSERT_NE(replay, nullptr);
  ASSERT_TRUE(runUntil(
      "the result", [&] { return replay->childNamed(GameFinishPopUp::kNodeName); }, 1200));
  EXPECT_EQ(placement(toFen(*replay->getBoard(), true)), atTheTable);
  EXPECT_EQ(replay->getMoveIdx(), 5);
}

}  // namespace
