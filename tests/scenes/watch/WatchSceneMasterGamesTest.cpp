// Whole recorded games watched on the spectator screen, as a spectator who joins halfway gets them.

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <random>

#include "tests/scenes/watch/SpectatorTest.h"
#include "tools/perft/Fen.h"
#include "tools/replay/GameReplay.h"

namespace {

class WatchedMasterGames : public Spectating, public testing::WithParamInterface<int> {
 protected:
  WatchedMasterGames() { show(engine::Scene::create()); }

  // The first half of the moves arrives as the download, in any order; the rest live, all at once
  // and shuffled, as a host far ahead of the screen would send them.
  std::string watchGame(const GameReplay::Moves& moves) {
    show(WatchScene::createScene("master"));
    WatchScene* screen = findMainLayer<WatchScene>();
    const int played = static_cast<int>(moves.size());
    const int downloaded = played / 2;
    std::vector<int> order(played);
    for (int i = 0; i < played; ++i) order[i] = i + 1;
    std::shuffle(order.begin(), order.begin() + downloaded, shuffler_);
    std::shuffle(order.begin() + downloaded, order.end(), shuffler_);
    SpectatorEvents::syncAuditMoveIdx(downloaded);
    for (int i = 0; i < played; ++i) send(moves[order[i] - 1], order[i], i < downloaded);
    const bool shown = runUntil(
        "every move shown", [&] { return screen->getNewMoveIdx() == played + 1; },
        kFramesForAMove * (played + 1));
    return shown ? toFen(*screen->getBoard(), played % 2 == 0) : "not shown";
  }

  std::mt19937 shuffler_{1125};
};

// The same games with catch-up moves of junk indices sent among the real ones: below the first
// move, past the announced count and far past the game's end, each carrying a real move of the
// game.
TEST_F(WatchedMasterGames, JunkCatchUpIndicesAmongTheRealMovesChangeNothing) {
  std::ifstream records(TEST_DATA "/master-games-1125.pgn");
  const auto games = GameReplay::readGames(records);
  ASSERT_GE(games.size(), 60u);
  for (std::size_t game = 0; game < 60; ++game) {
    SCOPED_TRACE("game " + std::to_string(game + 1));
    const GameReplay::Outcome live = GameReplay::play(games[game]);
    const int played =
        static_cast<int>(live.refusedPly == 0 ? games[game].size() : live.refusedPly - 1);
    const int downloaded = played / 2;
    show(WatchScene::createScene("master"));
    WatchScene* screen = findMainLayer<WatchScene>();
    SpectatorEvents::syncAuditMoveIdx(downloaded);
    const int junk[] = {0, -3, downloaded + 1, downloaded + 2, played + 1000, INT_MAX};
    std::size_t nextJunk = 0;
    for (int i = 1; i <= played; ++i) {
      const int index = i <= downloaded ? downloaded + 1 - i : i;
      if (nextJunk < std::size(junk) && i % 3 == 0) {
        send(games[game][(i * 7) % played], junk[nextJunk++], true);
      }
      send(games[game][index - 1], index, index <= downloaded);
    }
    const bool shown = runUntil(
        "every move shown", [&] { return screen->getNewMoveIdx() == played + 1; },
        kFramesForAMove * (played + 1));
    EXPECT_EQ(shown ? toFen(*screen->getBoard(), played % 2 == 0) : "not shown", live.fen);
  }
}

// In five slices of 225 games, each a test of its own, so that a slow build stays within the
// time a test may take.
constexpr std::size_t kSlice = 225;

TEST_P(WatchedMasterGames, EndWhereTheLiveBoardsOfBothPlayersEnd) {
  std::ifstream records(TEST_DATA "/master-games-1125.pgn");
  const auto games = GameReplay::readGames(records);
  ASSERT_EQ(games.size(), 1125u);
  const std::size_t first = GetParam() * kSlice;
  for (std::size_t game = first; game < first + kSlice; ++game) {
    SCOPED_TRACE("game " + std::to_string(game + 1));
    const GameReplay::Outcome live = GameReplay::play(games[game]);
    const std::size_t played = live.refusedPly == 0 ? games[game].size() : live.refusedPly - 1;
    EXPECT_EQ(watchGame(GameReplay::Moves(games[game].begin(), games[game].begin() + played)),
              live.fen);
  }
}

INSTANTIATE_TEST_SUITE_P(Slices, WatchedMasterGames, testing::Range(0, 5),
                         [](const testing::TestParamInfo<int>& slice) {
                           return "Games" + std::to_string(slice.param * kSlice + 1) + "To" +
                                  std::to_string((slice.param + 1) * kSlice);
                         });

}  // namespace
