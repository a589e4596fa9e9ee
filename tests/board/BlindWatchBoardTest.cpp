/*
 * Drives a board that shows games played elsewhere, in two ways: live moves come in one by one
 * through onOtherMoves, and a replay is parsed from a string of digits and run by watchGame. A
 * test calls setUp, feeds in layouts and moves, lets frames run until the pieces have landed and
 * flipped, then reads the squares and what the delegate and the host recorded. Calling take()
 * empties a record, so each expectation covers what came since the last take. A layout must be in
 * place before the move that opens a piece, because opening reveals the identity held then.
 */
#include "board/BlindWatchBoard.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameHistoryRecord.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "tests/support/BoardMoves.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingWatchDelegate.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A face-down watch board on a screen pushed over another, as the spectator and replay screens are.
// Squares are named as shown: files a-i, ranks 0-9.
class FaceDownWatch : public EngineTest {
 protected:
  // Some tests call this several times. The bottom scene is shown only once, while each call
  // pushes a new screen and replaces the board.
  void setUp(bool redAtBottom = true, PIECE_COLOR myColor = RED) {
    if (!engine::scenes().running()) show(engine::Scene::create());
    screen_ = engine::Scene::create();
    engine::scenes().push(screen_.get());
    step();
    board_ = BlindWatchBoard::createWithSkin(1);
    // A failed ASSERT leaves only setUp, not the test that called it.
    ASSERT_NE(board_, nullptr);
    board_->setMyColor(myColor);
    board_->addAllPlayerHands(redAtBottom);
    screen_->attach(board_->getSprite());
    board_->setDelegate(&delegate_);
  }
  ~FaceDownWatch() override { board_.reset(); }

  static int col(const std::string& name) { return name[0] - 'a'; }
  static int row(const std::string& name) { return name[1] - '0'; }
  BlindPiece* pieceOn(const std::string& name) const {
    return board_->getPieceAdGrid(col(name), row(name));
  }
  // A live move named as shown, sent as the host sends it: green's rows turned.
  void send(const std::string& move, int index, bool download = false) {
    // Red moves on odd indexes and green on even ones, so the index alone tells whether the rows
    // are turned.
    const WireMove sent = wireMove(move, /*isTurned=*/index % 2 == 0);
    board_->onOtherMoves(sent.fromCol, sent.fromRow, sent.toCol, sent.toRow, index, download);
  }
  static std::string pictureOf(const BlindPiece& piece) {
    const auto& shown = piece.getButton()->shownPicture();
    return shown && shown->texture ? shown->texture->name : "";
  }
  // 90 frames are a second and a half, enough for the landing and for the half-second flip that
  // follows it.
  void settle() { step(90); }

  RecordingWatchDelegate delegate_;
  engine::Retained<engine::Scene> screen_;
  std::unique_ptr<BlindWatchBoard> board_;
};

TEST_F(FaceDownWatch, RedHoldsAPlaceholderLayoutAndGreenItsStartTypesUntilTheLayoutsCome) {
  setUp();
  EXPECT_TRUE(BlindHand::isValidOpenValues(board_->getOpenValues()));
  EXPECT_EQ(pieceOn("b9")->getOpenedType(), HORSE);
  EXPECT_EQ(pieceOn("b7")->getOpenedType(), CANNON);
  EXPECT_EQ(pieceOn("a6")->getOpenedType(), SOLDIER);
  EXPECT_FALSE(pieceOn("b9")->getIsOpened());
  EXPECT_TRUE(pieceOn("e9")->getIsOpened()) << "the generals stand open";
}

