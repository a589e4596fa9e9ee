/*
 * Arms a premove, a move chosen outside the local turn, and checks when the board plays or drops
 * it. Touches on a piece and then a square set two marks; a complete premove is tried when
 * unlockBoard starts the local turn or when the opponent's piece lands, and its marks are gone
 * afterwards whether or not it was legal. The tests read the marks through premove() and the moves
 * sent through host().
 */
#include "board/OnlineBoard.h"

#include "tests/support/BoardTest.h"

namespace {

class Premoves : public BoardTest {
 protected:
  // Touches in order: "p:c3" a local piece, "s:c5" a square.
  void touch(const std::vector<std::string>& touches) {
    for (const std::string& what : touches) {
      if (what[0] == 'p') {
        tap(*pieceOn(what.substr(2)).getButton());
      } else {
        tapSquare(what.substr(2));
      }
    }
  }
  void tapSquare(const std::string& name) { EXPECT_TRUE(tapSquareOn(*board_, name)); }
  // "none", "from c3" or "from c3 to c5".
  std::string premove() const {
    const auto named = [](const engine::Sprite& mark) {
      const int tag = mark.tag();
      // The last digit of the tag is the row and the digit before it the column counted from 0, so
      // a tag ending in 23 is c3.
      return std::string(1, static_cast<char>('a' + tag / 10 % 10)) + std::to_string(tag % 10);
    };
    const engine::Sprite& from = *board_->getPremoveFromMark();
    const engine::Sprite& to = *board_->getPremoveToMark();
    if (!from.isVisible()) return to.isVisible() ? "target alone" : "none";
    return "from " + named(from) + (to.isVisible() ? " to " + named(to) : "");
  }
  // The local side has moved h2e2, so it is the opponent's turn.
  void opponentsTurn() {
    setUp(kStart);
    board_->unlockBoard();
    tapMove("h2e2");
    land();
    host().take();
  }
};

TEST_F(Premoves, AreArmedByPiecesAndSquaresOutsideTheLocalTurn) {
  // A piece touched while only a start is set becomes the target, even where the move could not be
  // legal, as from c3 to g3; once both are set, the next piece starts a new premove and the next
  // square clears it.
  const struct {
    const char* label;
    std::vector<std::string> touches;
    const char* premove;
  } cases[] = {
      {"a piece", {"p:c3"}, "from c3"},
      {"the same piece again", {"p:c3", "p:c3"}, "none"},
      {"then a square", {"p:c3", "s:c5"}, "from c3 to c5"},
      {"then any square", {"p:c3", "s:c5", "s:e5"}, "none"},
      {"then another piece", {"p:c3", "s:c5", "p:g3"}, "from g3"},
      {"another own piece as the target", {"p:c3", "p:g3"}, "from c3 to g3"},
      {"an opponent's piece as the target", {"p:b2", "s:b9"}, "from b2 to b9"},
      {"a square first", {"s:c5"}, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    opponentsTurn();
    touch(c.touches);
    EXPECT_EQ(premove(), c.premove);
  }
}

TEST_F(Premoves, SquareTouchDuringTheLocalTurnDoesNothing) {
  setUp(kStart);
  touch({"p:c3"});
  board_->unlockBoard();
  // Were this touch taken, c5 would complete the premove begun before the turn.
  touch({"s:c5"});
  EXPECT_EQ(premove(), "from c3");
}

TEST_F(Premoves, LockingTheBoardEndsTheLocalTurnAndKeepsTheMarks) {
  setUp(kStart);
  board_->unlockBoard();
  tap(*pieceOn("b0").getButton());
  ASSERT_NE(suggestionOn("c2"), nullptr);
  board_->lockBoard();
  EXPECT_EQ(suggestionOn("c2"), nullptr);
  EXPECT_THAT(board_->getAvailableMoves(), IsEmpty());
  touch({"p:b0", "s:c2"});
  board_->lockBoard();
  EXPECT_EQ(premove(), "from b0 to c2");
}

TEST_F(Premoves, ArmedBeforeTheGameFiresWhenItStartsWithTheLocalPlayerAndLogsNothing) {
  setUp(kStart);
  host().take();
  touch({"p:h2", "s:e2"});
  board_->unlockBoard();
  EXPECT_THAT(host().take(), ElementsAre("writeNewMove(7, 2, 4, 2, 1)"));
  EXPECT_EQ(premove(), "none");
  land();
  EXPECT_EQ(board_->getPieceTypeAtGrid(4, 2), CANNON);
}

TEST_F(Premoves, FireAtTheOpponentsLandingAndAreLoggedWithTheMoveIndex) {
  opponentsTurn();
  touch({"p:b0", "s:c2"});
  receive("h9g7");
  // h2e2 was move 1 and h9g7 move 2, so the premove is sent as move 3 and the event carries the
  // same index.
  EXPECT_THAT(host().take(), ElementsAre("writeNewMove(1, 0, 2, 2, 3)",
                                         R"(logWatchEvent("pre_move_fire_chess", "3"))"));
  EXPECT_EQ(premove(), "none");
  land();
  EXPECT_EQ(board_->getPieceTypeAtGrid(2, 2), HORSE);
}

TEST_F(Premoves, ThatTheOpponentsMoveMadeIllegalAreDroppedSilently) {
  // Each premove is possible when touched and illegal after the reply: b7b0 takes the horse that
  // was to move, e6e5 empties the cannon's target and leaves two pieces in between, and i0i5 would
  // not answer the check from e1.
  const struct {
    const char* label;
    const char* fen;  // Empty: after h2e2 from the start.
    std::vector<std::string> touches;
    const char* opponent;
  } cases[] = {
      {"its piece is taken", "", {"p:b0", "s:c2"}, "b7b0"},
      {"its cannon lost the screen it jumps", "", {"p:e2", "s:e6"}, "e6e5"},
      {"the local general is in check", "3k5/9/9/9/9/9/9/9/r8/4K3R w", {"p:i0", "s:i5"}, "a1e1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (*c.fen) {
      setUp(c.fen);
      host().take();
    } else {
      opponentsTurn();
    }
    touch(c.touches);
    receive(c.opponent);
    EXPECT_THAT(host().take(), IsEmpty());
    EXPECT_EQ(premove(), "none");
    EXPECT_THAT(textsIn(*board_->getSprite()), IsEmpty());
    EXPECT_FALSE(board_->getAvailableMoves().empty());
  }
}

TEST_F(Premoves, AreDroppedWhenTheOpponentsCaptureDrawsTheGame) {
  opponentsTurn();
  // The capture of the horse on b0 brings this count from 1 to 0, and the draw comes before the
  // premove to c4, which would still be legal.
  board_->setAttackerCount(1);
  touch({"p:c3", "s:c4"});
  receive("b7b0");
  EXPECT_THAT(delegate_.take(), Contains("onPlayerWin(Draw!, Draw!, 1)"));
  EXPECT_THAT(host().take(), Not(Contains(HasSubstr("writeNewMove"))));
  EXPECT_EQ(premove(), "none");
}

TEST_F(Premoves, ThatWouldBeTheTenthCheckIsRefusedAndStillLogged) {
  setUp("3k5/9/9/9/9/p8/9/9/9/4K3R w");
  // With nine checks counted, i0i9 along the open top rank would be the tenth. The event says 1
  // because only a4a3 has counted as a move.
  board_->bottomHand().setAttack(9);
  host().take();
  touch({"p:i0", "s:i9"});
  receive("a4a3");
  EXPECT_THAT(host().take(), ElementsAre(R"(logWatchEvent("pre_move_fire_chess", "1"))"));
  EXPECT_THAT(textsIn(*board_->getSprite()), ElementsAre("Cannot checkmate continuously"));
  EXPECT_EQ(premove(), "none");
}

}  // namespace
