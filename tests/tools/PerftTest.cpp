/*
 * Checks the leaf counts of perft() on the open and the face-down board, at most three plies deep,
 * and the reader that sets up positions from FEN. The counting tests compare a snapshot from
 * before with one from after, because perft() works on the test's own board and has to leave it
 * unchanged. The refusal tests pair each broken position with a part of the message it must get.
 */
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
      // The counts are stored from index 0, so depth 3 is in leaves[2].
      EXPECT_EQ(perft(*board_, board_->bottomHand(), depth), published.leaves[depth - 1]);
    }
    // A move not fully taken back would show here even if the counts happened to agree.
    EXPECT_EQ(snapshot(), before);
  }
}

// A rule that holds for one colour only would change this count.
TEST_F(PerftCounts, AreTheSameWithTheColoursSwappedAndBlackToMove) {
  setUp("2ec2e2/5k3/3a1a3/9/5H3/5R3/9/3Ar4/3K5/5A3 b");
  EXPECT_EQ(perft(*board_, board_->bottomHand(), 3), 9850u);
}

TEST_F(PerftCounts, ImpossiblePositionsAreRefusedWithTheirReason) {
  // "ten ranks" answers for every fault in the board's shape: nine ranks, eleven, a rank of ten
  // squares, one of eight, and the letter q, which names no piece. In the last case the generals
  // face each other on the open e file, which counts as check.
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

using FaceDownPerftCounts = BlindBoardTest;

// Counts from an independent engine with the same rules for opened pieces: an opened advisor steps
// diagonally anywhere, an elephant crosses the river, and both attack.
TEST_F(FaceDownPerftCounts, MatchAnIndependentEngineAndLeaveThePositionAsItWas) {
  // The first counts differ by two because opened advisors may leave the palace: d0 to c1 and f0
  // to g1 come on top of the usual 44 moves, which makes 46.
  const struct {
    const char* label;
    const char* fen;
    std::uint64_t leaves[3];
  } cases[] = {
      {"every piece opened", kStart, {46, 2098, 91350}},
      {"every piece face down as itself", kFaceDownStart, {44, 1920, 79666}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp(c.fen);
    const std::string before = snapshot();
    for (int depth = 1; depth <= 3; ++depth) {
      EXPECT_EQ(perft(*board_, board_->bottomHand(), depth), c.leaves[depth - 1]) << depth;
    }
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(FaceDownPerftCounts, ImpossibleFaceDownPiecesAreRefused) {
  // In brackets, the first letter is the piece whose square it stands on and as which it moves,
  // the second what it turns into. So three [RP] are too many chariots by their squares, and
  // [RR][CR][HR] too many by what they will be. A pair of mixed colours or an unclosed bracket
  // counts as a fault in the board's shape.
  const std::pair<const char*, const char*> cases[] = {
      {"3[kk]5/9/9/9/9/9/9/9/9/4K4 w", "face down"},
      {"3k5/9/9/9/9/9/9/9/9/3K[RK]4 w", "face down"},
      {"3k5/9/9/9/9/9/9/9/9/3K[Rp]4 w", "ten ranks"},
      {"3k5/9/9/9/9/9/9/9/9/3K[RR4 w", "ten ranks"},
      {"3k5/9/9/9/9/9/9/9/[AA]8/3K5 w", "palace"},
      {"3k5/9/9/9/9/9/9/9/9/[RP][RP][RP]K5 w", "too many"},
      {"3k5/9/9/9/9/9/9/9/9/[RR][CR][HR]K5 w", "too many"},
  };
  for (const auto& [fen, reason] : cases) {
    setUp(kStart);
    EXPECT_THAT(setUpFromFen(*board_, fen), HasSubstr(reason)) << fen;
  }
}

// A side's pieces are counted by what they are or will be; only the face-down ones also by the
// squares they stand on, since an opened piece moves as itself from wherever it started.
TEST_F(FaceDownPerftCounts, PositionsOfRealPlayAreAccepted) {
  // In the first case the piece on f0 moves as a chariot, nine squares up and three to the right,
  // and the general can only go to e1, since on d0 it would face the other one: 13. In the second,
  // the opened advisor has a1 and c1, and the two face-down ones and the general can each go to
  // e1: 5.
  const struct {
    const char* label;
    const char* fen;
    std::uint64_t leaves;
  } cases[] = {
      {"a face-down soldier on a chariot's square", "3k5/9/9/9/9/9/9/9/9/4K[RP]3 w", 13},
      {"an advisor opened from a horse's square beside two face-down advisors",
       "3k5/9/9/9/9/9/9/9/9/1A1[AP]K[AR]3 w", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    setUp(kStart);
    ASSERT_THAT(setUpFromFen(*board_, c.fen), IsEmpty());
    EXPECT_EQ(perft(*board_, board_->bottomHand(), 1), c.leaves);
  }
}

}  // namespace