TEST_F(FaceDownWatch, LayoutGoesToItsRowsInTheColumnOrderOfThePlayersColour) {
  constexpr char kLayout[] = "602065641125646";
  const struct {
    PIECE_COLOR myColor;
    // Digit 0 goes to the back corner and digit 10 to the first soldier. Columns count from the
    // a-file for a red player and from the i-file for a green one.
    const char *backCorner, *soldier;
  } cases[] = {{RED, "a0", "a3"}, {GREEN, "i0", "i3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.myColor == RED ? "red" : "green");
    setUp(c.myColor == RED, c.myColor);
    board_->updateMyOpenValues(kLayout);
    EXPECT_EQ(pieceOn(c.backCorner)->getOpenedType(), 6);
    EXPECT_EQ(pieceOn(c.soldier)->getOpenedType(), 2);
    EXPECT_EQ(board_->getOpenValues(), kLayout) << "kept by the red side";
    board_->updateGreenOpenValues(kLayout);
    EXPECT_EQ(pieceOn(c.myColor == RED ? "a9" : "i9")->getOpenedType(), 6);
    EXPECT_EQ(board_->greenHand().getOpenValues(), kLayout);
  }
  setUp();
  const PIECE_TYPE before = pieceOn("a0")->getOpenedType();
  board_->updateMyOpenValues("60206564112564");
  EXPECT_EQ(pieceOn("a0")->getOpenedType(), before) << "not a layout the pool can give";
}

TEST_F(FaceDownWatch, ReplayOfAGreenPlayersGameMirrorsTheColumns) {
  setUp(false, GREEN);
  // Four digits make a move: column 0, row 3 to column 0, row 4. For a green player column 0 is
  // shown as 8 - 0 = 8, so the piece goes from i3 to i4.
  board_->parseMoveList("0304");
  board_->setHistoryResult(RESULT_WIN);
  host().take();
  board_->watchGame();
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("watch_history_blindgame"))"));
  ASSERT_TRUE(runUntil("the end", [&] { return !board_->getIsWatching(); }));
  EXPECT_EQ(pieceOn("i3"), nullptr);
  ASSERT_NE(pieceOn("i4"), nullptr);
  EXPECT_EQ(pieceOn("i4")->getColor(), GREEN);
  EXPECT_THAT(delegate_.take(), ElementsAre("moved(false)", "win(You Win!, , 1)"));
}

TEST_F(FaceDownWatch, LiveMoverFlipsAfterItsLandingButADownloadedOneShowsItsFaceAtOnce) {
  setUp();
  board_->setDownloadIdx(1);
  board_->updateMyOpenValues("602065641125646");
  send("a3a4", 1, true);
  // No frame has run since the send, so the downloaded move was placed and opened within the call.
  EXPECT_TRUE(pieceOn("a4")->getIsOpened());
  EXPECT_EQ(pictureOf(*pieceOn("a4")), "ma_do_1.png") << "the layout makes it a horse";

  send("a6a5", 2);
  // The piece stays on a6 in the grid until it lands, so it can still be found there and compared
  // by address afterwards.
  BlindPiece& soldier = *pieceOn("a6");
  EXPECT_EQ(pictureOf(soldier), "blind_xanh_1.png");
  ASSERT_TRUE(runUntil("the landing", [&] { return pieceOn("a5") == &soldier; }));
  EXPECT_TRUE(soldier.getIsOpened());
  EXPECT_EQ(pictureOf(soldier), "blind_xanh_1.png") << "folding";
  step(20);
  EXPECT_EQ(pictureOf(soldier), "tot_xanh_1.png");
  EXPECT_EQ(board_->getPieceTypeAtGrid(0, 5), SOLDIER + 7);
}

TEST_F(FaceDownWatch, CaptureReportsTheHiddenIdentityAndWhetherThePieceWasOpen) {
  setUp();
  board_->setIsSound(true);
  board_->updateGreenOpenValues("602065641125646");
  send("b2b9", 1);  // Onto a face-down horse that the layout makes a chariot.
  settle();
  // The first value is the identity, 0 for a chariot from digit 1 of the layout, and not the horse
  // it stood as. The last is false because it was still face down.
  EXPECT_THAT(delegate_.take(), ElementsAre("caught(0, 0, false)", "moved(true)"));
  // Red got no layout here and holds a drawn one, so the type is read from the board instead of
  // being written out.
  const int cannonBecame = pieceOn("b9")->getType();
  send("a9b9", 2);  // Onto the red piece, turned over when it landed.
  settle();
  EXPECT_THAT(delegate_.take(),
              ElementsAre("caught(" + std::to_string(cannonBecame) + ", 1, true)", "moved(false)"));
}

