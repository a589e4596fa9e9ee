/*
 * Hands a game to one watch board in two stages and reads back the position it shows. The first
 * half arrives as a shuffled download, the rest in order, with frames run between moves until the
 * spectator's report count changes. The comparison first plays the game on the live boards and
 * passes on only the moves accepted there.
 */
#include "tools/replay/WatchReplay.h"

#include <algorithm>
#include <vector>

#include "board/WatchBoard.h"
#include "engine/Engine.h"
#include "tools/perft/Fen.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// The longest flight crosses the board in half a second.
constexpr int kMostFramesForALanding = 120;

struct SentMove {
  int fromCol, fromRow, toCol, toRow, index;
};

// The spectator screen: it counts the board's reports, one for every move handed over.
class Spectator : public BoardDelegate {
 public:
  void onPlayerWin(const std::string&, const std::string&, GAME_WIN_TYPE) override {}
  void onPlayerMoved(bool) override { ++reports; }
  void onPlayerMoved(bool, bool) override { ++reports; }
  void updateUndoBtn(bool) override {}

  int reports = 0;
};

// A recorded move ("h2e2", red's view) as its sender's device sends it.
SentMove sent(const std::string& move, int index) {
  // Indexes count from 1, so green has the even ones: "h9g7" at index 2 goes from row 0 to row 2
  // in columns 7 and 6.
  const bool isGreen = index % 2 == 0;
  const auto row = [&](char rank) { return isGreen ? kBoardRows - 1 - (rank - '0') : rank - '0'; };
  return {move[0] - 'a', row(move[1]), move[2] - 'a', row(move[3]), index};
}

}  // namespace

std::string WatchReplay::play(const GameReplay::Moves& moves, std::mt19937& shuffler) {
  auto board = WatchBoard::createWithSkin(1);
  board->addAllPlayerHands(true);
  Spectator spectator;
  board->setDelegate(&spectator);
  engine::scenes().running()->attach(board->getSprite());

  std::vector<SentMove> download;
  // The division rounds down: of seven moves three are downloaded and four come live.
  for (std::size_t ply = 0; ply < moves.size() / 2; ++ply)
    download.push_back(sent(moves[ply], static_cast<int>(ply) + 1));
  std::shuffle(download.begin(), download.end(), shuffler);
  board->setDownloadIdx(static_cast<int>(download.size()));
  // A game of no moves or one has an empty download, so the loop below hands over nothing.
  if (download.empty()) board->setIsSound(true);
  for (const SentMove& m : download)
    board->onOtherMoves(m.fromCol, m.fromRow, m.toCol, m.toRow, m.index, true);

  for (std::size_t ply = download.size(); ply < moves.size(); ++ply) {
    const SentMove m = sent(moves[ply], static_cast<int>(ply) + 1);
    // Read before the handover, so that a report made inside onOtherMoves() itself also ends the
    // wait.
    const int reportsBefore = spectator.reports;
    board->onOtherMoves(m.fromCol, m.fromRow, m.toCol, m.toRow, m.index, false);
    for (int frame = 0; frame < kMostFramesForALanding && spectator.reports == reportsBefore;
         ++frame)
      engine::runFrame(kFrameSeconds);
  }
  const std::string fen = toFen(*board, moves.size() % 2 == 0);
  board->getSprite()->detach();
  return fen;
}

std::string WatchReplay::line(const GameReplay::Moves& moves, std::mt19937& shuffler) {
  const GameReplay::Outcome live = GameReplay::play(moves);
  // A refusal at ply 5 leaves four accepted moves to show.
  const std::size_t played = live.refusedPly == 0 ? moves.size() : live.refusedPly - 1;
  const std::string shown =
      play(GameReplay::Moves(moves.begin(), moves.begin() + played), shuffler);
  if (shown == live.fen) return live.line();
  return live.line() + ", but the watch board shows " + shown;
}
