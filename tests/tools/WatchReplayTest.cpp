/*
 * Checks that a spectator's board ends where the live boards do, by comparing the lines that
 * WatchReplay and GameReplay give for the same moves.
 */
#include "tools/replay/WatchReplay.h"

#include <fstream>

#include "tests/support/EngineTest.h"

namespace {

class WatchReplays : public EngineTest {
 protected:
  WatchReplays() { show(engine::Scene::create()); }
};

// The whole file goes through `xq-replay --watch`; a sample of it is enough here.
TEST_F(WatchReplays, SpectatorSeesTheFinalPositionOfTheLiveBoards) {
  std::ifstream records(TEST_DATA "/master-games-1125.pgn");
  const auto games = GameReplay::readGames(records);
  ASSERT_EQ(games.size(), 1125u);
  // Without a seed the generator starts from the standard's fixed default, so each run makes the
  // same choices and a failure can be repeated.
  std::mt19937 shuffler;
  // Every 25th of the 1125 games makes 45.
  for (std::size_t game = 0; game < games.size(); game += 25) {
    SCOPED_TRACE("game " + std::to_string(game + 1));
    const std::string line = WatchReplay::line(games[game], shuffler);
    EXPECT_EQ(line, GameReplay::play(games[game]).line());
  }
}

TEST_F(WatchReplays, ShortGamesAreAllLiveOrAllButOneDownloaded) {
  std::mt19937 shuffler;
  // A game without moves must still give the start position, with red to move.
  EXPECT_EQ(WatchReplay::play({}, shuffler),
            "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w");
  EXPECT_EQ(WatchReplay::play({"h2e2", "h9g7", "e2e6"}, shuffler),
            "rnbakab1r/9/1c4nc1/p1p1C1p1p/9/9/P1P1P1P1P/1C7/9/RNBAKABNR b");
}

}  // namespace
