/*
 * Times move generation and leaf counting on live boards and checks every iteration's count
 * against a published one, so a wrong result ends the run with an error. The benchmarks differ
 * only in board type, position and counting function; measure() does the setup, the timing loop
 * and the comparison for them all.
 */
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "board/BlindBoard.h"
#include "board/OnlineBoard.h"
#include "host/HeadlessSession.h"
#include "tools/perft/Fen.h"
#include "tools/perft/Perft.h"
#include "tools/perft/PublishedCounts.h"

namespace {

// Times the counting of leaves in a position, and refuses a wrong count.
template <class Board, class Count>
void measure(benchmark::State& state, const char* fen, std::uint64_t leaves, Count count) {
  const HeadlessSession session;
  const auto board = Board::createWithSkin(1);
  // The null check comes first because creation can fail; the hands are added before the position
  // is set up on them.
  if (board) board->addAllPlayerHands();
  if (!board || !setUpFromFen(*board, fen).empty()) {
    state.SkipWithError("cannot set the position up");
    return;
  }
  for ([[maybe_unused]] auto iteration : state) {
    if (count(*board) == leaves) continue;
    state.SkipWithError("wrong count");
    return;
  }
  // Items are leaves, so the reported rate is leaves per second.
  state.SetItemsProcessed(state.iterations() * leaves);
}

template <class Board, class Count>
void measure(benchmark::State& state, int position, int depth, Count count) {
  // Depth counts from 1 and the array from 0: depth 4 reads leaves[3].
  const PublishedCount& published = kPublishedCounts[position];
  measure<Board>(state, published.fen, published.leaves[depth - 1], count);
}

void CheckCanMove(benchmark::State& state, int position) {
  measure<OnlineBoard>(state, position, 1, [](OnlineBoard& board) {
    // Fills the map of available moves summed below; at depth 1 each legal move is one leaf.
    board.checkCanMove(board.bottomHand());
    std::uint64_t moves = 0;
    for (const auto& entry : board.getAvailableMoves()) moves += entry.second.size();
    return moves;
  });
}

void Perft(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(1));
  measure<OnlineBoard>(state, static_cast<int>(state.range(0)), depth, [depth](OnlineBoard& board) {
    return perft(board, board.bottomHand(), depth);
  });
}

// Every piece face down as itself: the normal count, each move also turning its piece over.
void FaceDownPerft(benchmark::State& state) {
  constexpr int kDepth = 4;
  measure<BlindBoard>(state, kFaceDownStart, kPublishedCounts[0].leaves[kDepth - 1],
                      [](BlindBoard& board) { return perft(board, board.bottomHand(), kDepth); });
}

}  // namespace

BENCHMARK_CAPTURE(CheckCanMove, Opening, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckCanMove, MiddleGame, 1)->Unit(benchmark::kMicrosecond);
// Five runs: position 0 at depth 3, then positions 0 to 3 at depth 4.
BENCHMARK(Perft)
    ->ArgNames({"position", "depth"})
    ->Args({0, 3})
    ->ArgsProduct({{0, 1, 2, 3}, {4}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FaceDownPerft)->Unit(benchmark::kMillisecond);
