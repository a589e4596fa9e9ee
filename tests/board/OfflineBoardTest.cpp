/*
 * Plays an offline Board by tapping: a piece is touched, then the suggestion button on its target,
 * and sixty frames let it land. The fixture's setUp replaces the board each time, while the
 * delegate and the audio log keep running, so tests drain them with take() and sounds() to see
 * only what the next step caused. Computer moves come in as a packed number through
 * onMoveGeneratedByAI. The tests cover turn order, mates, undo and the digit text used for saved
 * games.
 */
#include "board/Board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/Piece.h"
#include "engine/Engine.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingWatchDelegate.h"
#include "tools/perft/Fen.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Square {
  int col;
  int row;
};

// Only the first two characters are read, so a whole move such as h2e2 can be passed for its
// starting square, which here is column 7, row 2.
Square square(const std::string& name) { return {name[0] - 'a', name[1] - '0'}; }

// An offline board on stage; squares as in game records, files a-i and ranks 0-9 from the bottom.
class OfflineBoard : public EngineTest {
 protected:
  static constexpr char kStart[] = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

  // With a position other than the start, the side that moves next is named.
  void setUp(GAME_MODE mode, const std::string& fen = kStart, bool isTopToMove = false) {
    if (board_) board_->getSprite()->detach();
    board_ = Board::createWithSkin(1);
    ASSERT_NE(board_, nullptr);
    board_->setGameMode(mode);
    board_->setDelegate(&delegate_);
    board_->addAllPlayerHands();
    onStage(board_->getSprite());
    if (fen != kStart) {
      // An empty result from setUpFromFen means that the position was accepted. checkCanMove then
      // lists the moves of the side named, since a list made for the starting position no longer
      // fits.
      ASSERT_EQ(setUpFromFen(*board_, fen), "");
      board_->checkCanMove(isTopToMove ? board_->topHand() : board_->bottomHand());
    }
    sounds();
  }

  Piece* pieceOn(const std::string& name) const {
    return board_->RuleBoard::getPieceAdGrid(square(name).col, square(name).row);
  }
  std::vector<engine::Button*> suggestions() const {
    std::vector<engine::Button*> buttons;
    for (const auto& child : board_->getSprite()->children()) {
      if (child->name() == Board::kSuggestSprite)
        buttons.push_back(static_cast<engine::Button*>(child.get()));
    }
    return buttons;
  }
  engine::Button* suggestionOn(const std::string& name) const {
    const Square at = square(name);
    const engine::Point place =
        board_->bottomHand().getBoardPosition(at.col, at.row, board_->getBoardHeight());
    for (engine::Button* button : suggestions()) {
      // A suggestion over a piece is raised by the piece offset, 7 on theme 1, so y may lie
      // anywhere from the square's own height to that much above it, while x has to match exactly.
      if (button->position().x == place.x && button->position().y >= place.y &&
          button->position().y <= place.y + board_->getPieceOffset())
        return button;
    }
    return nullptr;
  }
  // Taps the piece and then its suggestion on the target, as in "h2e2", and lets it land.
  void tapMove(const std::string& move) {
    Piece* piece = pieceOn(move);
    ASSERT_NE(piece, nullptr) << "no piece for " << move;
    tap(*piece->getButton());
    engine::Button* suggestion = suggestionOn(move.substr(2));
    ASSERT_NE(suggestion, nullptr) << "no suggestion for " << move;
    tap(*suggestion);
    settle();
  }
  void settle() { step(60); }
  std::vector<std::string> sounds() {
    std::vector<std::string> files;
    const auto& calls = engine::audio().calls();
    for (; soundsSeen_ < calls.size(); ++soundsSeen_) {
      if (calls[soundsSeen_].command == engine::AudioPlayer::Command::Play)
        files.push_back(calls[soundsSeen_].file);
    }
    return files;
  }
  // The flag is constant, so the text ends in w whichever side is to move.
  std::string fen() const { return toFen(*board_, true); }

  RecordingWatchDelegate delegate_;
  std::unique_ptr<Board> board_;

 private:
  std::size_t soundsSeen_ = 0;
};

TEST_F(OfflineBoard, TwoPlayersTakeTurnsRedFirst) {
  setUp(MODE_TWO_PLAYERS);
  tap(*pieceOn("b9")->getButton());
  EXPECT_THAT(suggestions(), IsEmpty()) << "green may not begin";
  tapMove("h2e2");
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 2), CANNON);
  EXPECT_THAT(delegate_.take(), ElementsAre("moved(true)", "undo(true)"));
  EXPECT_THAT(sounds(), ElementsAre("Button_2.mp3"));

  tap(*pieceOn("e2")->getButton());
  EXPECT_THAT(suggestions(), IsEmpty()) << "red moved last";
  EXPECT_FALSE(board_->getSelectionMark()->isVisible());
  tapMove("e6e5");
  EXPECT_THAT(delegate_.take(), ElementsAre("moved(false)", "undo(true)"));
  tapMove("e2e5");
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 5), CANNON);
  EXPECT_THAT(sounds(), ElementsAre("Button_2.mp3", "BambooStickClash01.mp3"));
  // Four digits a move, column then row, with rows counted from the top: h2e2 is 7747 because rank
  // 2 is row 9 - 2 = 7, then e6e5 is 4344 and e2e5 is 4744.
  EXPECT_EQ(board_->saveGame(), "774743444744");
}