TEST_F(FaceDownWatch, DownloadedMovesArrivingOutOfOrderAreAppliedInIndexOrder) {
  setUp();
  board_->setDownloadIdx(2);
  // This move has to wait for move 1. Once that arrives, both are placed, red's first, without any
  // frame running.
  send("b7b4", 2, true);
  send("h2h5", 1, true);
  EXPECT_THAT(delegate_.take(), ElementsAre("placed(true)", "placed(false)"));
  ASSERT_NE(pieceOn("h5"), nullptr);
  ASSERT_NE(pieceOn("b4"), nullptr) << "move 2 was not dropped";
  EXPECT_EQ(board_->getMoveIdx(), 2);
}

TEST_F(FaceDownWatch, CapturedGeneralEndsWatchingAndTheLandingStillRuns) {
  const struct {
    const char* label;
    bool isReplay;
  } cases[] = {{"live", false}, {"replay", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp();
    host().take();
    if (c.isReplay) {
      // This is a0 to e9, the same move as in the live case. A chariot cannot go that way, so the
      // board plays the move as given, without applying the rules of movement.
      board_->parseMoveList("0049");
      board_->watchGame();
      host().take();
    } else {
      send("a0e9", 1);
    }
    settle();
    EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("king_caught_blindwatch"))"))
        << "the screen leaves and stops watching, not the board";
    // The replay then goes on to its result here, where no screen leaves.
    const auto reports = delegate_.take();
    ASSERT_GE(reports.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(reports.begin(), reports.begin() + 3),
                ElementsAre("watchEnded", "caught(3, 0, true)", "moved(true)"));
    EXPECT_EQ(engine::scenes().running(), screen_.get()) << "the board leaves no screen itself";
    board_.reset();
    // Time runs on with the board gone and its screen still there, so an action left behind would
    // get its chance to run.
    step(120);
  }
}

TEST_F(FaceDownWatch, AtTheEndTheNeverMovedPiecesTurnOverDimmed) {
  setUp();
  send("a3a4", 1);
  settle();
  // The soldier on a4 was opened by its own move and stays bright. Only pieces that this call
  // turns over are dimmed.
  board_->showAllPieces();
  EXPECT_EQ(pieceOn("a4")->getButton()->opacity(), 255);
  EXPECT_TRUE(pieceOn("b9")->getIsOpened());
  EXPECT_EQ(pieceOn("b9")->getButton()->opacity(), BlindWatchBoard::kUnmovedOpacity);
  EXPECT_EQ(pieceOn("e9")->getButton()->opacity(), 255) << "the general stood open";
}

TEST_F(FaceDownWatch, HalfTurnKeepsThePiecesUprightAndTwoLeaveTheViewAsItWas) {
  setUp();
  const auto turned = [](const engine::Node& node) {
    // Two half turns may add up to 360 instead of 0, so the angle is taken modulo a full turn.
    return std::fmod(node.rotation(), 360.0f) != 0;
  };
  board_->swapBoard();
  step();
  EXPECT_FLOAT_EQ(std::fmod(board_->getSprite()->rotation(), 360.0f), 180);
  // The piece's own 180 adds to the 180 of the board it sits on, which leaves it upright.
  EXPECT_FLOAT_EQ(std::fmod(pieceOn("a0")->getButton()->rotation(), 360.0f), 180);
  board_->swapBoard();
  step();
  EXPECT_FALSE(turned(*board_->getSprite()));
  EXPECT_FALSE(turned(*pieceOn("a0")->getButton()));
  EXPECT_FALSE(turned(*board_->getLastMoveToMark()));
}

