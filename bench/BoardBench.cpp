#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "board/OnlineBoard.h"
#include "board/Piece.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "host/HeadlessSession.h"
#include "tools/replay/GameReplay.h"
#include "tools/replay/QuietHost.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr std::size_t kMasterGames = 1125;
// The live board stops three master games early: one at a chase limit, two where the boards
// decide a result before the record's last ply.
constexpr int kGamesStoppedEarly = 3;

std::vector<GameReplay::Moves> masterGames() {
  std::ifstream records(MASTER_GAMES);
  return GameReplay::readGames(records);
}

HeadlessSession startQuietly() {
  engine::EngineSetup setup;
  setup.host = std::make_shared<QuietHost>();
  return HeadlessSession(std::move(setup));
}

bool landed(const OnlineBoard& board) {
  for (int frame = 0; frame < 120 && board.getPieceFlying(); ++frame) {
    engine::runFrame(kFrameSeconds);
  }
  return !board.getPieceFlying();
}

// One board plays a whole master game: the local moves selected and sent, the opponent's
// received; every flight lands. Timed per ply.
void GameThroughTheBoard(benchmark::State& state) {
  const HeadlessSession session = startQuietly();
  engine::scenes().replace(engine::Scene::create());
  engine::runFrame(0);
  const GameReplay::Moves game = masterGames().at(29);
  for ([[maybe_unused]] auto iteration : state) {
    const auto board = OnlineBoard::createWithSkin(1);
    board->addAllPlayerHands();
    engine::scenes().running()->attach(board->getSprite());
    board->unlockBoard();
    bool isLocal = true;
    for (const std::string& move : game) {
      const int fromCol = move[0] - 'a', fromRow = move[1] - '0';
      const int toCol = move[2] - 'a', toRow = move[3] - '0';
      if (isLocal) {
        Piece* piece = board->getPieceAdGrid(fromCol, fromRow);
        board->bottomHand().onPieceSelected(piece);
        board->posSelected(toCol, toRow, piece, &board->bottomHand());
      } else {
        board->onOtherMoves(fromCol, 9 - fromRow, toCol, 9 - toRow);
      }
      if (!landed(*board)) {
        state.SkipWithError(("the move " + move + " did not land").c_str());
        return;
      }
      isLocal = !isLocal;
    }
    if (!board->isResultGiven()) state.SkipWithError("the game did not end in mate");
    board->getSprite()->detach();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(game.size()));
}

// What xq-replay does with the master games: all of them through two devices' boards.
void ReplayOfTheMasterGames(benchmark::State& state) {
  const HeadlessSession session = startQuietly();
  engine::scenes().replace(engine::Scene::create());
  engine::runFrame(0);
  const std::vector<GameReplay::Moves> games = masterGames();
  if (games.size() != kMasterGames) {
    state.SkipWithError("the master games are missing");
    return;
  }
  for ([[maybe_unused]] auto iteration : state) {
    int stopped = 0;
    for (const GameReplay::Moves& moves : games) stopped += GameReplay::play(moves).refusedPly > 0;
    if (stopped != kGamesStoppedEarly) state.SkipWithError("a game ended elsewhere");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(games.size()));
}

}  // namespace

BENCHMARK(GameThroughTheBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayOfTheMasterGames)->Unit(benchmark::kSecond)->Iterations(1);
