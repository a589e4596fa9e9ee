#include "tools/perft/Perft.h"

#include "tests/support/BoardTest.h"
#include "tools/perft/Fen.h"
#include "tools/perft/PublishedCounts.h"

namespace {

using PerftCounts = BoardTest;

TEST_F(PerftCounts, MatchThePublishedOnesAndLeaveThePositionAsItWas) {
  for (const PublishedCount& published : kPublishedCounts) {
    SCOPED_TRACE(published.fen);
    setUp(published.fen);
    const std::string before = snapshot();
    for (int depth = 1; depth <= 3; ++depth) {
      EXPECT_EQ(perft(*board_, board_->bottomHand(), depth), published.leaves[depth - 1]);
    }
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(PerftCounts, AreTheSameWithTheColoursSwappedAndBlackToMove) {
  setUp("2ec2e2/5k3/3a1a3/9/5H3/5R3/9/3Ar4/3K5/5A3 b");
  EXPECT_EQ(perft(*board_, board_->bottomHand(), 3), 9850u);
}

TEST_F(PerftCounts, ImpossiblePositionsAreRefusedWithTheirReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "side to move"},
      {"3k5/9/9/9/9/9/9/9/9/4K4 r", "side to move"},
      {"3k5/9/9/9/9/9/9/9/4K4 w", "ten ranks"},
      {"3k5/9/9/9/9/9/9/9/9/4K4/P8 w", "ten ranks"},
      {"3k5/9/9/9/9p/9/9/9/9/4K4 w", "ten ranks"},
      {"3k5/9/9/9/8/9/9/9/9/4K4 w", "ten ranks"},
      {"3k5/9/9/9/q8/9/9/9/9/4K4 w", "ten ranks"},
      {"9/9/9/9/9/9/9/9/9/4K4 w", "no general"},
      {"3k5/9/9/9/9/9/9/9/RRR6/4K4 w", "too many"},
      {"3k5/9/9/9/9/9/9/9/9/K8 w", "palace"},
      {"4k4/9/9/9/9/9/9/9/9/4K4 w", "in check"}};
  for (const auto& [fen, reason] : cases) {
    setUp(kStart);
    EXPECT_THAT(setUpFromFen(*board_, fen), HasSubstr(reason)) << fen;
  }
}

}  // namespace