TEST_F(FaceDownWatch, ThemeChangeKeepsFaceDownPiecesFaceDownAndTheMarksOnTheirSquares) {
  setUp();
  send("a3a4", 1);
  settle();
  board_->updateSkin(3);
  EXPECT_EQ(pictureOf(*pieceOn("b9")), "blind_xanh_3.png");
  // Worked out after the theme change, so the mark and the piece are both compared with the square
  // as it lies now.
  const engine::Point a4 = board_->redHand().getBoardPosition(0, 4, board_->getBoardHeight());
  EXPECT_EQ(board_->getLastMoveToMark()->position(), a4);
  EXPECT_EQ(pieceOn("a4")->getButton()->position(), a4);
}

TEST_F(FaceDownWatch, MoveFromAnEmptySquareIsLoggedDroppedAndReported) {
  setUp();
  host().take();
  // No piece starts on e4. The move is still reported to the delegate, so a listener waiting for
  // it can go on.
  send("e4e5", 1);
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("null_piece_blindwatch"))"));
  EXPECT_THAT(delegate_.take(), ElementsAre("moved(true)"));
}

// Both players' records of one face-down game, as their live boards stored them: the same game
// replayed from either side shows the same pieces, half a turn apart, with the same identities.
TEST_F(FaceDownWatch, BothPlayersRecordsOfAGameReplayToOnePositionHalfATurnApart) {
  constexpr char kRedLayout[] = "602065641125646";
  constexpr char kGreenLayout[] = "625445201106666";
  const struct {
    PIECE_COLOR color;
    // The records share columns, but rows are turned: red's 0304 is 0605 for green, as 9 - 3 = 6
    // and 9 - 4 = 5. The replay then mirrors the columns for green, so that move is shown from i6
    // to i5, half a turn from a3 to a4.
    const char* moves;
  } records[] = {{RED, "030406058384"}, {GREEN, "060503048685"}};
  std::vector<std::string> shown;
  for (const auto& record : records) {
    SCOPED_TRACE(record.color == RED ? "red's record" : "green's record");
    setUp(record.color == RED, record.color);
    board_->parseMoveList(record.moves);
    board_->setHistoryResult(RESULT_DRAW);
    const bool isRed = record.color == RED;
    board_->updateMyOpenValues(isRed ? kRedLayout : kGreenLayout);
    board_->updateGreenOpenValues(isRed ? kGreenLayout : kRedLayout);
    board_->watchGame();
    ASSERT_TRUE(runUntil(
        "the end", [&] { return !board_->getIsWatching(); }, 1000));
    std::string cells;
    for (int at = 0; at < kBoardRows * kBoardColumns; ++at) {
      // Red's view square by square; green's from the opposite corner.
      const int square = isRed ? at : kBoardRows * kBoardColumns - 1 - at;
      const BlindPiece* piece =
          board_->getPieceAdGrid(square % kBoardColumns, square / kBoardColumns);
      // The unique type differs by colour, as green's soldier is 6 + 7 = 13, so a match means the
      // same side's piece in the same open state.
      cells += piece ? std::to_string(piece->getUniqueType()) + (piece->getIsOpened() ? "+ " : "- ")
                     : ". ";
    }
    shown.push_back(cells);
    engine::scenes().pop();
    step();
  }
  EXPECT_EQ(shown[0], shown[1]);
  setUp();
  // Digit 10 is 2, a horse, and belongs to a3. The layout comes before the moves here and after
  // them above, but in both cases before watchGame.
  board_->updateMyOpenValues(kRedLayout);
  board_->parseMoveList("0304");
  board_->watchGame();
  ASSERT_TRUE(runUntil("the end", [&] { return !board_->getIsWatching(); }));
  EXPECT_EQ(pieceOn("a4")->getType(), HORSE) << "the live boards showed a horse";
}

}  // namespace