TEST_F(OfflineBoard, ComputerMovesFirstAndTheUndoIsOffWhileItIsToMove) {
  setUp(MODE_COMPUTER);
  EXPECT_EQ(board_->getComputerHand(), &board_->topHand());
  EXPECT_TRUE(board_->topHand().getIsAIHand());
  EXPECT_FALSE(pieceOn("b9")->getButton()->isTouchable());
  for (const auto& [piece, targets] : board_->getAvailableMoves())
    EXPECT_EQ(piece->getColor(), GREEN) << "the computer's moves are listed first";
  tap(*pieceOn("h2")->getButton());
  EXPECT_THAT(suggestions(), IsEmpty());

  // The low byte holds the start and the high byte the target, each as (row from the top + 3) * 16
  // + column + 3. 22356 is 0x5754: 0x54 is row 2, column 1, which is b7, and 0x57 is row 2, column
  // 4, which is e7.
  board_->onMoveGeneratedByAI(22356);
  EXPECT_TRUE(board_->getLastMoveFromMark()->isVisible());
  EXPECT_FALSE(board_->getLastMoveToMark()->isVisible());
  settle();
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 7), CANNON + 7) << "b7 to e7";
  EXPECT_EQ(board_->getPieceTypeAtGrid(1, 7), EMPTY_SQUARE);
  EXPECT_THAT(delegate_.take(), ElementsAre("moved(false)", "undo(true)"));
  EXPECT_EQ(board_->getLastMoveFromMark()->tag(), Board::moveMarkTag(1, 7));

  tapMove("h0g2");
  // The user's landing first allows the undo and then, with the computer to move, turns it off
  // again.
  EXPECT_THAT(delegate_.take(), ElementsAre("moved(true)", "undo(true)", "undo(false)"));
}

TEST_F(OfflineBoard, ComputerCodeThatNamesNoMoveOfItsSideNowIsDropped) {
  // The low bytes name the starts: 0x56 is the empty d7; 10 * 16 + 4 is row 7 from the top, column
  // 1, the user's own cannon on b2; 0x54 is the cannon on b7, sent to b1 beyond the piece on b2;
  // and 0x01 gives a negative row and column.
  const struct {
    const char* label;
    int code;
  } cases[] = {{"an empty square", 0x5756},
               {"the user's piece", (9 * 16 + 4) << 8 | (10 * 16 + 4)},
               {"not a legal target", 0xB454},
               {"off the board", 0x5701}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp(MODE_COMPUTER);
    const std::string before = fen();
    board_->onMoveGeneratedByAI(c.code);
    settle();
    EXPECT_EQ(fen(), before);
    EXPECT_THAT(delegate_.take(), IsEmpty());
  }
  setUp(MODE_TWO_PLAYERS);
  board_->onMoveGeneratedByAI(22356);
  settle();
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 7), EMPTY_SQUARE) << "no computer plays two players";
}

