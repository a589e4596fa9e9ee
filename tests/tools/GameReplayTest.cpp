/*
 * Checks GameReplay against a simpler way of playing the same moves, a rule board that plays each
 * one without asking whether a limit forbids it. A master game must be played to its end or stop
 * for one of three known reasons, and in both cases the two positions must agree after the last
 * move played. The final position must also be one that the perft tool's reader takes.
 */
#include "tools/replay/GameReplay.h"

#include <fstream>

#include "tests/support/BoardTest.h"
#include "tools/perft/Fen.h"

namespace {

class GameReplays : public BoardTest {
 protected:
  GameReplays() { show(engine::Scene::create()); }

  // The position after the first moves of the game, played for good on a bare rule board.
  std::string plainReplay(const GameReplay::Moves& moves, std::size_t count) {
    setUp(kStart);
    for (std::size_t ply = 0; ply < count; ++ply) {
      Piece& piece = pieceOn(moves[ply]);
      const Target to = square(moves[ply].substr(2));
      board_->playMove(handOf(piece), piece, to.col, to.row);
    }
    // Red moves first, so it is red's turn after an even count; after 3 moves the text ends in
    // "b".
    return toFen(*board_, count % 2 == 0);
  }
};

TEST_F(GameReplays, EveryMasterGameEndsWhereAPlainReplayDoesOrAtALimitOfTheBoards) {
  std::ifstream records(TEST_DATA "/master-games-1125.pgn");
  const auto games = GameReplay::readGames(records);
  ASSERT_EQ(games.size(), 1125u);
  for (std::size_t game = 0; game < games.size(); ++game) {
    SCOPED_TRACE("game " + std::to_string(game + 1));
    const GameReplay::Outcome outcome = GameReplay::play(games[game]);
    // Plies count from 1 and 0 means none was refused: a refusal at ply 41 leaves 40 moves on the
    // board.
    const std::size_t played =
        outcome.refusedPly == 0 ? games[game].size() : outcome.refusedPly - 1;
    EXPECT_EQ(outcome.fen, plainReplay(games[game], played));
    if (outcome.refusedPly == 0) continue;
    EXPECT_THAT(outcome.reason,
                testing::AnyOf("check limit", "chase limit", "the game has its result"));
    EXPECT_EQ(outcome.line(), "ply " + std::to_string(outcome.refusedPly) + ": " + outcome.reason);
  }
}

TEST_F(GameReplays, FinalPositionIsInTheFenThatThePerftToolReads) {
  // The cannon goes to e2, jumps its own soldier on e3 and takes the one on e6, so its C stands
  // among the four soldiers left in that rank.
  const GameReplay::Outcome outcome = GameReplay::play({"h2e2", "h9g7", "e2e6"});
  EXPECT_EQ(outcome.line(), "rnbakab1r/9/1c4nc1/p1p1C1p1p/9/9/P1P1P1P1P/1C7/9/RNBAKABNR b");
  setUp(kStart);
  EXPECT_EQ(setUpFromFen(*board_, outcome.fen), "");
}

}  // namespace
