/*
 * Checks that decoding a piece type yields a value for the accepted kinds, and for the general or
 * a number out of range yields nothing and adds one log line.
 */
#include "bridge/RevealedPiece.h"

#include "tests/support/EngineTest.h"

namespace {

using RevealedPieces = EngineTest;

TEST_F(RevealedPieces, AreTheSixFaceDownIdentitiesOnly) {
  const struct {
    int type;
    bool isKept;
  } cases[] = {{-1, false},     {CHARIOT, true}, {HORSE, true}, {GENERAL, false},
               {ADVISOR, true}, {SOLDIER, true}, {7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const std::size_t logged = logLines().size();
    const auto decoded = RevealedPiece::decode(c.type);
    EXPECT_EQ(decoded.has_value(), c.isKept);
    // The general is refused, so it can mark an empty result.
    EXPECT_EQ(decoded.value_or(GENERAL), c.isKept ? c.type : GENERAL);
    EXPECT_EQ(logLines().size(), logged + (c.isKept ? 0 : 1));
  }
}

}  // namespace
