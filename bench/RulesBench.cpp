#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "board/OnlineBoard.h"
#include "host/HeadlessSession.h"
#include "tools/perft/Fen.h"
#include "tools/perft/Perft.h"
#include "tools/perft/PublishedCounts.h"

namespace {

// Times the counting of leaves in a published position, and refuses a wrong count.
template <class Count>
void measure(benchmark::State& state, int position, int depth, Count count) {
  const HeadlessSession session;
  const PublishedCount& published = kPublishedCounts[position];
  const auto board = OnlineBoard::createWithSkin(1);
  if (board) board->addAllPlayerHands();
  if (!board || !setUpFromFen(*board, published.fen).empty()) {
    state.SkipWithError("cannot set the position up");
    return;
  }
  for ([[maybe_unused]] auto iteration : state) {
    if (count(*board) == published.leaves[depth - 1]) continue;
    state.SkipWithError("wrong count");
    return;
  }
  state.SetItemsProcessed(state.iterations() * published.leaves[depth - 1]);
}

void CheckCanMove(benchmark::State& state, int position) {
  measure(state, position, 1, [](OnlineBoard& board) {
    board.checkCanMove(board.bottomHand());
    std::uint64_t moves = 0;
    for (const auto& entry : board.getAvailableMoves()) moves += entry.second.size();
    return moves;
  });
}

void Perft(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(1));
  measure(state, static_cast<int>(state.range(0)), depth,
          [depth](OnlineBoard& board) { return perft(board, board.bottomHand(), depth); });
}

}  // namespace

BENCHMARK_CAPTURE(CheckCanMove, Opening, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckCanMove, MiddleGame, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Perft)
    ->ArgNames({"position", "depth"})
    ->Args({0, 3})
    ->ArgsProduct({{0, 1, 2, 3}, {4}})
    ->Unit(benchmark::kMillisecond);