TEST_F(OfflineBoard, MoveThatLeavesTheOtherSideNoMoveEndsTheGameAtOnce) {
  // Red mates with i0i9; green with the same move the other way round.
  constexpr char kRedMates[] = "4k4/R8/9/9/9/9/9/9/9/3K4R w";
  constexpr char kGreenMates[] = "3k4r/9/9/9/9/9/9/9/r8/4K4 w";
  const struct {
    const char* label;
    GAME_MODE mode;
    const char* fen;
    bool isTopToMove;
    int computerCode;  // 0: the move is tapped.
    const char* shown;
    const char* sound;
  } cases[] = {
      {"red, two players", MODE_TWO_PLAYERS, kRedMates, false, 0, "win(Red Win!, Red_Win, 1)",
       "event7.mp3"},
      {"green, two players", MODE_TWO_PLAYERS, kGreenMates, true, 0,
       "win(Green Win!, Green_Win, 1)", "event7.mp3"},
      {"the user", MODE_COMPUTER, kRedMates, false, 0, "win(You Win!, You_Win, 1)", "event7.mp3"},
      {"the computer", MODE_COMPUTER, kGreenMates, true, (12 * 16 + 11) << 8 | (3 * 16 + 11),
       "win(Computer Win!, Computer_Win, 1)", "event3.mp3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp(c.mode, c.fen, c.isTopToMove);
    if (c.computerCode != 0) {
      // The code's low byte, 3 * 16 + 11, is row 0 from the top and column 8, and its high byte is
      // row 9 in the same column, so this is the same i9i0 that the other green case taps.
      board_->onMoveGeneratedByAI(c.computerCode);
      settle();
    } else {
      tapMove(c.isTopToMove ? "i9i0" : "i0i9");
    }
    // The result stands alone: the deciding landing makes no moved or undo report, plays no move
    // sound and leaves no entry in the move list.
    EXPECT_THAT(delegate_.take(), ElementsAre(c.shown));
    EXPECT_THAT(sounds(), ElementsAre(c.sound));
    EXPECT_FALSE(board_->getLastMoveToMark()->isVisible());
    EXPECT_THAT(board_->getMoveList(), IsEmpty());
  }
}

TEST_F(OfflineBoard, UndoTakesBackOneMoveOfEachSideByReplayingTheRestQuietly) {
  setUp(MODE_TWO_PLAYERS);
  tapMove("h2e2");
  tapMove("h9g7");
  tapMove("e2e6");
  delegate_.take();
  sounds();
  // Three moves less two leave h2e2. Replaying from the start also brings back the soldier that
  // e2e6 took, and the green horse returns to h9.
  board_->undoMove();
  EXPECT_EQ(fen(), "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR w");
  ASSERT_EQ(board_->getMoveList().size(), 1u);
  EXPECT_EQ(board_->getLastMoveToMark()->tag(), Board::moveMarkTag(4, 2));
  EXPECT_TRUE(board_->getLastMoveFromMark()->isVisible());
  EXPECT_THAT(sounds(), IsEmpty());
  EXPECT_THAT(delegate_.take(), IsEmpty());
  tap(*pieceOn("h9")->getButton());
  EXPECT_THAT(suggestions(), testing::Not(IsEmpty())) << "green is to move again";

  const struct {
    const char* label;
    std::vector<std::string> moves;
  } backToTheStart[] = {{"one move", {"h2e2"}}, {"two moves", {"h2e2", "h9g7"}}};
  for (const auto& c : backToTheStart) {
    SCOPED_TRACE(c.label);
    setUp(MODE_TWO_PLAYERS);
    for (const std::string& move : c.moves) tapMove(move);
    delegate_.take();
    board_->undoMove();
    EXPECT_EQ(fen(), std::string(kStart));
    EXPECT_THAT(board_->getMoveList(), IsEmpty());
    EXPECT_THAT(delegate_.take(), ElementsAre("undo(false)"));
    EXPECT_EQ(board_->getAvailableMoves().begin()->first->getColor(), RED);
    EXPECT_FALSE(board_->getLastMoveToMark()->isVisible());
  }
}

TEST_F(OfflineBoard, SuggestionOnAPieceShowsTheAttackPictureRaisedOnThemeOne) {
  setUp(MODE_TWO_PLAYERS);
  tap(*pieceOn("h2")->getButton());
  engine::Button* capture = suggestionOn("h9");
  engine::Button* quiet = suggestionOn("h3");
  ASSERT_NE(capture, nullptr);
  ASSERT_NE(quiet, nullptr);
  ASSERT_TRUE(capture->shownPicture() && quiet->shownPicture());
  EXPECT_EQ(capture->shownPicture()->texture->name, "attack_btn_25.png");
  EXPECT_EQ(quiet->shownPicture()->texture->name, "empty_do_1.png");
  const float squareY = board_->bottomHand().getBoardPosition(7, 9, board_->getBoardHeight()).y;
  EXPECT_FLOAT_EQ(capture->position().y, squareY + 7);
  EXPECT_TRUE(board_->getSelectionMark()->isVisible());
}

TEST_F(OfflineBoard, HistoryTextCountsRowsFromTheTop) {
  setUp(MODE_TWO_PLAYERS);
  tapMove("b2e2");
  EXPECT_EQ(board_->saveGame(), "1747");
  EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("move: 1, 7, 4, 7")));

  setUp(MODE_TWO_PLAYERS);
  board_->parseMoveList("1747");
  ASSERT_EQ(board_->getMoveList().size(), 1u);
  const auto& [from, to] = board_->getMoveList()[0];
  // Move entries hold rows from the top as the text does, so b2 is row 7, column 1, while
  // getPieceTypeAtGrid counts rows from the bottom.
  EXPECT_EQ(std::vector({from.row, from.col, to.row, to.col}), std::vector({7, 1, 7, 4}));
  board_->loadMoveList(board_->getMoveList());
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 2), CANNON);
  EXPECT_EQ(board_->getPieceTypeAtGrid(1, 2), EMPTY_SQUARE);

  // Reading stops at the first group that is not a whole move on the board: a fifth digit alone, a
  // letter, or column 9, which is past the last column, 8. The moves before it are kept.
  const struct {
    const char* text;
    std::size_t moves;
  } cases[] = {{"17474", 1}, {"1747x747", 1}, {"17479747", 1}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    setUp(MODE_TWO_PLAYERS);
    board_->parseMoveList(c.text);
    EXPECT_EQ(board_->getMoveList().size(), c.moves);
  }
}

}  // namespace
